// The test game: glue object, manager and form.
#include "game/core/match/SeatRoster.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/prefab/LogicRegistry.h"
#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/match/StateHash.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main::testgame {

// Scores the taps of two seats and ends the game when one reaches kPointsToWin. People's taps come
// from the form's two buttons and computers' taps from Tick, which the form calls while game time
// moves; both go through AddPoint, where points are added and the winner is decided. The form and
// the registered state hash read the same manager instance. StartGame has to run before Tick,
// since it sets the tap countdowns.
int TapDuelGameMgr_Russian::FramesPerTap(QVAILevel level) {
    switch (level) {
        case QVAILevel::Easy:
            return 40;
        case QVAILevel::Hard:
            return 15;
        default:
            return 25;
    }
}

void TapDuelGameMgr_Russian::StartGame(QVPlayerType mode) {
    ZQGameMgrBase_Russian::StartGame(mode);
    curPlayerNum = 2;
    const int pace = FramesPerTap(GameRuningTimeData_Russian::Instance().CurrentAILevel());
    // Each seat draws its own delay of at least one full pace: at pace 25 the first tap comes no
    // sooner than the 25th tick.
    for (int& t : nextTap_) t = pace + engine::Random::Range(0, pace);
    ticks_ = 0;
}

void TapDuelGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
}

void TapDuelGameMgr_Russian::AddPoint(int seat) {
    if (!HaveStartGame() || seat < 0 || seat > 1) return;
    if (seat == 0) {
        SetBlueScore(blueScore + 1);
    } else {
        SetRedScore(redScore + 1);
    }
    // Pushed after the score is set and before the win is handled, so listeners see the winning
    // point as well.
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
    if (Score(seat) >= kPointsToWin) {
        const int scores[2] = {blueScore, redScore};
        ScoreRank(scores, seat);
        WinGame(seat);
    }
}

void TapDuelGameMgr_Russian::Tick() {
    if (!HaveStartGame()) return;
    ++ticks_;
    // Read again on each tick, so a changed AI level counts from the next delay drawn.
    const int pace = FramesPerTap(GameRuningTimeData_Russian::Instance().CurrentAILevel());
    for (int seat = 0; seat < 2; ++seat) {
        // The order of the two tests matters: a person's seat leaves the condition before its
        // countdown is touched. A computer's seat counts down by one each tick and taps on the
        // tick that reaches zero.
        if (!Roster().DrivenByComputer(seat) || --nextTap_[static_cast<size_t>(seat)] > 0) continue;
        // The division is in whole numbers. At the shortest pace, 15, the lower bound is -3, so
        // the next delay is at least 12 and never zero.
        nextTap_[static_cast<size_t>(seat)] = pace + engine::Random::Range(-pace / 4, pace / 4 + 1);
        AddPoint(seat);
        // Seat 0's point may have ended the game; seat 1 must then neither tap nor draw another
        // random number.
        if (!HaveStartGame()) return;
    }
}

void TapDuelGameForm_Russian::OnInit(const std::any& userData) {
    ZQ2PlayerGameForm_Russian::OnInit(userData);
    AddButtonListener("Center/BtnBlue", [] { TapDuelGameMgr_Russian::Instance().AddPoint(0); });
    AddButtonListener("Center/BtnRed", [] { TapDuelGameMgr_Russian::Instance().AddPoint(1); });
}

void TapDuelGameForm_Russian::InitLogic() {
    ZQ2PlayerGameForm_Russian::InitLogic();
    UpdateTextPlayerScore();
}

void TapDuelGameForm_Russian::UpdateTextPlayerScore() {
    auto& mgr = TapDuelGameMgr_Russian::Instance();
    // Either text may be missing from the layout; its score is then not shown.
    if (m_Text1) m_Text1->SetText(std::to_string(mgr.Score(0)));
    if (m_Text2) m_Text2->SetText(std::to_string(mgr.Score(1)));
}

void TapDuelGameForm_Russian::PlayerFinGame() {
    ZQ2PlayerGameForm_Russian::PlayerFinGame();
    TapDuelGameMgr_Russian::Instance().PlayerFinGame();
}

void TapDuelGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQ2PlayerGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    // Computer taps keep to game time: none while the game is paused.
    if (elapseSeconds > 0.0f) TapDuelGameMgr_Russian::Instance().Tick();
}

void RegisterTapDuel() {
    engine::LogicRegistry::Register<TapDuelGameForm_Russian>("TapDuelGameForm_Russian");
    GameRegistry::RegisterTestGame(
        {kTapDuelType, "TapDuelGame_Russian", "tests"}, [] { return std::make_unique<TapDuelGame_Russian>(); },
        [] {
            // The random stream is part of the hash, so runs whose streams have drifted apart can
            // be told apart even at equal scores.
            auto& mgr = TapDuelGameMgr_Russian::Instance();
            return StateHash()
                .Add(mgr.Score(0))
                .Add(mgr.Score(1))
                .Add(mgr.TicksPlayed())
                .Add(mgr.HaveStartGame())
                .Add(engine::Random::Shared())
                .Value();
        });
}

}  // namespace QV::Main::testgame
