// Traffic jam HUD.
#include "game/racing/trafficjam/QVTrafficJamGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"

namespace QV::Main {

// Shows the traffic jam manager's match on the seat-and-stick HUD without keeping state of its
// own: the seat count is read from the roster and the scores from the manager whenever they are
// needed. InitLogic fills in the full hit points and UpdateTextPlayerScore later replaces them
// with the current ones. The overrides that call the base form do so before their own part.
void QVTrafficJamGameForm_Russian::OnInit(const std::any& userData) {
    QVSeatStickForm_Russian::OnInit(userData);
    Bind({"BgImage/PlayerJoySticks/JoyStickFLW", "BgImage/PlayerScores/Player", ""});
}

ZQGameMgrBase_Russian& QVTrafficJamGameForm_Russian::Manager() const {
    return TrafficJamGameMgr_Russian::Instance();
}

int QVTrafficJamGameForm_Russian::Seats() const {
    return TrafficJamGameMgr_Russian::Instance().Roster().Count();
}

void QVTrafficJamGameForm_Russian::InitLogic() {
    InitSeats(std::to_string(TrafficJamRules::kMaxHP));
}

void QVTrafficJamGameForm_Russian::UpdateTextPlayerScore() {
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    for (int seat = 0; seat < Seats(); ++seat) {
        // At 0 the text still shows the score and the stick goes off; this loop never turns a
        // stick back on.
        const int score = mgr.PlayerScore(seat);
        if (engine::Text* text = ScoreText(seat)) text->SetText(std::to_string(score));
        // A person's car that is out leaves its stick off.
        if (score <= 0)
            if (JoyStickFLW_Russian* stick = Joystick(seat)) stick->ActiveJoy(false);
    }
}

void QVTrafficJamGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QVSeatStickForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    // Ends the input step after the base form's update, so whatever that update does with the
    // sticks comes before it.
    TrafficJamGameMgr_Russian::Instance().Inputs().EndStep();
}

void QVTrafficJamGameForm_Russian::PlayerFinGame() {
    QVSeatStickForm_Russian::PlayerFinGame();
    TrafficJamGameMgr_Russian::Instance().PlayerFinGame();
}

void QVTrafficJamGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    QVSeatStickForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    // After an Again the roster is the new match's: the seats and sticks follow it.
    if (args != nullptr && args->EventType == Constant::Notification::INITGAMESTATE) InitLogic();
}

}  // namespace QV::Main
