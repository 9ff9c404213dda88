// The chicken round-up through the frame: nothing moves before the start, a match won on points at the
// clock, the early end when every chicken is caged, a party's seats and ranking, computer players at each
// level, pause and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/arcade/chickens/ChickensEntities_Russian.h"
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"
#include "game/arcade/chickens/QVChickensGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Chickens);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::CHICKENS;
using R = ChickensRules;

// The game manager is a singleton, so the tests share one instance; each test builds its own
// seeded GameFrameFixture and hands it to the helpers. Rules() is for reading, while
// MutableRules() lets a test cage chickens by script and leave the clock, the texts and the end
// form to the frame.
class ChickensGame : public ::testing::Test {
protected:
    ChickensGameMgr_Russian& mgr = ChickensGameMgr_Russian::Instance();

    QVChickensGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVChickensGameForm_Russian>(kForm); }
    // Stops while the countdown still runs, so a test can look at the untouched yard. Waiting for
    // the highest seat, Player(3) in a match of four, stands for waiting for the whole field. On a
    // timeout the added failure tells which half was lacking.
    bool Enter(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Player(seats - 1) != nullptr; }, 30)) {
            ADD_FAILURE() << "form open " << f.IsOpen(kForm) << ", players shown " << (mgr.Player(0) != nullptr);
            return false;
        }
        return true;
    }
    // The countdown is skipped only if entering worked, because && stops at the first false.
    // Callers wrap this in ASSERT_TRUE so that nothing reads a half-built match.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        return Enter(f, mode, seats) && f.SkipCountdown();
    }
    int Score(int seat) { return mgr.Rules().Players()[seat].score; }
    // Cages one chicken that nobody carries into the cage, as a carrier passing its door would.
    void CageOne(int carrier, int cage) {
        R& rules = mgr.MutableRules();
        // Takes the running chicken with the lowest index; carried and caged ones are passed over.
        // With none running the call does nothing, even if the carrier holds one.
        for (int i = 0; i < R::kChickens; ++i) {
            if (rules.Chickens()[i].state != ChickenState::Running) continue;
            // The carrier's hands must be free before PickUp. A chicken it already holds goes into
            // the same cage first, so such a call cages two.
            if (rules.Players()[carrier].held >= 0) rules.PutInCage(rules.Players()[carrier].held, cage);
            rules.PickUp(carrier, i);
            rules.PutInCage(i, cage);
            return;
        }
    }
};

TEST_F(ChickensGame, NothingMovesDuringTheCountdown) {
    GameFrameFixture f(2);
    SeatRoster::SetAutoplay(true);
    // Enter and not Start: the countdown has to be running while positions are compared.
    ASSERT_TRUE(Enter(f, QVPlayerType::ROBOT));
    std::vector<engine::Vector2> chickens;
    for (const R::Chicken& c : mgr.Rules().Chickens()) chickens.push_back(c.pos);
    const engine::Vector2 player = mgr.Rules().Players()[1].body.pos;
    f.Step(90);
    // Guards the comparisons below: 90 steps are 1.5 s, and if play had begun by then, moved
    // chickens would prove nothing.
    ASSERT_FALSE(mgr.HaveStartGame());
    for (size_t i = 0; i < chickens.size(); ++i) EXPECT_EQ(mgr.Rules().Chickens()[i].pos, chickens[i]) << i;
    EXPECT_EQ(mgr.Rules().Players()[1].body.pos, player);
    EXPECT_EQ(Form(f)->ClockText(0)->GetText(), "60");
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 6));
    // The same seat that stood still must move within a second of the start, which shows that the
    // countdown held it and not an idle driver.
    f.Step(60);
    EXPECT_NE(mgr.Rules().Players()[1].body.pos, player) << "the computers go after the start";
}

