// Ice ball through the frame: a scripted match to three on the end form, the serve a second after a goal on
// the scorer's half, the pads steering the mallets, computer mallets to the end, pause and continue, Again
// and Exit mid-match, and a PNG.
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/RectTransformUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/iceball/IceBallEntities_Russian.h"
#include "game/racing/iceball/IceBallGameMgr_Russian.h"
#include "game/racing/iceball/QVGameIceBallForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::GameIceBall);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::ICEBALL;
using R = IceBallRules;

// The manager is a singleton that outlives each test, while the frame fixture is built anew inside
// each one. Tests read results through the manager and write to its rules directly to set up a
// position.
class IceBallGame : public ::testing::Test {
protected:
    IceBallGameMgr_Russian& mgr = IceBallGameMgr_Russian::Instance();

    QVGameIceBallForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVGameIceBallForm_Russian>(kForm); }
    // Enters the game, waits for the form, the puck and seat 1's mallet, then skips the countdown
    // and waits for play. It returns false at the first stage that fails, so callers must assert
    // it before they touch the puck.
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Puck() != nullptr && mgr.Mallet(1) != nullptr; }, 40))
            return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 5);
    }
    // The puck sent from the centre into the goal of the seat that does not score.
    void Shoot(int scorer) {
        R::Puck& p = mgr.MutableRules().MutablePuck();
        p.pos = {0.0f, 0.0f};
        // Seat 0 scores at negative x and seat 1 at positive x, so the sign sends the puck into
        // the other seat's goal.
        p.velocity = {scorer == 0 ? -15.0f : 15.0f, 0.0f};
        // After a goal the puck is held, so without this a shot taken before the serve would not
        // move.
        p.frozen = false;
        // Both mallets go to y 2.5, clear of the puck's path along y 0, so neither can block the
        // shot.
        mgr.MutableRules().MutableMallet(0).pos = {5.0f, 2.5f};
        mgr.MutableRules().MutableMallet(1).pos = {-5.0f, 2.5f};
    }
    // Lets tests give finger positions in field units. It needs the main camera, so call it after
    // Start.
    static engine::Vector2 Pixel(engine::Vector2 world) {
        return engine::RectTransformUtility::WorldToScreenPoint(GameEntryBase::MainCamera(), {world.x, world.y, 0.0f});
    }
};

