// Spinning-hammer cars HUD.
#include "game/arcade/rotatehammer/QVRotateHammerGameForm_Russian.h"

#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"

namespace QV::Main {

// Connects the sticks and hit-point bars on screen to the car match. Presses go into the manager's
// Inputs() as they happen, and OnUpdate writes the stick state and closes the input frame. In the
// other direction, the cars' records report movement through a callback that moves the bars, and
// UpdatePlayersHP reads hit points from the same records. Bars and sticks are set up once, but the
// callbacks are bound again for each set of records.
void QVRotateHammerGameForm_Russian::OnInit(const std::any& userData) {
    ZQ4DVOGameForm_Russian::OnInit(userData);
    std::vector<engine::Handle<engine::Slider>> bars;
    InitHPBar(bars);
    m_HPbars.BindAll(bars);
    m_HPbars.SetRestPosition(dftHUDPos);
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Joystick(seat);
        if (stick == nullptr) continue;
        // Captures the seat by value and finds the manager at the time of the press, so the
        // handler holds no pointer to the form.
        stick->OnStickDown = [seat] { RotateHammerGameMgr_Russian::Instance().Inputs().Press(seat); };
        stick->OnStickUp = [seat] { RotateHammerGameMgr_Russian::Instance().Inputs().Release(seat); };
    }
}

void QVRotateHammerGameForm_Russian::InitLogic() {
    const SeatRoster& roster = RotateHammerGameMgr_Russian::Instance().Roster();
    SwitchSticks(RotateHammerGameMgr_Russian::Instance().Roster());
    m_HPbars.Reset(roster);
}

void QVRotateHammerGameForm_Russian::BindJoyStickAndHP() {
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    for (RotateHammerPlayerEntityData_Russian* data : mgr.Players()) {
        // The record keeps a pointer to this form, so it must not report movement after the form
        // is gone. New records start with an empty callback, which is why binding is repeated on
        // INITGAMESTATE.
        data->OnPlayerMove = [this](int id, engine::Vector3 at) { OnPlayersHPUpdatePos(id, at); };
        // Places the bar at once; otherwise it would stay at its rest position until the car first
        // moved.
        OnPlayersHPUpdatePos(data->PlayerId, data->CurPos);
    }
}

void QVRotateHammerGameForm_Russian::OnPlayersHPUpdatePos(int id, engine::Vector3 wordPos) {
    // A seat outside the roster has no bar to move, so its report is dropped.
    if (RotateHammerGameMgr_Russian::Instance().Roster().Present(id)) m_HPbars.Follow(id, wordPos);
}

void QVRotateHammerGameForm_Russian::UpdatePlayersHP() {
    for (const RotateHammerPlayerEntityData_Russian* data :
         RotateHammerGameMgr_Russian::Instance().Players()) {
        if (m_HPbars.ShowHP(data->PlayerId, data->HP, RotateHammerRules::m_PlayerMaxHP)) {
            // A person's car is out: its stick goes off.
            if (JoyStickFLW_Russian* stick = Joystick(data->PlayerId)) stick->ActiveJoy(false);
        }
    }
}

void QVRotateHammerGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQ4DVOGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    // The sticks are written before EndFrame closes the frame's input.
    WriteSticks(mgr);
    // The steps have read this frame's presses and releases; a frame without a step keeps them for the next.
    mgr.Inputs().EndFrame(engine::Time::FixedTime());
}

void QVRotateHammerGameForm_Russian::PlayerFinGame() {
    ZQ4DVOGameForm_Russian::PlayerFinGame();
    RotateHammerGameMgr_Russian::Instance().PlayerFinGame();
}

void QVRotateHammerGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQ4DVOGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    if (args->EventType == Constant::Notification::RESTART) {
        SwitchSticks(RotateHammerGameMgr_Russian::Instance().Roster());
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        // Has to come once the manager has filled Players(), since binding walks that list and an
        // empty one binds nothing.
        BindJoyStickAndHP();
    }
}

}  // namespace QV::Main
