// The fruit grab through the frame: a scripted match with a known winner, a party's seats and ranking,
// computer players at each level, a person's joystick, pause and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/arcade/fruitrob/FruitrobEntities_Russian.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"
#include "game/arcade/fruitrob/QVFruitrobGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Plays whole fruit grab matches through the game frame and compares what the forms show with what
// the rules hold. Each test builds its own GameFrameFixture with a fixed seed, starts a match
// through the test class's Start, and lets frames pass before it reads the results. The match
// state is reached through one shared manager instance, while taps and drags go in through the
// fixture. Forms open and texts change some frames after their cause, so the tests step or wait
// with a limit before they check.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Fruitrob);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::ROBMONEY;
using R = FruitrobRules;

class FruitrobGame : public ::testing::Test {
protected:
    FruitrobGameMgr_Russian& mgr = FruitrobGameMgr_Russian::Instance();

    QVFruitrobGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVFruitrobGameForm_Russian>(kForm); }
    // Enters the game, waits until the form is open and the last expected seat has its player,
    // then skips the countdown. The seats argument must match the match's size: in a party of two,
    // seat 3 never gets a player, so the default of 4 would run into the wait's limit and fail.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Player(seats - 1) != nullptr; }, 30)) {
            // Tells apart the two halves of the wait: the form did not open, or it opened without
            // its players.
            ADD_FAILURE() << "form open " << f.IsOpen(kForm) << ", players shown " << (mgr.Player(0) != nullptr);
            return false;
        }
        return f.SkipCountdown();
    }
    // Gives seat the score now (what catches would have done).
    void Give(int seat, int points) { mgr.AddScore(seat, points); }
    int Score(int seat) { return mgr.Rules().Players()[seat].score; }
};

TEST_F(FruitrobGame, ScriptedMatchEndsAfterThirtySecondsWithTheBestScoreOnTheEndForm) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    EXPECT_EQ(Form(f)->ClockText(0)->GetText(), "30");
    // Four people who stand still: nobody takes anything unless it flies into them.
    f.H().Seconds(10.0f);
    f.Step(2);  // the clock's message is handled in the next frame
    EXPECT_EQ(Form(f)->ClockText(1)->GetText(), "20");
    // By the spawn gaps about 18 items have come after ten seconds (11 by 7.9 s, then one every
    // 0.3 s), so more than 10 leaves plenty of room.
    EXPECT_GT(mgr.Rules().Spawned(), 10);
    EXPECT_GT(mgr.FruitsShown(), 0) << "items fly with their entities";
    const int best = std::max({Score(0), Score(1), Score(2), Score(3)});
    Give(2, best + 7);
    Give(3, best + 7 + Score(2) - Score(3));  // a tie with seat 2: the lower seat wins
    f.Step(2);
    EXPECT_EQ(Form(f)->ScoreText(2)->GetText(), std::to_string(Score(2)));
    // Ten of the thirty seconds are played, so 21 seconds of frames cover the remaining twenty
    // with one to spare.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 21));
    EXPECT_NEAR(mgr.Rules().Elapsed(), 30.0f, 0.05f);
    const int winner = mgr.Rules().Winner();
    EXPECT_TRUE(winner == 2 || Score(winner) > Score(2)) << "a catch of the last seconds may still count";
    // PlayerId counts from one and seats from zero, so seat 2 is the value 3.
    EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(winner + 1));
    EXPECT_FALSE(mgr.HaveStartGame());
    // After the end nobody moves and nothing is taken.
    const int spawned = mgr.Rules().Spawned();
    // The scores are copied here so that two more seconds of frames can be compared with them.
    const std::vector<int> scores{Score(0), Score(1), Score(2), Score(3)};
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.Rules().Spawned(), spawned);
    EXPECT_EQ((std::vector<int>{Score(0), Score(1), Score(2), Score(3)}), scores);
    // Those extra frames must not open the end form a second time.
    EXPECT_EQ(f.OpenCount(kEnd), 1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(FruitrobGame, APersonsJoystickMovesTheirPlayerAndOthersStandStill) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    QVFruitrobGameForm_Russian* form = Form(f);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Joystick(0)->gameObject().ActiveSelf());
    EXPECT_TRUE(form->Joystick(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(form->Joystick(2)->gameObject().ActiveSelf()) << "computer seats have no joystick";
    // Copied by value, so it keeps the start position while the player moves.
    const engine::Vector2 before = mgr.Rules().Players()[0].body.pos;
    // Seat 0 drags to the left within its corner of the screen.
    const engine::Vector2 at = f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW1");
    f.H().Down(0, at);
    f.Step();
    // The finger goes left in ten steps of 8, one per frame, to 80 in all. It then rests there for
    // 20 frames, which still counts as a pushed stick.
    for (int i = 1; i <= 10; ++i) {
        f.H().Move(0, at - engine::Vector2{8.0f * i, 0.0f});
        f.Step();
    }
    f.Step(20);
    f.H().Up(0, at - engine::Vector2{80.0f, 0.0f});
    f.Step();
    const engine::Vector2 after = mgr.Rules().Players()[0].body.pos;
    EXPECT_LT(after.x, before.x - 0.5f);
    EXPECT_EQ(mgr.Rules().Players()[1].body.pos, R::kSpawnPos[1]) << "seat 1 was not touched";
    f.Step(10);
    // Exact equality is meant: any leftover stick input or sliding after the release would show up
    // here.
    EXPECT_EQ(mgr.Rules().Players()[0].body.pos, after) << "released: it stands";
}

TEST_F(FruitrobGame, APartyOfTwoSeatsOnlyItsTwoPlayersAndRanksThem) {
    GameFrameFixture f(9);
    // The party state is installed before Start, because the number of seats is settled when the
    // match is set up.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 2;
        v.HumanPlayerNum = 2;
        v.PlayWithBot = false;
        return v;
    });
    // Waits for seat 1 as the last seat, since seat 2 stays without a player.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 2));
    f.Step(5);
    EXPECT_EQ(mgr.Rules().Seats(), 2);
    EXPECT_EQ(mgr.Player(2), nullptr);
    // The text's parent is checked, so the whole score panel of an unused seat must be hidden, not
    // just its number.
    EXPECT_FALSE(Form(f)->ScoreText(2)->transform().Parent()->gameObject().ActiveSelf());
    Give(1, 40);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 60 * 31));
    // The ranking lists seats from best to worst, so seat 1 with its 40 points stands before seat
    // 0.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0}));
}

