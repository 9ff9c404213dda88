// Chicken round-up form.
#include "game/arcade/chickens/QVChickensGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"

namespace QV::Main {

// Shows the round-up's clock and scores through the shared seat-stick form. The clock is set to
// the full match length when the logic starts and again on STARTGAME, then follows the rules'
// remaining seconds on UPDATETIMER. Scores are read from the manager's rules whenever the texts
// are refreshed, so the form keeps no match state of its own.
void QVChickensGameForm_Russian::OnInit(const std::any& userData) {
    QVSeatStickForm_Russian::OnInit(userData);
    Bind({"BgImage/PlayerJoySticks/JoyStickFLW", "BgImage/PlayerScores/Player", "BgImage/CountDown/img_count"});
}

ZQGameMgrBase_Russian& QVChickensGameForm_Russian::Manager() const {
    return ChickensGameMgr_Russian::Instance();
}

int QVChickensGameForm_Russian::Seats() const {
    return ChickensGameMgr_Russian::Instance().Seats();
}

void QVChickensGameForm_Russian::InitLogic() {
    InitSeats("0");
    SetClock(ChickensRules::kMatchSeconds);
}

void QVChickensGameForm_Russian::UpdateTextPlayerScore() {
    const ChickensRules& rules = ChickensGameMgr_Russian::Instance().Rules();
    // Bounded by the seats in this match, not by kSeats; a seat without a score text is skipped.
    for (int seat = 0; seat < rules.Seats(); ++seat)
        if (engine::Text* text = ScoreText(seat))
            text->SetText(std::to_string(rules.Players()[static_cast<size_t>(seat)].score));
}

void QVChickensGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    QVSeatStickForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    // The base has already handled the event; one that is not a QVEventArgs ends here.
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::STARTGAME) {
        SetClock(ChickensRules::kMatchSeconds);
    } else if (args->EventType == N::UPDATETIMER) {
        SetClock(ChickensGameMgr_Russian::Instance().Rules().SecondsLeft());
    }
}

}  // namespace QV::Main
