// Rocket escape through the frame: no rocket before the countdown's end, seats 1 and 3 falling upward, a
// press that kicks from rest, an edge or a pipe blowing a rocket up, the pipe schedule and pipes that freeze
// at the end, the last two in one step, the finish button with one person, a party of three, computer
// matches, pause, Again, Exit and a mid-match PNG.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/rocketescape/QVRocketEscapeGameForm_Russian.h"
#include "game/arcade/rocketescape/RocketEscapeEntities_Russian.h"
#include "game/arcade/rocketescape/RocketEscapeGameMgr_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::RocketEscape);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::ROCKETESCAPE;
using R = RocketEscapeRules;
using V = engine::Vector2;

// A rocket left alone falls into an edge within moments, so the tests must fly the people's seats
// themselves: Hover holds them in place, and Crash lets one go for good. Start has to succeed
// first, as Crash and Press rely on rockets and the form.
class RocketEscapeGameTest : public ::testing::Test {
protected:
    RocketEscapeGameMgr_Russian& mgr = RocketEscapeGameMgr_Russian::Instance();

    // The autoplay switch is static and is cleared even after a failed ASSERT; otherwise the next
    // test's people would fly as computers and Hover would skip them.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    RocketEscapePlayerEntity_Russian* P(int seat) { return mgr.Player(seat); }
    QVRocketEscapeGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVRocketEscapeGameForm_Russian>(kForm);
    }
    // Enters the game, waits for the form and the scene, skips the countdown and waits for the
    // highest seat's rocket. A party of three passes seats = 3, because P(3) is never created
    // there. Nothing holds the rockets yet when it returns, so call Hover soon.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Scene() != nullptr; }, 30)) return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame() && P(seats - 1) != nullptr; }, 10);
    }
    // Holds the flying rockets still on their line for the frames (the test plays the people).
    void Hover(GameFrameFixture& f, int frames, float y = 0.0f, int except = -1) {
        // Each round puts the rockets back and then steps once, so gravity never has more than a
        // single frame to pull them away.
        for (int i = 0; i < frames; ++i) {
            for (int seat = 0; seat < 4; ++seat) {
                RocketEscapePlayerEntity_Russian* p = P(seat);
                // Left alone are seats without a rocket, dead rockets, computers that fly
                // themselves, the seat the caller steers (except) and those Crash has let go. The
                // null check must stay first, as the others dereference p.
                if (p == nullptr || p->IsDead() || p->IsAi() || seat == except || letGo[static_cast<size_t>(seat)]) continue;
                p->Place({R::kSpawn[static_cast<size_t>(seat)].x, y});
                // Without this the speed gained from gravity would build up from frame to frame,
                // even though the position is reset.
                p->Body()->SetVelocity({0.0f, 0.0f});
            }
            f.Step(1);
        }
    }
    // Into the bottom edge (and no longer held by Hover).
    void Crash(int seat) {
        // Needed before the next Hover, which would otherwise lift the rocket back to its line
        // before it touches the edge.
        letGo[static_cast<size_t>(seat)] = true;
        P(seat)->Place({R::kSpawn[static_cast<size_t>(seat)].x, -R::kEdgeY + 0.1f});
        // The downward speed takes seats 1 and 3 into the bottom edge too, against their upward
        // pull. The 0.1 left to the edge takes 0.05 s at 2 a second, or three frames, which is why
        // the tests step three after a crash.
        P(seat)->Body()->SetVelocity({0.0f, -2.0f});
    }
    // The frame between Down and Up lets the game see the button held. The release itself is not
    // stepped, so the caller steps before checking.
    void Press(GameFrameFixture& f, int seat) {
        const std::string path = "BgImage/PlayerBtns/Btn" + std::to_string(seat + 1);
        f.H().Down(seat, f.ScreenOf(kForm, path));
        f.Step(1);
        f.H().Up(seat, f.ScreenOf(kForm, path));
    }
    // Seats Crash has released. It is not cleared within a test; googletest builds a new fixture
    // object for each test, so it starts all false.
    std::array<bool, 4> letGo{};
    // EndWinner counts from 1, seats from 0.
    int Winner(GameFrameFixture& f) { return static_cast<int>(f.EndWinner()) - 1; }
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(RocketEscapeGameTest, ScriptedMatchFallsBothWaysKicksFromRestAndCrownsTheLastRocket) {
    GameFrameFixture f(41);
    testsupport::LogCapture log;
    // Entered without Start, so that the state during the countdown can be checked.
    ASSERT_TRUE(f.EnterGame(kType, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Scene() != nullptr; }, 30));
    EXPECT_EQ(P(0), nullptr) << "no rocket during the countdown";
    EXPECT_FALSE(mgr.Scene()->Scrolling());
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(Form(f)->Button(seat)->gameObject().ActiveSelf());
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return P(3) != nullptr; }, 10));
    EXPECT_TRUE(mgr.Scene()->Scrolling());
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(Form(f)->Button(seat)->gameObject().ActiveSelf());
        EXPECT_FALSE(P(seat)->IsAi());
        EXPECT_EQ(P(seat)->Position2(), R::kSpawn[static_cast<size_t>(seat)]);
    }
    // Hover is left out here, so gravity alone moves the four rockets.
    f.H().Seconds(0.3f);
    EXPECT_LT(P(0)->Position2().y, -0.1f);
    EXPECT_LT(P(2)->Position2().y, -0.1f);
    EXPECT_GT(P(1)->Position2().y, 0.1f) << "seat 1 falls upward";
    EXPECT_GT(P(3)->Position2().y, 0.1f) << "seat 3 falls upward";
    // A press kicks from rest: the same climb however fast the rocket fell.
    for (int seat : {0, 1}) f.H().Down(seat, f.ScreenOf(kForm, "BgImage/PlayerBtns/Btn" + std::to_string(seat + 1)));
    // Seats 0 and 1 go down and up in the same frames, so gravity has worked on both kicks equally
    // long and the two speeds can be compared directly.
    f.Step(1);
    for (int seat : {0, 1}) f.H().Up(seat, f.ScreenOf(kForm, "BgImage/PlayerBtns/Btn" + std::to_string(seat + 1)));
    f.Step(1);
    const float up = P(0)->Body()->Velocity().y;
    const float down = P(1)->Body()->Velocity().y;
    // The kick starts at 6, and gravity has already taken a little off by the time it is read,
    // hence a range and not an exact value.
    EXPECT_GT(up, 4.0f);
    EXPECT_LE(up, R::kJumpForce);
    EXPECT_NEAR(down, -up, 0.01f) << "the same kick against the other gravity";
    // Into an edge one after another.
    Crash(2);
    f.Step(3);
    ASSERT_TRUE(P(2)->IsDead());
    EXPECT_FALSE(P(2)->ShipShown());
    EXPECT_FALSE(P(2)->Body()->Simulated());
    // The button is pressed for a rocket that has already exploded; waking its body would bring it
    // back into the match.
    Press(f, 2);
    f.Step(2);
    EXPECT_FALSE(P(2)->Body()->Simulated()) << "a dead rocket does not jump";
    Crash(1);
    // Hover keeps seats 0 and 3 in the air while seat 1, let go by Crash, runs into the edge.
    Hover(f, 3);
    ASSERT_TRUE(P(1)->IsDead());
    // Seats 0 and 3 are both still flying, so there is no winner yet.
    ASSERT_FALSE(f.IsOpen(kEnd));
    Crash(0);
    Hover(f, 3);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_EQ(Winner(f), 3);
    // The crashes came as 2, 1, 0; reversed behind the survivor, that reads 3, 0, 1, 2.
    EXPECT_EQ(mgr.Outs().FinishingOrder(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_FALSE(mgr.Scene()->Scrolling()) << "the background stops with the match";
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RocketEscapeGameTest, PipesEveryTwoSecondsSinglesFirstAPipeBlowsARocketUpAndPipesFreezeAtTheEnd) {
    GameFrameFixture f(42);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Seats 2 and 3 are the computer's: out of the way at once.
    Crash(2);
    Crash(3);
    // Stops six frames short of the 2 s mark; the twelve frames after the check carry it six past.
    // The first pipe must therefore appear within a tenth of a second of its time.
    Hover(f, 60 * 2 - 6);
    EXPECT_EQ(mgr.PipesCount(), 0);
    Hover(f, 12);
    EXPECT_EQ(mgr.PipesCount(), 1) << "the first pipe 2 s after the start";
    EXPECT_TRUE(mgr.LastPipeType() == R::Top || mgr.LastPipeType() == R::Bottom);
    // Each round of 120 frames is one pipe interval, so the count must rise by exactly one and
    // stays about six frames clear of the next creation.
    for (int n = 2; n <= 7; ++n) {
        Hover(f, 120, 0.0f);
        ASSERT_EQ(mgr.PipesCount(), n);
        ASSERT_FALSE(P(0)->IsDead()) << "singles leave the middle free";
        if (n <= 6) {
            EXPECT_TRUE(mgr.LastPipeType() == R::Top || mgr.LastPipeType() == R::Bottom) << n;
        }
    }
    EXPECT_EQ(mgr.LastPipeType(), R::WidePair) << "the seventh pipe is the first pair";
    // Seat 1 into the edge: seat 0 is the last rocket flying.
    EXPECT_GE(mgr.LivePipes(), 2);
    Crash(1);
    // Plain steps are enough: seat 0 starts from the middle and can't fall to an edge in three
    // frames.
    f.Step(3);
    ASSERT_TRUE(P(1)->IsDead());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_EQ(Winner(f), 0);
    const int pipes = mgr.LivePipes();
    // The pointer is checked before its x is read. Pipe and count are taken once the end form is
    // open, as the values to hold from then on.
    ASSERT_NE(mgr.Pipe(0), nullptr);
    const float x = mgr.Pipe(0)->X();
    // Three seconds is longer than the 2 s between pipes and would carry a moving pipe 12 units,
    // so a schedule or a movement still running would show.
    f.H().Seconds(3.0f);
    EXPECT_EQ(mgr.LivePipes(), pipes) << "no new pipe once the match has ended";
    EXPECT_EQ(mgr.Pipe(0)->X(), x) << "pipes freeze where they are";
}

TEST_F(RocketEscapeGameTest, ARocketFlyingIntoAPipeExplodes) {
    GameFrameFixture f(43);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Just past 2 s: the first pipe exists but is still near the right end.
    Hover(f, 60 * 2 + 6);
    ASSERT_EQ(mgr.PipesCount(), 1);
    // The pipe at x = 12 - 4t; seat 3 waits in its way (high for a top pipe, low for a bottom one).
    const float y = mgr.LastPipeType() == R::Top ? 3.0f : -3.0f;
    // At most five seconds, in which the pipe travels 20 units, from x = 12 to -8. The loop ends
    // early with the explosion.
    for (int i = 0; i < 60 * 5 && !P(3)->IsDead(); ++i) {
        P(3)->Place({R::kSpawn[3].x, y});
        P(3)->Body()->SetVelocity({0.0f, 0.0f});
        // Seat 3 is passed as the exception, since Hover would otherwise pull it back to y = 0 and
        // out of the pipe's way. The same call also steps the frame.
        Hover(f, 1, 0.0f, 3);
    }
    EXPECT_TRUE(P(3)->IsDead());
    // Seat 0 hovered in the middle, which a single pipe leaves free, so only the rocket in the way
    // may explode.
    EXPECT_FALSE(P(0)->IsDead());
    // The explosion shows before the match is left.
    Hover(f, 10);
}

TEST_F(RocketEscapeGameTest, TheLastTwoInOneStepGiveTheLowerSeatTheWin) {
    GameFrameFixture f(44);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    Crash(0);
    Hover(f, 3);
    Crash(1);
    Hover(f, 3);
    ASSERT_FALSE(f.IsOpen(kEnd));
    // Both crash with no step in between, seat 3 being sent first, and seat 2 still wins: the
    // lower seat decides, not the order of the calls.
    Crash(3);
    Crash(2);
    // All four seats have been let go by now, so this only steps three frames.
    Hover(f, 3);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_TRUE(P(2)->IsDead() && P(3)->IsDead());
    EXPECT_EQ(Winner(f), 2);
}

TEST_F(RocketEscapeGameTest, OnePersonOutShowsTheFinishButtonWhileTheComputersFlyOn) {
    GameFrameFixture f(45);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // ROBOT has one person, in seat 0. The other three fly themselves, and Hover would leave them
    // alone.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Form(f)->Button(seat)->gameObject().ActiveSelf(), seat == 0);
        EXPECT_EQ(P(seat)->IsAi(), seat != 0);
    }
    Crash(0);
    f.Step(3);
    ASSERT_TRUE(P(0)->IsDead());
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    ASSERT_FALSE(f.IsOpen(kEnd));
    // The finish button is shown but not tapped, so the match has to end by the computers' own
    // crashes, within two minutes of play.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 120)) << "the computers fly to the end";
    EXPECT_NE(Winner(f), 0);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RocketEscapeGameTest, APartyOfThreeFliesThreeRocketsAndRanksThem) {
    GameFrameFixture f(46);
    // Set before the match is entered, so that it runs as a party mini-match with three people and
    // no computer in the fourth seat.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE, 3));
    // Also passes over seat 3, which has no rocket, through Hover's null check.
    Hover(f, 2);
    EXPECT_EQ(mgr.PlayerDatas().size(), 3u);
    EXPECT_EQ(P(3), nullptr);
    EXPECT_FALSE(Form(f)->Button(3)->gameObject().ActiveSelf());
    Crash(0);
    Hover(f, 3);
    Crash(2);
    Hover(f, 3);
    // The party has an end form of its own; kEnd is not the one to wait for.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    // Seat 0 crashed first and seat 2 next, so the ranking is the survivor 1, then 2, then 0.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 2, 0})) << "best first";
}

