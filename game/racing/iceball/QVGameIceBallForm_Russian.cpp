// Ice ball form: each pad steers its seat's mallet while a finger is on it.
#include "game/racing/iceball/QVGameIceBallForm_Russian.h"

#include <algorithm>
#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/iceball/IceBallGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Shows at most the winning score of 3, and a negative score as 0.
std::string Shown(int score) { return std::to_string(std::clamp(score, 0, IceBallRules::kGoalsToWin)); }

}  // namespace

// The pads are looked up by object name once the base form is set up. InitLogic relies on these
// handles when it binds the touches.
void QVGameIceBallForm_Russian::OnInit(const std::any& userData) {
    ZQ2PlayerGameForm_Russian::OnInit(userData);
    p1Trigger = FindChild<EventButton_Russian>(transform(), "TouchPad1");
    p2Trigger = FindChild<EventButton_Russian>(transform(), "TouchPad2");
}

void QVGameIceBallForm_Russian::InitLogic() {
    ZQ2PlayerGameForm_Russian::InitLogic();
    SetTouchEvent();
    if (m_Text1) m_Text1->SetText("0");
    if (m_Text2) m_Text2->SetText("0");
}

// The seat is captured by value because the handlers outlive the loop. Pressing and dragging share
// one handler, so each drag event moves the target to the finger's new position, and lifting ends
// it. A pad that was not found is passed over.
void QVGameIceBallForm_Russian::SetTouchEvent() {
    for (int seat = 0; seat < IceBallRules::kSeats; ++seat) {
        EventButton_Russian* pad = Pad(seat);
        if (pad == nullptr) continue;
        auto down = [seat](engine::PointerEventData& e) {
            IceBallGameMgr_Russian::Instance().OnPointDown(seat, e.position);
        };
        pad->onPointDown = down;
        pad->onDrag = down;
        pad->onPointUp = [seat](engine::PointerEventData&) { IceBallGameMgr_Russian::Instance().OnPointUp(seat); };
    }
}

// The handlers go straight to the shared manager, so they are cleared to keep a closed form's pads
// from steering a mallet.
void QVGameIceBallForm_Russian::CloseLogic() {
    for (int seat = 0; seat < IceBallRules::kSeats; ++seat) {
        if (EventButton_Russian* pad = Pad(seat)) {
            pad->onPointDown = nullptr;
            pad->onDrag = nullptr;
            pad->onPointUp = nullptr;
        }
    }
}

// The base form resets first, then the scores held by the manager.
void QVGameIceBallForm_Russian::ResetLogic() {
    ZQ2PlayerGameForm_Russian::ResetLogic();
    IceBallGameMgr_Russian::Instance().ResetScore();
}

// Text 1 belongs to blue, seat 0, and text 2 to red. Either may be absent.
void QVGameIceBallForm_Russian::UpdateTextPlayerScore() {
    const IceBallGameMgr_Russian& mgr = IceBallGameMgr_Russian::Instance();
    if (m_Text1) m_Text1->SetText(Shown(mgr.BlueScore()));
    if (m_Text2) m_Text2->SetText(Shown(mgr.RedScore()));
}

// The base form sees every message first. On a restart the texts are set to zero directly, without
// asking the manager for its scores.
void QVGameIceBallForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQ2PlayerGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    if (args->EventType == Constant::Notification::RESTART) {
        if (m_Text1) m_Text1->SetText("0");
        if (m_Text2) m_Text2->SetText("0");
    }
}

}  // namespace QV::Main
