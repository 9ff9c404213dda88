// Breaking platforms' form: joysticks of the people, their sticks, the pause and finish buttons.
#include "game/arcade/brokenplatforms/QVBrokenPlatformsGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Connects the on-screen sticks to the match. OnInit finds the child controls, InitLogic shows the
// sticks of the seats that people drive, and the UPDATEUI event hands each seat's data its
// joystick. From then on OnUpdate copies the stick values into the manager's inputs, where the
// characters read them in their fixed step.
void QVBrokenPlatformsGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    for (int i = 0; i < 4; ++i)
        joyStricks[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(
            transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + std::to_string(i + 1));
    btn_pause = FindChild<engine::Button>(transform(), "Center/BtnPause");
}

// Null both for a seat outside 0 to 3 and for a joystick that isn't there, so callers test the
// result.
JoyStickFLW_Russian* QVBrokenPlatformsGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? joyStricks[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVBrokenPlatformsGameForm_Russian::InitLogic() {
    if (btn_pause) btn_pause->SetInteractable(true);
    const BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    // One stick against the computer, else the people's: the roster's, so a smaller party's absent seats
    // get none.
    count = BrokenPlatformsRules::ActiveJoysticks(static_cast<int>(mgr.GameMode()));
    // Both conditions are needed. In mode 1 the count is 1, so only seat 0 can get a stick; in
    // mode 4 the count lets all four through and the roster drops those without a person.
    for (int seat = 0; seat < 4; ++seat)
        if (JoyStickFLW_Russian* j = Joystick(seat)) j->ActiveJoy(seat < count && mgr.Roster().DrivenByPerson(seat));
}

void QVBrokenPlatformsGameForm_Russian::CloseLogic() {
    for (const auto& j : joyStricks)
        if (j) j->ActiveJoy(false);
}

void QVBrokenPlatformsGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& args) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, args);
    const QVEventArgs* e = QVEventArgs::From(args);
    if (e == nullptr) return;
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    if (e->EventType == Constant::Notification::UPDATEUI) {
        // Runs over all four seats, shown stick or not; seats without player data are skipped.
        for (int seat = 0; seat < 4; ++seat)
            if (BrokenPlatformsPlayerEntityData_Russian* data = mgr.PlayerData(seat)) data->Joypad = Joystick(seat);
    } else if (e->EventType == Constant::Notification::DISABLEPAUSE) {
        // Stays off until InitLogic makes the button interactable again.
        if (btn_pause) btn_pause->SetInteractable(false);
    }
}

void QVBrokenPlatformsGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        const JoyStickFLW_Russian* j = Joystick(seat);
        // Seats the computer drives are left alone, so an idle stick never writes a value for
        // them.
        if (j != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, j->Value());
    }
}

void QVBrokenPlatformsGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    BrokenPlatformsGameMgr_Russian::Instance().PlayerFinGame();
}

}  // namespace QV::Main