TEST_F(RocketEscapeGameTest, ComputerRocketsFlyAWholeMatchAndAFrameMidMatchIsWritten) {
    GameFrameFixture f(47);
    testsupport::LogCapture log;
    // Must come before Start, so that the four people's seats are flown by the computer; nobody
    // calls Hover in this test.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // No pipe has come near yet: the computers keep off both edges, tap after tap.
    f.H().Seconds(4.0f);
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(P(seat)->IsDead()) << seat;
    // By about 8 s several pipes have come in at 2 s intervals, and the first has had the six
    // seconds it needs to cross, so the picture is taken in the thick of the match.
    f.H().Seconds(4.0f);
    EXPECT_FALSE(f.SavePng("rocketescape_mid_match").empty());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 120));
    // The winner differs with the play; it only has to be a seat that was not counted out.
    EXPECT_TRUE(mgr.Outs().InPlay(Winner(f)));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RocketEscapeGameTest, PauseHoldsTheRocketsAgainStartsAfreshAndExitClosesTheForm) {
    GameFrameFixture f(48);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // 130 frames take the match just past the first pipe, so there is one whose movement the pause
    // can stop.
    Hover(f, 60 * 2 + 10);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Seat 2 is a computer in this mode. Hover doesn't hold it, so only the pause can keep it
    // still.
    const V at = P(2)->Position2();
    ASSERT_NE(mgr.Pipe(0), nullptr);
    const float x = mgr.Pipe(0)->X();
    const int count = mgr.PipesCount();
    // Longer than the 2 s between pipes: a pipe clock still running during the pause would have
    // added one.
    f.H().Seconds(2.5f);
    EXPECT_EQ(P(2)->Position2(), at);
    EXPECT_EQ(mgr.Pipe(0)->X(), x) << "no pipe moves during the pause";
    EXPECT_EQ(mgr.PipesCount(), count) << "and none comes";
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(0.5f);
    EXPECT_NE(mgr.Pipe(0)->X(), x);
    Crash(0);
    ASSERT_TRUE(f.StepUntil([&] { return P(0)->IsDead(); }, 30));
    // Its explosion has loaded before Again hides the match.
    f.Step(5);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Reset is the Again step. The checks below expect the rockets and pipes to be gone three
    // frames later.
    main->GetGame(kType)->Reset();
    f.Step(3);
    EXPECT_EQ(P(0), nullptr) << "no rocket until the countdown ends again";
    EXPECT_EQ(mgr.LivePipes(), 0);
    // The count has to go back to 0 and not just the pipes, because it picks the pipe type;
    // carried over, it would bring the pairs too early in the new match.
    EXPECT_EQ(mgr.PipesCount(), 0);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Scene() != nullptr; }, 10));
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return P(3) != nullptr; }, 10));
    EXPECT_FALSE(P(0)->IsDead());
    // An exploded rocket hides its ship, and seat 0 had exploded, so the new rocket must show it
    // again.
    EXPECT_TRUE(P(0)->ShipShown());
    EXPECT_TRUE(Form(f)->Button(0)->gameObject().ActiveSelf());
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    // Shutdown is the Exit step: the form closes and the manager, which lives on, reports no
    // running game.
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

}  // namespace
}  // namespace QV::Main::testing
