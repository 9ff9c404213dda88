// The duck stampede's form: joysticks of the people, their sticks, and the finish button.
#include "game/arcade/duckstowater/QVDucksToWaterGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Connects the on-screen joysticks to the match. OnInit finds the four sticks, InitLogic shows
// those of seats driven by people, and an update-UI message hands each player data its stick. From
// then on OnUpdate copies stick values into the manager's inputs, where the players' physics steps
// read them.
void QVDucksToWaterGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    for (int i = 0; i < 4; ++i)
        joyStricks[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(
            transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + std::to_string(i + 1));
}

JoyStickFLW_Russian* QVDucksToWaterGameForm_Russian::Joystick(int seat) const {
    // Null for a seat outside 0 to 3 and for a stick that was not found, so callers have to test
    // the result.
    return seat >= 0 && seat < 4 ? joyStricks[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVDucksToWaterGameForm_Russian::InitLogic() {
    const DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    count = static_cast<int>(mgr.GameMode());
    // The roster's people: a seat outside a smaller party gets no stick.
    for (int seat = 0; seat < 4; ++seat)
        if (JoyStickFLW_Russian* j = Joystick(seat)) j->ActiveJoy(mgr.Roster().DrivenByPerson(seat));
}

void QVDucksToWaterGameForm_Russian::CloseLogic() {
    // Switches off every stick found, without asking the roster who was playing.
    for (const auto& j : joyStricks)
        if (j) j->ActiveJoy(false);
}

void QVDucksToWaterGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& args) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, args);
    const QVEventArgs* e = QVEventArgs::From(args);
    if (e == nullptr || e->EventType != Constant::Notification::UPDATEUI) return;
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    // Seats without player data are skipped. Until this assignment a person's player refuses to
    // move, so the message has to come after the player data exists. Computer players may get a
    // stick too, but their steering never reads it.
    for (int seat = 0; seat < 4; ++seat)
        if (auto* data = const_cast<DucksToWaterPlayerEntityData_Russian*>(mgr.PlayerData(seat)))
            data->Joypad = Joystick(seat);
}

void QVDucksToWaterGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        const JoyStickFLW_Russian* j = Joystick(seat);
        // Seats not driven by a person are left alone, so an idle stick writes no input for them.
        // The value stays in the inputs for the physics steps that follow this frame.
        if (j != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, j->Value());
    }
}

void QVDucksToWaterGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    DucksToWaterGameMgr_Russian::Instance().PlayerFinGame();
}

}  // namespace QV::Main