TEST_F(ChickensGame, ScriptedMatchIsWonOnPointsWhenTheClockRunsOut) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    EXPECT_EQ(mgr.ChickensShown(), R::kChickens);
    // Seat 1 carries two chickens into seat 3's cage, seat 0 one into its own: seat 3 leads.
    CageOne(1, 3);
    f.H().Seconds(2.0f);
    CageOne(1, 3);
    CageOne(0, 0);
    // The rules count a caging at once, but the score text is the form's, so the frame gets two
    // steps to show it.
    f.Step(2);
    EXPECT_EQ(Score(3), 2);
    EXPECT_EQ(Score(1), 0) << "the cage's seat scores, not the carrier";
    EXPECT_EQ(Form(f)->ScoreText(3)->GetText(), "2");
    // 3600 steps are a full 60 s, and two seconds are already played, so the clock runs out within
    // the limit.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60));
    EXPECT_NEAR(mgr.Rules().Elapsed(), 60.0f, 0.05f);
    EXPECT_EQ(Form(f)->ClockText(1)->GetText(), "0");
    // Player ids run one above the seats: seat 3 with its two points is Player4.
    EXPECT_EQ(f.EndWinner(), PlayerId::Player4);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ChickensGame, TheLastChickenCagedEndsTheMatchAtOnceAndATieGoesToTheEarlierLastCaging) {
    GameFrameFixture f(5);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(1.0f);
    // The hands' work is scripted between steps, so all thirteen cagings carry the same time. With
    // 13 for seat 2 and 13 for seat 0, two of the 28 chickens remain for seats 1 and 3.
    for (int n = 0; n < 13; ++n) CageOne(0, 2);  // seat 2: thirteen, the last at 1 s
    f.H().Seconds(4.0f);
    for (int n = 0; n < 13; ++n) CageOne(0, 0);  // seat 0: thirteen at 5 s
    f.H().Seconds(30.0f);
    // Whatever someone picked up meanwhile, and all but one of the rest, go to seat 1's cage.
    R& rules = mgr.MutableRules();
    // Held chickens are not Running, so CageOne would pass them over. Empty hands also make each
    // call below cage exactly one, and the loop stops at 27 without stepping over it.
    for (int seat = 0; seat < 4; ++seat)
        if (rules.Players()[seat].held >= 0) rules.PutInCage(rules.Players()[seat].held, 1);
    while (rules.Caged() < R::kChickens - 1) CageOne(3, 1);
    f.Step(2);
    // 27 of 28 must not end the match; only the last one may.
    ASSERT_FALSE(f.IsOpen(kEnd));
    CageOne(3, 3);  // the 28th
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 3));
    // 1 + 4 + 30 s have been played, plus a few steps, so an end by the clock would read about 60.
    EXPECT_LT(mgr.Rules().Elapsed(), 36.0f) << "ended at once, not by the clock";
    // Seats 0 and 2 tie at thirteen. Seat 2 caged its last at 1 s against 5 s, so it wins although
    // seat 0 is the lower seat.
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
    const float elapsed = mgr.Rules().Elapsed();
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.Rules().Elapsed(), elapsed) << "the clock stopped";
    // Two more seconds in the ended match must not open the end form a second time.
    EXPECT_EQ(f.OpenCount(kEnd), 1);
}

TEST_F(ChickensGame, APartyOfTwoShowsTwoPlayersAndRanksThem) {
    GameFrameFixture f(9);
    // Installed before the match starts, so that the frame finds a party of two people without
    // bots when it fills the seats.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 2;
        v.HumanPlayerNum = 2;
        v.PlayWithBot = false;
        return v;
    });
    // The seat count matters here: with the default of four, Enter would wait for Player(3), who
    // never comes in this party.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 2));
    f.Step(3);
    EXPECT_EQ(mgr.Rules().Seats(), 2);
    EXPECT_EQ(mgr.Player(2), nullptr);
    // A seat's score is shown or hidden through the parent of its text, so the flag is read there.
    EXPECT_TRUE(Form(f)->ScoreText(1)->transform().Parent()->gameObject().ActiveSelf());
    EXPECT_FALSE(Form(f)->ScoreText(2)->transform().Parent()->gameObject().ActiveSelf());
    CageOne(0, 3);  // a cage of no seat in this match: no point
    CageOne(0, 1);
    EXPECT_EQ(Score(0) + Score(1), 1);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 60 * 61));
    // Seat 1 has the only point, so it ranks ahead of seat 0.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0}));
}

TEST_F(ChickensGame, ComputerPlayersPlayAWholeMatchAtEachLevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        // Built inside the loop, so each level gets a new frame and a seed of its own.
        GameFrameFixture f(60 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 62));
        EXPECT_GT(mgr.Rules().Caged(), 0) << "computers cage chickens";
        // Compares the end form's winner with the rules' own, turned from seat to player id by
        // adding one, since the outcome of a computer match is not scripted.
        EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Rules().Winner() + 1));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(ChickensGame, PauseHoldsTheYardAndContinueResumesIt) {
    GameFrameFixture f(4);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Read only once the pause form is open, because the match may still run in the steps before
    // that. From here on the values must stay exactly equal.
    const float elapsed = mgr.Rules().Elapsed();
    const engine::Vector2 chicken = mgr.Rules().Chickens()[0].pos;
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.Rules().Elapsed(), elapsed);
    EXPECT_EQ(mgr.Rules().Chickens()[0].pos, chicken);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    // One second was stepped but only half is asked for, which leaves room for the steps that
    // closing the pause form takes.
    EXPECT_GT(mgr.Rules().Elapsed(), elapsed + 0.5f);
}

TEST_F(ChickensGame, AgainBringsTwentyEightNewChickensAndExitClosesTheForm) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Gives the reset something to clear: seat 2 has a point and one chicken is caged before
    // Again.
    CageOne(2, 2);
    f.H().Seconds(5.0f);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Reset and Shutdown are called on the game that the main procedure holds, so this covers the
    // restart itself and not the end form's buttons.
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Player(3) != nullptr && mgr.ChickensShown() == R::kChickens; }, 30));
    EXPECT_EQ(mgr.Rules().Caged(), 0);
    EXPECT_EQ(Form(f)->ScoreText(2)->GetText(), "0");
    EXPECT_EQ(Form(f)->ClockText(0)->GetText(), "60");
    // No SkipCountdown here: the new match has to run through its own countdown, within ten
    // seconds.
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_EQ(mgr.ChickensShown(), 0);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ChickensGame, MidMatchFrameAsPng) {
    GameFrameFixture f(8);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(20.0f);
    // The picture is meant to show play, so the match must not have ended by 20 s.
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_FALSE(f.SavePng("chickens_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
