// Hot-potato dynamite's form: joysticks, their seats' sticks, and the finish button.
#include "game/arcade/dynamite/QVDynamiteGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"
#include "game/arcade/dynamite/DynamitePlayerEntity_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Links four on-screen joysticks to the match. The sticks are looked up once at init, handed to
// the players on an UPDATEUI event, and read on each form update, when their values go into the
// manager's inputs. The seat number ties it together: the same index from 0 to 3 picks the stick,
// the player and the input slot.
void QVDynamiteGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    // Object names count from 1 and seats from 0, so seat 0 is JoyStickFLW1 and seat 3 is
    // JoyStickFLW4.
    for (int i = 0; i < 4; ++i)
        joysticks[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(
            transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + std::to_string(i + 1));
}

// Gives null for a seat outside 0 to 3, and also when the handle holds no stick, so callers must
// allow for null.
JoyStickFLW_Russian* QVDynamiteGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? joysticks[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVDynamiteGameForm_Russian::InitLogic() {
    for (const auto& j : joysticks)
        if (j) j->ActiveJoy(false);
}

void QVDynamiteGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& args) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, args);
    const QVEventArgs* e = QVEventArgs::From(args);
    if (e == nullptr || e->EventType != Constant::Notification::UPDATEUI) return;
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat)
        if (DynamitePlayerEntity_Russian* p = mgr.Player(seat)) p->BindJoyStick(Joystick(seat));
}

void QVDynamiteGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        const JoyStickFLW_Russian* j = Joystick(seat);
        // The roster check keeps stick values out of the input slots of seats that no person
        // drives.
        if (j != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, j->Value());
    }
}

void QVDynamiteGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    DynamiteGameMgr_Russian::Instance().PlayerFinGame();
}

}  // namespace QV::Main