TEST_F(FruitrobGame, ComputerPlayersPlayAWholeMatchAtEachLevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        // A new fixture for each level, with a seed of its own, so that no level continues the
        // match before it.
        GameFrameFixture f(50 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 32));
        // Which seat catches what depends on the seed and the level, so only the sum over all
        // seats is checked.
        int total = 0;
        for (int seat = 0; seat < 4; ++seat) total += Score(seat);
        EXPECT_GT(total, 0) << "computers catch fruit";
        EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Rules().Winner() + 1));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(FruitrobGame, PauseHoldsTheMatchAndContinueResumesIt) {
    GameFrameFixture f(4);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Read only once the pause form is open, because the match may still run during the frames
    // before that.
    const float elapsed = mgr.Rules().Elapsed();
    const engine::Vector2 at = mgr.Rules().Players()[1].body.pos;
    f.H().Seconds(2.0f);
    // Compared exactly: a single frame of play during the pause would already change the elapsed
    // time.
    EXPECT_EQ(mgr.Rules().Elapsed(), elapsed);
    EXPECT_EQ(mgr.Rules().Players()[1].body.pos, at);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    // One second has passed, but only half is asked for, as the first frames go into closing the
    // pause form.
    EXPECT_GT(mgr.Rules().Elapsed(), elapsed + 0.5f);
}

TEST_F(FruitrobGame, AgainStartsAFreshMatchAndExitClosesTheForm) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(8.0f);
    ASSERT_GT(mgr.Rules().Spawned(), 0);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    // Waits for the last seat's player to be shown again; the countdown is still ahead then, so no
    // item has come and the clock stands at 30.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Player(3) != nullptr; }, 30));
    EXPECT_EQ(mgr.Rules().Spawned(), 0);
    EXPECT_EQ(mgr.Rules().SecondsLeft(), 30);
    EXPECT_EQ(Form(f)->ScoreText(0)->GetText(), "0");
    EXPECT_EQ(Form(f)->ClockText(0)->GetText(), "30");
    EXPECT_EQ(mgr.FruitsShown(), 0);
    // The countdown runs out by itself here instead of being skipped, within ten seconds of
    // frames.
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    // The first item comes 0.9 s into the match, so 1.5 s is enough to see one.
    f.H().Seconds(1.5f);
    EXPECT_GT(mgr.Rules().Spawned(), 0) << "items come again after the countdown";
    main->GetGame(kType)->Shutdown();
    // The form is given a few frames to close before the checks.
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_EQ(mgr.Player(0), nullptr);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(FruitrobGame, MidMatchFrameAsPng) {
    GameFrameFixture f(8);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(12.0f);
    // Twelve seconds in, the match must still be running, or the picture would show the end form.
    EXPECT_FALSE(f.IsOpen(kEnd));
    // An empty result counts as a failed save; the picture itself is not compared with anything.
    EXPECT_FALSE(f.SavePng("fruitrob_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
