// Extreme dodge's form.
#include "game/racing/extremedodge/QVEXTREMEDODGEGameForm_Russian.h"

#include <string>

#include "engine/core/Time.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/extremedodge/ExtremeDodgeGameMgr_Russian.h"

namespace QV::Main {

// Ties four on-screen joysticks to the manager's seats. OnInit stores the pads in the manager's
// joyPads, and the other methods work on that shared array. InitLogic switches on the pads of
// seats played by people and then starts the match. FixedUpdate copies their sticks into the
// inputs before it runs the manager's step, so a push counts in the same physics step.
void QVEXTREMEDODGEGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    for (int i = 0; i < 4; ++i) {
        mgr.joyPads[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(
            transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + std::to_string(i + 1));
    }
}

void QVEXTREMEDODGEGameForm_Russian::InitLogic() {
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    // The smaller of the mode's number and the current player count limits the pads: a mode of 4
    // with 2 players gives 2, so the pads at index 2 and 3 stay off whatever the roster says.
    const int people = std::min(static_cast<int>(mgr.GameMode()), mgr.CurPlayerNum());
    for (int i = 0; i < 4; ++i) {
        if (JoyStickFLW_Russian* pad = mgr.joyPads[static_cast<size_t>(i)].Get())
            pad->ActiveJoy(i < people && mgr.Roster().DrivenByPerson(i));
    }
    mgr.StartGame();
}

void QVEXTREMEDODGEGameForm_Russian::CloseLogic() {
    for (auto& pad : ExtremeDodgeGameMgr_Russian::Instance().joyPads)
        if (JoyStickFLW_Russian* p = pad.Get()) p->ActiveJoy(false);
}

void QVEXTREMEDODGEGameForm_Russian::FixedUpdate() {
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();
    // The people's sticks go into their seats' inputs; the manager's step reads them.
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* pad = mgr.joyPads[static_cast<size_t>(seat)].Get();
        if (pad != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, pad->Value());
    }
    mgr.FixedStep(engine::Time::FixedDeltaTime());
}

void QVEXTREMEDODGEGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    ExtremeDodgeGameMgr_Russian::Instance().PlayerFinGame();
}

}  // namespace QV::Main
