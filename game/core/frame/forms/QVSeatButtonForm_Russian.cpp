// One-button game form base.
#include "game/core/frame/forms/QVSeatButtonForm_Russian.h"

#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/match/SeatButton.h"

namespace QV::Main {

// Gives each seat played by a person one button on screen and ties it to the game's input.
// Initialising collects four buttons in child order, InitLogic unbinds and hides them, and
// InitPlayers shows and binds those that the roster calls for. InitPlayers runs when the
// INITGAMESTATE message arrives, which the countdown form pushes as play starts.
void QVSeatButtonForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    aniBtns = {};
    size_t n = 0;
    if (engine::Transform* holder = FindChildTransform(transform(), "BgImage/PlayerBtns")) {
        for (engine::Transform* child : holder->Children()) {
            auto* button = child->gameObject().GetComponent<AniButton_Russian>();
            // The position among the children that carry a button decides the seat, so reordering
            // them in the scene moves players to other buttons.
            if (button != nullptr && n < aniBtns.size()) aniBtns[n++] = button;
        }
    }
    if (n != aniBtns.size()) QVDebug::Error("QVSeatButtonForm: four seat buttons are needed under BgImage/PlayerBtns");
}

AniButton_Russian* QVSeatButtonForm_Russian::Button(int seat) const {
    return seat >= 0 && seat < static_cast<int>(aniBtns.size()) ? aniBtns[static_cast<size_t>(seat)].Get() : nullptr;
}

// Clears every binding and hides every button, so a seat no longer played by a person does not
// keep its button from the round before.
void QVSeatButtonForm_Russian::InitLogic() {
    for (const auto& handle : aniBtns) {
        AniButton_Russian* button = handle.Get();
        if (button == nullptr) continue;
        seatbutton::Unbind(*button);
        QVZintraExtension::TrySetActive(&button->gameObject(), false);
    }
}

void QVSeatButtonForm_Russian::InitPlayers() {
    ZQGameMgrBase_Russian& mgr = Manager();
    ClearPlayers();
    const SeatRoster& roster = mgr.Roster();
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) {
        if (!roster.Present(seat)) continue;
        // A computer seat is still shown as a player, but with a null button, so it gets no input.
        AniButton_Russian* button = roster.DrivenByPerson(seat) ? Button(seat) : nullptr;
        if (button != nullptr) {
            QVZintraExtension::TrySetActive(&button->gameObject(), true);
            seatbutton::Bind(*button, mgr.Inputs(), seat);
        }
        ShowPlayer(seat, button);
    }
}

void QVSeatButtonForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    // The base handles the message first, so its own set-up is done before players are built.
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args != nullptr && args->EventType == Constant::Notification::INITGAMESTATE) InitPlayers();
}

void QVSeatButtonForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    Manager().PlayerFinGame();
}

}  // namespace QV::Main
