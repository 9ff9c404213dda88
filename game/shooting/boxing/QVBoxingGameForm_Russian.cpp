// Boxing ring HUD.
#include "game/shooting/boxing/QVBoxingGameForm_Russian.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"

namespace QV::Main {

// Turns the four on-screen joysticks into seat input and brings the boxers into the ring. OnInit
// wires each stick's press and release to the manager's inputs, the INITGAMESTATE message makes
// InitPlayer show a boxer for each seat present, and OnUpdate copies the stick values each frame.
// The boxers read those inputs in their own physics steps, so the form never moves them itself.
void QVBoxingGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    joysticks.clear();
    // Names count from 1 and seats from 0. A joystick that isn't found still takes its place in
    // the list, so index and seat stay in line.
    for (int i = 1; i <= 4; ++i)
        joysticks.emplace_back(
            FindChild<JoyStickFLW_Russian>(transform(), "PlayerJoySticks/JoyStickFLW" + std::to_string(i)));
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Stick(seat);
        if (stick == nullptr) continue;
        // The seat is captured by value, since the callback runs long after the loop has ended.
        stick->OnStickDown = [seat] { BoxingGameMgr_Russian::Instance().Inputs().Press(seat); };
        stick->OnStickUp = [seat] { BoxingGameMgr_Russian::Instance().Inputs().Release(seat); };
    }
}

// Gives null for a seat outside the list, which includes every seat before OnInit has filled it.
JoyStickFLW_Russian* QVBoxingGameForm_Russian::Stick(int seat) const {
    return seat >= 0 && seat < static_cast<int>(joysticks.size()) ? joysticks[static_cast<size_t>(seat)].Get()
                                                                  : nullptr;
}

void QVBoxingGameForm_Russian::InitLogic() {
    // All sticks start inactive; InitPlayer turns on those of the people once the roster is read.
    for (int seat = 0; seat < 4; ++seat)
        if (JoyStickFLW_Russian* stick = Stick(seat)) stick->ActiveJoy(false);
}

void QVBoxingGameForm_Russian::InitPlayer() {
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    const SeatRoster& roster = mgr.Roster();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Stick(seat);
        const bool person = roster.DrivenByPerson(seat);
        if (stick != nullptr) {
            QVZintraExtension::TrySetActive(&stick->gameObject(), person);
            stick->ActiveJoy(person);
        }
        // Outside the joystick test, so a computer's seat, or one whose joystick is missing, still
        // gets its boxer.
        if (roster.Present(seat)) mgr.ShowBoxingPlayer(seat, person);
    }
}

void QVBoxingGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Stick(seat);
        // Only people's seats are written, which leaves the input of computer seats alone.
        if (stick != nullptr && mgr.Roster().DrivenByPerson(seat))
            mgr.Inputs().SetStick(seat, stick->Value());
    }
    // The steps have read this frame's presses and releases; a frame without a step keeps them for the next.
    mgr.Inputs().EndFrame(engine::Time::FixedTime());
}

void QVBoxingGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    BoxingGameMgr_Russian::Instance().PlayerFinGame();
}

void QVBoxingGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    // Other kinds of event give null args and are left to the base form.
    if (args != nullptr && args->EventType == Constant::Notification::INITGAMESTATE) InitPlayer();
}

}  // namespace QV::Main