TEST_F(IceBallGame, AScriptedMatchEndsAtThreeOnTheEndFormAndServesOnTheScorersHalf) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    Shoot(1);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.RedScore() == 1; }, 60));
    EXPECT_TRUE(mgr.Rules().GetPuck().frozen);
    EXPECT_TRUE(mgr.ServePending());
    // The manager already has the goal; the form gets two frames to show it.
    f.Step(2);
    EXPECT_EQ(Form(f)->RedScoreText()->GetText(), "1");
    // With the two frames before it, this comes to about 0.83 s, still short of the one-second
    // serve. The next 0.3 s carries it past.
    f.H().Seconds(0.8f);
    EXPECT_TRUE(mgr.Rules().GetPuck().frozen) << "frozen for a second";
    f.H().Seconds(0.3f);
    EXPECT_FALSE(mgr.Rules().GetPuck().frozen);
    // Exact equality works although the serve came a little earlier: a served puck rests on its
    // spot until something hits it.
    EXPECT_EQ(mgr.Rules().GetPuck().pos, R::kServe[1]) << "on the scorer's half";
    EXPECT_EQ(mgr.Rules().MalletOf(0).pos, R::kHome[0]);
    for (int goal = 1; goal <= 3; ++goal) {
        Shoot(0);
        ASSERT_TRUE(f.StepUntil([&] { return mgr.BlueScore() == goal; }, 60)) << goal;
        // Leaves time for the serve, without which play is off and the next shot would not count.
        // The third goal ends the match, so there is no serve to wait for.
        if (goal < 3) f.H().Seconds(1.2f);
    }
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_EQ(Form(f)->BlueScoreText()->GetText(), "3");
    // Nothing serves behind the end form and no second end opens.
    f.H().Seconds(2.0f);
    // Two seconds is twice the serve delay, so a serve still waiting would have freed the puck by
    // now.
    EXPECT_TRUE(mgr.Rules().GetPuck().frozen);
    // Shoot unfreezes the puck and sends it at a goal after the end. Red must stay at 1, from the
    // first goal of the test.
    Shoot(1);
    f.Step(60);
    EXPECT_EQ(mgr.RedScore(), 1);
    EXPECT_EQ(f.OpenCount(kEnd), 1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(IceBallGame, EachPadSteersItsOwnMalletAndALiftedFingerStopsIt) {
    GameFrameFixture f(22);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Blue's finger on the right half, red's on the left, at once.
    f.H().Down(0, Pixel({3.0f, 1.5f}));
    f.H().Down(1, Pixel({-2.0f, -1.0f}));
    // Half a second is enough for both mallets to arrive. The margin of 0.1 allows for the trip
    // from field to pixel and back.
    f.Step(30);
    EXPECT_NEAR(mgr.Rules().MalletOf(0).pos.x, 3.0f, 0.1f);
    EXPECT_NEAR(mgr.Rules().MalletOf(0).pos.y, 1.5f, 0.1f);
    EXPECT_NEAR(mgr.Rules().MalletOf(1).pos.x, -2.0f, 0.1f);
    // A drag past the centre stops the mallet on its half's edge.
    f.H().Move(1, Pixel({-0.1f, -1.0f}));
    f.H().Move(0, Pixel({4.0f, -2.0f}));
    f.Step(30);
    // The finger is at -0.1 but seat 1 may go no nearer the centre than -1. The edge does not come
    // from a pixel, so the margin can be much tighter.
    EXPECT_NEAR(mgr.Rules().MalletOf(1).pos.x, -1.0f, 1e-3f);
    EXPECT_NEAR(mgr.Rules().MalletOf(0).pos.y, -2.0f, 0.1f);
    f.H().Up(0, Pixel({4.0f, -2.0f}));
    f.Step(2);
    // Lifting a finger clears both target and velocity, so the mallet stops dead. The other finger
    // is still down, and its mallet must keep its target.
    EXPECT_EQ(mgr.Rules().MalletOf(0).velocity, engine::Vector2{});
    EXPECT_FALSE(mgr.Rules().MalletOf(0).target.has_value());
    EXPECT_TRUE(mgr.Rules().MalletOf(1).target.has_value());
    f.H().Up(1, Pixel({-0.1f, -1.0f}));
}

TEST_F(IceBallGame, OneHitEffectAtATimeAndTheNextAfterItHasGone) {
    GameFrameFixture f(26);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Counts are compared with this starting value, so effects shown before the corner shot don't
    // matter.
    const int before = mgr.EffectsShown();
    // Into the top right corner: two walls struck at once.
    R::Puck& p = mgr.MutableRules().MutablePuck();
    p.pos = {5.7f, 2.7f};
    p.velocity = {10.0f, 10.0f};
    f.Step(3);
    // Only one effect is added for two walls, because a hit while one is showing adds none.
    EXPECT_EQ(mgr.EffectsShown(), before + 1);
    EXPECT_TRUE(mgr.IsEffecting());
    f.H().Seconds(0.4f);
    EXPECT_FALSE(mgr.IsEffecting()) << "gone after 0.3 s";
    R::Puck& q = mgr.MutableRules().MutablePuck();
    q.pos = {-5.7f, -2.7f};
    q.velocity = {-10.0f, -10.0f};
    // Moves seat 1's mallet to the upper side, away from the lower left corner, so the next effect
    // comes from the walls and not from the mallet.
    mgr.MutableRules().MutableMallet(1).pos = {-3.0f, 2.5f};
    f.Step(3);
    EXPECT_EQ(mgr.EffectsShown(), before + 2);
}

TEST_F(IceBallGame, ComputerMalletsPlayAWholeMatchToTheEndForm) {
    for (QVPlayerType mode : {QVPlayerType::ROBOT, QVPlayerType::PLAYER}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // A new fixture for each mode gives the second match a fresh frame and its own seed.
        GameFrameFixture f(30 + static_cast<int>(mode));
        testsupport::LogCapture log;
        // Set before the match is entered, so that computers drive the mallets in PLAYER mode too,
        // where no finger touches the screen.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, mode));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 300));
        // Seats count from 0 and player ids from 1, so a win for seat 0 is Player1.
        EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Rules().Winner() + 1));
        EXPECT_EQ(mgr.Rules().Goals(mgr.Rules().Winner()), R::kGoalsToWin);
        EXPECT_GT(mgr.EffectsShown(), 0);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(IceBallGame, PauseHoldsThePuckAndContinueResumesIt) {
    GameFrameFixture f(23);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    Shoot(0);
    // Shoot is used for its set-up only. This slower, slanted velocity replaces the shot, so no
    // goal stops play during the test.
    mgr.MutableRules().MutablePuck().velocity = {-3.0f, 2.0f};
    f.Step(5);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Read once the pause form is open, since steps may still run while it opens. The count must
    // then stay exactly equal for a second in which play would have added sixty.
    const int steps = mgr.Rules().Steps();
    f.H().Seconds(1.0f);
    EXPECT_EQ(mgr.Rules().Steps(), steps);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(0.5f);
    // Half a second holds about thirty steps; asking for more than ten leaves time for the pause
    // form to close.
    EXPECT_GT(mgr.Rules().Steps(), steps + 10);
}

TEST_F(IceBallGame, AgainRestartsInPlaceAndExitMidMatchStopsTheMatchAndItsMusic) {
    GameFrameFixture f(24);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    Shoot(1);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.RedScore() == 1; }, 60));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // The reset comes straight after the goal, while the serve is still waiting. A serve that
    // lived on would move the puck in the new match.
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Puck() != nullptr && mgr.Mallet(0) != nullptr; }, 30));
    EXPECT_EQ(mgr.RedScore(), 0);
    EXPECT_EQ(mgr.Rules().Goals(1), 0);
    EXPECT_FALSE(mgr.ServePending()) << "the old serve died with the match";
    f.Step(2);
    EXPECT_EQ(Form(f)->RedScoreText()->GetText(), "0");
    // The countdown runs in full this time, so the limit is ten seconds of frames.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    EXPECT_TRUE(mgr.Rules().Playing());
    // The flag has to be true here, or finding it false after the shutdown would prove nothing.
    ASSERT_TRUE(GameRuningTimeData_Russian::Instance().IsGameRunning);
    // Exit in the middle of play: the match stops, so the next one has its music again.
    main->GetGame(kType)->Shutdown();
    // Gives the shutdown a few frames to close the form and drop the puck before both are checked.
    f.Step(3);
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_FALSE(GameRuningTimeData_Russian::Instance().IsGameRunning) << "the music stopped with the match";
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_EQ(mgr.Puck(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(IceBallGame, MidMatchFrameAsPng) {
    GameFrameFixture f(25);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    f.H().Seconds(4.0f);
    // Checks only that a picture was saved, not what it shows.
    EXPECT_FALSE(f.SavePng("iceball_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
