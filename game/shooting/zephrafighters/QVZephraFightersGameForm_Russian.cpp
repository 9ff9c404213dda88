// Air-fighter race HUD.
#include "game/shooting/zephrafighters/QVZephraFightersGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"

namespace QV::Main {

// Connects the four seats' sticks to the race's inputs and shows its clock and scores. Presses go
// from the stick to the manager's inputs; the timer and stick-hiding news come back through
// MessageListener, and scores are read straight from the rules. The form keeps no race state of
// its own here.
void QVZephraFightersGameForm_Russian::OnInit(const std::any& userData) {
    QVSeatStickForm_Russian::OnInit(userData);
    Bind({"BgImage/PlayerJoySticks/JoyStickFLW", "Center/Player", "Center/CountDown/Content/Txt",
          "ScoreBg/TxtPlayerScore", true});
    // A held stick tilts the plane; its value steers. Both go through the seat's input, which the fighter
    // reads once it is shown, so nothing here waits for the fighters.
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* joy = Joystick(seat);
        if (joy == nullptr) continue;
        // The seat is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        joy->OnStickDown = [seat] { ZephraFightersGameMgr_Russian::Instance().Inputs().Press(seat); };
        joy->OnStickUp = [seat] { ZephraFightersGameMgr_Russian::Instance().Inputs().Release(seat); };
    }
}

ZQGameMgrBase_Russian& QVZephraFightersGameForm_Russian::Manager() const {
    return ZephraFightersGameMgr_Russian::Instance();
}

int QVZephraFightersGameForm_Russian::Seats() const {
    return ZephraFightersGameMgr_Russian::Instance().Seats();
}

void QVZephraFightersGameForm_Russian::InitLogic() {
    InitSeats("0");
    // Shows the full match time until the first timer message arrives.
    CountDown(ZephraFightersRules::kMatchSeconds);
}

void QVZephraFightersGameForm_Russian::UpdateTextPlayerScore() {
    const ZephraFightersRules& rules = ZephraFightersGameMgr_Russian::Instance().Rules();
    // Seats without a score text are skipped.
    for (int seat = 0; seat < Seats(); ++seat)
        if (engine::Text* text = ScoreText(seat)) text->SetText(std::to_string(rules.FighterAt(seat).score));
}

void QVZephraFightersGameForm_Russian::HideJoystick(int seat) {
    if (JoyStickFLW_Russian* joy = Joystick(seat)) joy->ActiveJoy(false);
    // A stick hidden while held may never report its release, and the plane would stay tilted, so
    // the input is let go here.
    ZephraFightersGameMgr_Russian::Instance().Inputs().Release(seat);
}

void QVZephraFightersGameForm_Russian::PlayerFinGame() {
    QVSeatStickForm_Russian::PlayerFinGame();
    ZephraFightersGameMgr_Russian::Instance().KillAllAI();
}

void QVZephraFightersGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    QVSeatStickForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::UPDATETIMER) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so such a message is ignored. Zero is still a valid value, since the pointer
        // is tested and not the number.
        if (const int* seconds = std::any_cast<int>(&args->UserData)) CountDown(*seconds);
    } else if (args->EventType == N::HIDEJOYSTICK) {
        if (const int* seat = std::any_cast<int>(&args->UserData)) HideJoystick(*seat);
    }
}

}  // namespace QV::Main
