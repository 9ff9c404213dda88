// Bumper boats HUD.
#include "game/arcade/bumpership/QVBumperShipGameForm_Russian.h"

#include <vector>

#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/arcade/bumpership/BumperShipPlayerEntity_Russian.h"

namespace QV::Main {

// Ties the HUD to the match manager's roster, players and inputs. The bars are bound once here and
// reset for the roster in InitLogic; the INITGAMESTATE event then hands the sticks to the boats
// and subscribes to their movement, so that each bar follows its boat. Hit points are pulled from
// the player data when the score text is updated, while stick input is pushed to the manager every
// frame.
void QVBumperShipGameForm_Russian::OnInit(const std::any& userData) {
    ZQ4DVOGameForm_Russian::OnInit(userData);
    std::vector<engine::Handle<engine::Slider>> bars;
    InitHPBar(bars);
    hpbar_players.BindAll(bars);
    hpbar_players.SetRestPosition(dftHUDPos);
}

void QVBumperShipGameForm_Russian::InitLogic() {
    SwitchSticks(BumperShipGameMgr_Russian::Instance().Roster());
    hpbar_players.Reset(BumperShipGameMgr_Russian::Instance().Roster());
}

void QVBumperShipGameForm_Russian::BindJoyStickAndHP() {
    BumperShipGameMgr_Russian& mgr = BumperShipGameMgr_Russian::Instance();
    // After an Again the roster is the new match's: the sticks follow it before they are handed over.
    SwitchSticks(BumperShipGameMgr_Russian::Instance().Roster());
    for (BumperShipPlayerEntityData_Russian* data : mgr.Players()) {
        // Seats driven by the computer get no stick, and a player whose entity is not there is
        // passed over; the bar is still hooked up for both.
        if (mgr.Roster().DrivenByPerson(data->PlayerID) && data->Entity != nullptr)
            data->Entity->BindJoyStick(Joystick(data->PlayerID));
        // The callback captures this form by pointer, so it may only be called while the form
        // exists. Binding again replaces the earlier callback.
        data->OnPlayerMove = [this](int id, engine::Vector3 at) { OnPlayersHPUpdatePos(id, at); };
        // Places the bar at once, since the callback reports only later moves.
        OnPlayersHPUpdatePos(data->PlayerID, data->CurPos);
    }
}

void QVBumperShipGameForm_Russian::OnPlayersHPUpdatePos(int id, engine::Vector3 wordPos) {
    // Positions for seats outside the roster are dropped, so their bars do not move.
    if (BumperShipGameMgr_Russian::Instance().Roster().Present(id)) hpbar_players.Follow(id, wordPos);
}

void QVBumperShipGameForm_Russian::UpdatePlayersHP() {
    for (const BumperShipPlayerEntityData_Russian* data : BumperShipGameMgr_Russian::Instance().Players()) {
        // The stick may be null, as a seat without one can sink too.
        if (hpbar_players.ShowHP(data->PlayerID, data->HP, BumperShipRules::m_PlayerMaxHP)) {
            // A person's boat sank: its stick goes off.
            if (JoyStickFLW_Russian* stick = Joystick(data->PlayerID)) stick->ActiveJoy(false);
        }
    }
}

void QVBumperShipGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQ4DVOGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    BumperShipGameMgr_Russian& mgr = BumperShipGameMgr_Russian::Instance();
    // The sticks are written before EndFrame so that this frame's input is part of the frame being
    // closed.
    WriteSticks(mgr);
    // A frame without a fixed step keeps its edges for the next step.
    mgr.Inputs().EndFrame(engine::Time::FixedTime());
}

void QVBumperShipGameForm_Russian::PlayerFinGame() {
    ZQ4DVOGameForm_Russian::PlayerFinGame();
    BumperShipGameMgr_Russian::Instance().PlayerFinGame();
}

void QVBumperShipGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    // The base form handles the event first, including those that are not a QVEventArgs and end at
    // the null check below.
    ZQ4DVOGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    // A restart only switches the sticks to the roster; handing them to boats waits for
    // INITGAMESTATE, when BindJoyStickAndHP reads the player list.
    if (args->EventType == Constant::Notification::RESTART) {
        SwitchSticks(BumperShipGameMgr_Russian::Instance().Roster());
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        BindJoyStickAndHP();
    }
}

}  // namespace QV::Main
