// Fruit grab form.
#include "game/arcade/fruitrob/QVFruitrobGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"

namespace QV::Main {

// Shows the grab match's clock and seat scores in widgets that the base seat-stick form binds by
// path. The form keeps no numbers of its own: scores and remaining seconds are read from the
// manager's rules at each refresh. Clock changes arrive as notifications, while scores are
// rewritten whole when the base asks for it.
void QVFruitrobGameForm_Russian::OnInit(const std::any& userData) {
    QVSeatStickForm_Russian::OnInit(userData);
    Bind({"BgImage/PlayerJoySticks/JoyStickFLW", "BgImage/PlayerScores/Player", "CountDown/img_count"});
}

ZQGameMgrBase_Russian& QVFruitrobGameForm_Russian::Manager() const {
    return FruitrobGameMgr_Russian::Instance();
}

int QVFruitrobGameForm_Russian::Seats() const {
    return FruitrobGameMgr_Russian::Instance().Seats();
}

void QVFruitrobGameForm_Russian::InitLogic() {
    InitSeats("0");
    SetCountDown(FruitrobRules::kMatchSeconds);
}

void QVFruitrobGameForm_Russian::UpdateTextPlayerScore() {
    const FruitrobRules& rules = FruitrobGameMgr_Russian::Instance().Rules();
    // Runs over the match's seats, so with three seats the texts 0 to 2 are written and the fourth
    // is left alone; a seat without a text is skipped.
    for (int seat = 0; seat < rules.Seats(); ++seat)
        if (engine::Text* text = ScoreText(seat))
            text->SetText(std::to_string(rules.Players()[static_cast<size_t>(seat)].score));
}

void QVFruitrobGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    QVSeatStickForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::STARTGAME) {
        // Shows the full time straight from the constant, whatever the rules' clock holds at that
        // moment.
        SetCountDown(FruitrobRules::kMatchSeconds);
    } else if (args->EventType == N::UPDATETIMER) {
        SetCountDown(FruitrobGameMgr_Russian::Instance().Rules().SecondsLeft());
    }
}

}  // namespace QV::Main
