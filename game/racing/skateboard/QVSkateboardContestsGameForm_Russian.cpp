// Skateboard race HUD.
#include "game/racing/skateboard/QVSkateboardContestsGameForm_Russian.h"

#include <cmath>
#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/match/SeatButton.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"

namespace QV::Main {

// Connects the race's HUD to the shared manager. OnInit collects the buttons and the clock,
// InitLogic unbinds and hides them, and the INITGAMESTATE event shows and binds the buttons of
// seats driven by people. From then on OnUpdate closes each frame's input, drives the manager's
// late clock and writes the remaining time.
void QVSkateboardContestsGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    aniBtns.clear();
    if (engine::Transform* holder = transform().Find("BgImage/PlayerBtns")) {
        for (engine::Transform* child : holder->Children()) {
            // Inactive children take no place in aniBtns, so a seat number is an index among the
            // active buttons: if the second child is inactive, the third serves seat 1.
            if (!child->gameObject().ActiveSelf()) continue;
            if (auto* button = child->gameObject().GetComponent<AniButton_Russian>())
                aniBtns.emplace_back(button);
        }
    } else {
        QVDebug::LogError("QVSkateboardContestsGameForm: no child \"BgImage/PlayerBtns\"");
    }
    lateClock = FindChildObject(transform(), "BgImage/LateClock");
    txt_lateTimer = FindChild<engine::Text>(transform(), "BgImage/LateClock/txt_timer");
}

AniButton_Russian* QVSkateboardContestsGameForm_Russian::Button(int seat) const {
    // Null covers a seat without a button as well as a button whose object is gone, so callers
    // must test the result.
    if (seat < 0 || seat >= static_cast<int>(aniBtns.size())) return nullptr;
    return aniBtns[static_cast<size_t>(seat)].Get();
}

void QVSkateboardContestsGameForm_Russian::InitLogic() {
    for (auto& button : aniBtns) {
        if (!button) continue;
        // Unbinding drops a binding left from an earlier match before the button is hidden;
        // MessageListener binds again at the next race start.
        seatbutton::Unbind(*button);
        QVZintraExtension::TrySetActive(&button->gameObject(), false);
    }
    QVZintraExtension::TrySetActive(lateClock.Get(), false);
}

void QVSkateboardContestsGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    SkateboardContestsGameMgr_Russian::Instance().PlayerFinGame();
}

void QVSkateboardContestsGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr || args->EventType != Constant::Notification::INITGAMESTATE) return;
    // The race starts: each person's button shows and writes its seat's input.
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    // playerDatas is filled in seat order by InitPlayers, so its size serves as the seat count
    // here.
    for (int seat = 0; seat < static_cast<int>(mgr.playerDatas.size()); ++seat) {
        AniButton_Russian* button = Button(seat);
        if (button == nullptr || !mgr.Roster().DrivenByPerson(seat)) continue;
        button->gameObject().SetActive(true);
        seatbutton::Bind(*button, mgr.Inputs(), seat);
    }
}

void QVSkateboardContestsGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    // The skaters read their presses in their frame, before the forms'.
    mgr.Inputs().EndStep();
    // The input step above is closed even before the race starts, so an early press does not wait
    // there for the first racing frame.
    if (!mgr.HaveStartGame()) return;
    mgr.TickLateClock(elapseSeconds);
    // Read after the tick, which may just have ended the race through WinGame.
    const bool running = mgr.HaveStartGame() && mgr.Rules().LateClockRunning();
    QVZintraExtension::TrySetActive(lateClock.Get(), running);
    // Rounding up keeps a started second on show: 9.2 seconds left reads 10, and 0.3 reads 1.
    if (running && txt_lateTimer)
        txt_lateTimer->SetText(std::to_string(static_cast<int>(std::ceil(mgr.Rules().LateTimeLeft()))));
}

}  // namespace QV::Main
