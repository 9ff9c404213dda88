// Football through the frame: taking, carrying (the ball rolling) and kicking with the kick's cool-down, steals
// and bumps, goals with the kick-off sequence, five goals to the end form with the winning team, the clock's end
// with a score and level, four computer players to the end, a party of three whose fourth seat plays for its
// team, pause, Again during the pauses, Exit, a dragged stick and a mid-match PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/Constant.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/MatchEnd.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/racing/freefootball/FreeFootballBallEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"
#include "game/racing/freefootball/FreeFootballPlayerEntity_Russian.h"
#include "game/racing/freefootball/FreeFootballSceneEntities_Russian.h"
#include "game/racing/freefootball/QVFreeFootballGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Plays team matches through a simulated frame loop, mixing real input such as taps and drags with
// direct placement of players and ball. A test enters the game, skips the countdown and usually
// waits out the ball's first kick-off before it acts. Goals are made by shooting a free ball at a
// door, which sets off the pause, the reset to kick-off places and the next start, or the end
// after the fifth goal. Scores, clock and possession come from the shared manager and its
// entities, and the outcome from the recorded match result.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::FreeFootball);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::FREEFOOTBALL;
using R = FreeFootballRules;

class FreeFootballGame : public ::testing::Test {
protected:
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();

    // Autoplay is shared by the whole process, so a test that turned it on would otherwise hand
    // the people's seats to the computer in the tests after it.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    FreeFootballPlayerEntity_Russian* P(int seat) { return mgr.Player(seat); }
    FreeFootballBallEntity_Russian* Ball() { return mgr.Ball(); }
    QVFreeFootballGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVFreeFootballGameForm_Russian>(kForm);
    }
    // Waits for the last seat and the ball, since the helpers below go through all four players
    // and the ball without checking for null.
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && P(3) != nullptr && Ball() != nullptr; }, 30)) return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 10);
    }
    // Nobody holds the ball; it is free at the point with the velocity.
    void FreeBall(engine::Vector2 at, engine::Vector2 v) {
        // A holder has to let go first, or the ball would be shown free while a player still
        // counts as carrying it.
        for (int seat = 0; seat < 4; ++seat)
            if (P(seat)->HoldsBall()) P(seat)->LostBall();
        mgr.ShowBall(at);
        // The velocity is set last, so the test's value stands whatever showing the ball did to
        // its motion.
        Ball()->Body()->SetVelocity(v);
    }
    // Sends the free ball into a goal: side 1 (left, blue scores) or 2 (right, red scores).
    void ShootInto(GameFrameFixture& f, int side) {
        const float x = side == 1 ? -5.7f : 5.7f;
        // Out of the way of everybody.
        for (int seat = 0; seat < 4; ++seat) P(seat)->Place({0.0f, seat < 2 ? 3.0f - seat : -3.0f + seat - 2.0f});
        // Both doors are shot at with the height of the top door, so only the sign of x and of the
        // speed differs. At 6 units a second the ball has up to 2 units to travel in the 20
        // frames.
        FreeBall({x, R::kTopDoor.y}, {side == 1 ? -6.0f : 6.0f, 0.0f});
        f.Step(20);
    }
    // The ball at a player's feet in front of it: taken on contact.
    void GiveBall(GameFrameFixture& f, int seat) {
        FreeFootballPlayerEntity_Russian* p = P(seat);
        FreeBall(p->Position2() + p->Up() * 0.74f, p->Up() * -1.0f);
        ASSERT_TRUE(f.StepUntil([&] { return p->HoldsBall(); }, 20));
    }
    // Dereferences the last recorded result without a check, so call it only after a match has
    // ended.
    const MatchResult& Result() { return *MatchEnd::Last(); }
};

TEST_F(FreeFootballGame, FiveGoalsEndTheMatchASecondLaterWithTheWinningTeam) {
    GameFrameFixture f(31);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(Form(f)->Joystick(seat)->Interactable()) << "four people: every stick is live";
        EXPECT_FALSE(P(seat)->IsRobot());
    }
    EXPECT_EQ(Form(f)->CountDownText()->GetText(), "90");
    // Wait out the kick-off sequence of the first ball.
    f.H().Seconds(1.1f);
    // Only four goals run in the loop, because the fifth leads to the end of the match instead of
    // another kick-off.
    for (int goal = 1; goal <= 4; ++goal) {
        ShootInto(f, 1);
        ASSERT_EQ(mgr.BlueScore(), goal);
        EXPECT_TRUE(mgr.HaveInDoor());
        EXPECT_FALSE(mgr.CanInteractive()) << "the kick-off pause";
        EXPECT_EQ(mgr.GoalEffectsShown(), 1);
        EXPECT_NEAR(Ball()->Body()->Drag(), R::kGoalDrag, 1e-4f) << "the ball slows in the net";
        // A second goal before the kick-off counts nothing.
        Ball()->MoveTo({5.7f, 0.17f});
        Ball()->Body()->SetVelocity({6.0f, 0.0f});
        f.Step(20);
        EXPECT_EQ(mgr.RedScore(), 0);
        // Two seconds outlast the kick-off pause but not the ball's own reset, so play is open
        // again while the ball is still shrinking to its normal size.
        f.H().Seconds(2.0f);
        EXPECT_TRUE(mgr.CanInteractive());
        EXPECT_FALSE(mgr.HaveInDoor());
        EXPECT_TRUE(Ball()->Resetting()) << "the ball shrinks in at the centre";
        EXPECT_NEAR(Ball()->Position2().x, 0.0f, 0.05f);
        EXPECT_GT(Ball()->Look(), 1.05f);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_NEAR(P(seat)->Position2().x, R::kKickOff[seat].x, 0.05f);
            EXPECT_NEAR(P(seat)->Facing(), R::kFacing[seat], 1e-3f);
        }
        f.H().Seconds(1.1f);
        EXPECT_FALSE(Ball()->Resetting());
        // After the reset the picture must be fully opaque again, or the next rounds would be
        // played with a faded ball.
        EXPECT_NEAR(Ball()->Picture()->GetColor().a, 1.0f, 1e-3f);
    }
    // The form gets two frames to copy the scores into its texts.
    f.Step(2);
    EXPECT_EQ(Form(f)->BlueScoreText()->GetText(), "4");
    EXPECT_EQ(Form(f)->RedScoreText()->GetText(), "0");
    ShootInto(f, 1);
    EXPECT_EQ(mgr.BlueScore(), 5);
    EXPECT_TRUE(mgr.CanInteractive()) << "play runs on for the second before the end";
    EXPECT_FALSE(f.IsOpen(kEnd));
    // The end comes one second after the goal; 70 frames are a little more than that second.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 70));
    EXPECT_EQ(Result().winnerTeam, R::kBlue);
    // Blue is made up of seats 0 and 3, red of seats 1 and 2.
    EXPECT_EQ(Result().winnerSeats, (std::vector<int>{0, 3}));
    EXPECT_EQ(mgr.EndsAsked(), 1);
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(Form(f)->Joystick(seat)->Interactable());
    // Runs on well past the end, so a second request or another end form would show up.
    f.H().Seconds(3.0f);
    EXPECT_EQ(f.OpenCount(kEnd), 1) << "the game ends once";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(FreeFootballGame, TakeCarryKickAndTheKicksCoolDown) {
    GameFrameFixture f(32);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(1.1f);
    FreeFootballPlayerEntity_Russian* p = P(0);
    GiveBall(f, 0);
    EXPECT_TRUE(Ball()->BeHeldIn());
    EXPECT_FALSE(Ball()->Free());
    EXPECT_FALSE(Ball()->Picture()->Enabled()) << "the real ball hides";
    EXPECT_TRUE(p->FakeBallShown());
    // Carried: the stick moves the player and the ball with it.
    mgr.Inputs().Press(0);
    mgr.Inputs().SetStick(0, {-1.0f, 0.0f});
    f.H().Seconds(0.5f);
    EXPECT_TRUE(p->HoldsBall());
    // Angles turn counter-clockwise from up, so 0 faces up and 90 faces left.
    EXPECT_NEAR(p->Facing(), 90.0f, 1.0f) << "turned to face left";
    // The carried ball rolls at half the carrier's speed.
    const engine::AnimationClipState* roll = p->BallRoll();
    engine::Transform* picture = p->transform().Find("Ball/Sprite");
    ASSERT_TRUE(roll != nullptr && picture != nullptr);
    EXPECT_TRUE(roll->IsPlaying());
    // Sets a known velocity for one frame, so the roll is compared with a body that is clearly
    // moving and not with two values near zero.
    p->Body()->SetVelocity({-3.0f, 0.0f});
    f.Step();
    const float speed = p->Body()->Velocity().Magnitude();
    EXPECT_GT(speed, 1.0f);
    EXPECT_NEAR(roll->Speed(), speed * R::kBallRollPace, 0.05f);
    const float turned = picture->LocalEulerAngles().z;
    f.Step(6);
    EXPECT_GT(std::fabs(picture->LocalEulerAngles().z - turned), 1.0f) << "the ball turns as it is carried";
    // Letting go kicks it along the facing.
    mgr.Inputs().SetStick(0, {0.0f, 0.0f});
    const engine::Vector2 carried = p->FakeBallPosition();
    mgr.Inputs().Release(0);
    f.Step(2);
    EXPECT_FALSE(p->HoldsBall());
    EXPECT_FALSE(p->FakeBallShown());
    EXPECT_TRUE(Ball()->Free());
    EXPECT_FALSE(Ball()->BeHeldIn());
    EXPECT_LT(Ball()->Velocity().x, -5.0f) << "kicked to the left";
    EXPECT_LT(Ball()->Position2().x, carried.x);
    EXPECT_GT(p->HeldBallCD(), 0.0f);
    // The growth is only in the look value; the transform stays at scale 1, so a fast ball does
    // not collide as a bigger one.
    EXPECT_GT(Ball()->Look(), 1.2f) << "a fast ball grows";
    EXPECT_FLOAT_EQ(Ball()->transform().LocalScale().x, 1.0f) << "its collider keeps its size";
    // Within its cool-down the kicker cannot take the ball back.
    Ball()->MoveTo(p->Position2() + p->Up() * 0.74f);
    Ball()->Body()->SetVelocity({0.0f, 0.0f});
    f.Step(3);
    EXPECT_FALSE(p->HoldsBall());
    // Releasing without the ball changes nothing.
    mgr.Inputs().Release(1);
    f.Step(2);
    EXPECT_TRUE(Ball()->Free());
    // Let go while play waits (the kick-off pause): the ball comes back where it was carried, unkicked.
    ShootInto(f, 1);
    ASSERT_FALSE(mgr.CanInteractive());
    f.H().Seconds(0.3f);
    // Handed over by a direct call, because play is stopped and this part is about letting go, not
    // about taking.
    P(1)->HeldBall({0.0f, 0.0f});
    ASSERT_TRUE(P(1)->HoldsBall());
    mgr.Inputs().Press(1);
    f.Step();
    mgr.Inputs().Release(1);
    f.Step(2);
    EXPECT_FALSE(P(1)->HoldsBall());
    EXPECT_TRUE(Ball()->Free());
    EXPECT_NEAR(Ball()->Position2().x, P(1)->FakeBallPosition().x, 0.05f);
    EXPECT_LT(std::fabs(Ball()->Velocity().x), 0.5f) << "no kick while play waits";
    // No kick happened, so the seat may take the ball again as soon as play resumes.
    EXPECT_EQ(P(1)->HeldBallCD(), 0.0f) << "and no cool-down";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(FreeFootballGame, RunningIntoTheCarriedBallStealsItAndTheLoserCoolsDown) {
    GameFrameFixture f(33);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(1.1f);
    P(0)->Place({0.0f, 0.0f});
    // Seat 1 starts far off, so it cannot touch the ball before seat 0 has it.
    P(1)->Place({-3.0f, 3.0f});
    GiveBall(f, 0);
    // Seat 1 runs into seat 0's carried ball (in front of seat 0, to the left).
    const engine::Vector2 ball = P(0)->FakeBallPosition();
    // Places seat 1 on the line from seat 0 through its ball, 0.9 of that distance beyond the
    // ball, so it meets the ball and not the carrier's body.
    P(1)->Place(ball + (ball - P(0)->Position2()) * 0.9f);
    ASSERT_TRUE(f.StepUntil([&] { return P(1)->HoldsBall(); }, 10));
    EXPECT_FALSE(P(0)->HoldsBall());
    // The steal may take up to 10 frames, about 0.17 s, and 0.5 less that is still above 0.3.
    EXPECT_GT(P(0)->HeldBallCD(), 0.3f) << "half a second after losing it";
    EXPECT_FALSE(Ball()->BeHeldIn()) << "a steal leaves the ball marked not held";
    // Two flags tell the cases apart: a ball in normal possession is held and not free, while a
    // stolen one is neither.
    EXPECT_FALSE(Ball()->Free()) << "but still hidden";
    // Seat 0 runs straight into the stealer's ball: its cool-down stops a steal back.
    P(0)->Place(P(1)->FakeBallPosition() + P(1)->Up() * 0.6f);
    f.Step(4);
    EXPECT_TRUE(P(1)->HoldsBall());
    // Two bodies bump apart.
    P(2)->Place({3.0f, -3.0f});
    // The two stand 0.75 apart, close enough to touch, so the one on the right is pushed right and
    // the other left.
    P(3)->Place({3.75f, -3.0f});
    f.Step(2);
    EXPECT_GT(P(3)->Body()->Velocity().x, 0.5f);
    EXPECT_LT(P(2)->Body()->Velocity().x, -0.5f);
}

TEST_F(FreeFootballGame, TheClockEndsLevelWithEverySeatAndAheadWithTheTeam) {
    {
        // The inner scope destroys this fixture before the next one is built, so the two matches
        // do not overlap.
        GameFrameFixture f(34);
        testsupport::LogCapture log;
        ASSERT_TRUE(Start(f, QVPlayerType::TWOPLAYERVS));
        for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Form(f)->Joystick(seat)->Interactable());
        f.H().Seconds(1.5f);
        // The clock rounds up: after 1.5 s there are 88.5 s left and it shows 89.
        EXPECT_EQ(Form(f)->CountDownText()->GetText(), "89");
        // Brings the total to 89.5 s, half a second before the end, when the form must still be
        // closed.
        f.H().Seconds(88.0f);
        EXPECT_FALSE(f.IsOpen(kEnd));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 90));
        EXPECT_EQ(Form(f)->CountDownText()->GetText(), "0");
        // A level score has no winning team, so the optional is empty and the seats alone carry
        // the result.
        EXPECT_FALSE(Result().winnerTeam);
        EXPECT_EQ(Result().winnerSeats, (std::vector<int>{0, 1, 2, 3})) << "a level score lists every seat";
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
    GameFrameFixture f(35);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    f.H().Seconds(1.1f);
    ShootInto(f, 2);
    ASSERT_EQ(mgr.RedScore(), 1);
    // Pausing stops the clock and the kick-off delay.
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float left = mgr.Rules().Clock().TimeLeft();
    // Three seconds are longer than the kick-off pause, so a delay that ignored the pause menu
    // would have run out by now.
    f.H().Seconds(3.0f);
    EXPECT_FLOAT_EQ(mgr.Rules().Clock().TimeLeft(), left);
    EXPECT_TRUE(mgr.HaveInDoor()) << "no kick-off during the pause";
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.HaveInDoor(); }, 200));
    // The computers play on; nobody scores while the seats stand in their corners.
    for (int seat = 0; seat < 4; ++seat) P(seat)->Place({seat < 2 ? -5.0f : 5.0f, seat % 2 ? 3.5f : -3.5f});
    Ball()->MoveTo({0.0f, 3.6f});
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd) || mgr.Rules().Clock().TimeLeft() < 0.5f; }, 60 * 92));
    // Computer seats may still score after this setup, so the result is checked only when red is
    // ahead at the end.
    if (mgr.BlueScore() < mgr.RedScore()) {
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60));
        EXPECT_EQ(Result().winnerTeam, R::kRed);
        EXPECT_EQ(Result().winnerSeats, (std::vector<int>{1, 2}));
    }
}

TEST_F(FreeFootballGame, FourComputerPlayersPlayAWholeMatch) {
    for (uint32_t seed : {41u, 42u}) {
        GameFrameFixture f(seed);
        testsupport::LogCapture log;
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(P(seat)->IsRobot());
        // 95 s allow for the full 90 s clock and a little more; five goals may end the match
        // earlier.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 95));
        EXPECT_GT(mgr.BlueScore() + mgr.RedScore(), 0) << "computer players score";
        const std::optional<int> leader = mgr.Rules().Leader();
        // Both sides are optional, so a level match compares empty with empty and passes too.
        EXPECT_EQ(Result().winnerTeam, leader);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(FreeFootballGame, OnePersonAgainstComputersHasOneLiveStickAndComputerSeatsDecide) {
    GameFrameFixture f(36);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_TRUE(Form(f)->Joystick(0)->Interactable());
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_FALSE(Form(f)->Joystick(seat)->Interactable());
        EXPECT_TRUE(P(seat)->IsRobot());
    }
    // Computer seats are built as a different entity type than people's seats, so a null here
    // would mean the seat got the wrong kind of player.
    auto* bot = dynamic_cast<FreeFootballAIEntity_Russian*>(P(3));
    ASSERT_NE(bot, nullptr);
    EXPECT_FLOAT_EQ(bot->TargetDoor().x, R::kTopDoor.x) << "a blue computer attacks the left goal";
    f.H().Seconds(1.0f);
    EXPECT_NE(bot->State(), FootballAIState::Shoot);
    // A computer that gets the ball near its goal, facing it, shoots.
    P(0)->Place({4.0f, 3.5f});
    bot->Place({-3.0f, 0.2f});
    // Turns the computer to 90 degrees, facing the left goal, so it has a clear shot without
    // having to turn first.
    bot->ResetTransform({-3.0f, 0.2f}, 90.0f);
    f.H().Seconds(0.6f);
    // The red computers far off in the other half.
    P(1)->Place({6.0f, 3.0f});
    P(2)->Place({6.0f, -3.0f});
    GiveBall(f, 3);
    ASSERT_TRUE(f.StepUntil([&] { return !bot->HoldsBall(); }, 120));
    // A free ball shows that it was kicked; after a steal the holder would have lost it as well,
    // but the ball would stay hidden.
    EXPECT_TRUE(Ball()->Free());
    EXPECT_LT(Ball()->Velocity().x, 0.0f) << "shot toward the left goal";
}

TEST_F(FreeFootballGame, APartyOfThreeFieldsTheFourthSeatAsAComputerOfItsTeam) {
    GameFrameFixture f(37);
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE));
    // Unlike a match of single players, this one needs two full teams, so a party of three still
    // gets a fourth player.
    ASSERT_NE(P(3), nullptr) << "all four seats play";
    EXPECT_TRUE(P(3)->IsRobot());
    EXPECT_TRUE(mgr.Roster().ComputerSeat(3));
    f.H().Seconds(1.1f);
    for (int goal = 0; goal < 5; ++goal) {
        ShootInto(f, 1);
        // Long enough for the kick-off pause and the ball's reset, so the next shot counts as a
        // new goal.
        f.H().Seconds(3.2f);
    }
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 120));
    EXPECT_EQ(Result().winnerSeats, (std::vector<int>{0, 3})) << "the fourth seat wins with its team";
}

TEST_F(FreeFootballGame, AgainDuringTheKickOffPauseAndTheLastSecondStartsCleanAndExitLeaves) {
    GameFrameFixture f(38);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    f.H().Seconds(1.1f);
    ShootInto(f, 2);
    ASSERT_TRUE(mgr.HaveInDoor());
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Resets in the middle of the kick-off pause, so a delayed kick-off left over from the old
    // match would disturb the new one.
    main->GetGame(kType)->Reset();
    f.Step(2);
    EXPECT_EQ(mgr.RedScore(), 0);
    EXPECT_EQ(Form(f)->RedScoreText()->GetText(), "0");
    EXPECT_EQ(Form(f)->CountDownText()->GetText(), "90");
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    for (int seat = 0; seat < 4; ++seat) EXPECT_NEAR(P(seat)->Position2().x, R::kKickOff[seat].x, 0.05f);
    f.H().Seconds(1.1f);
    EXPECT_TRUE(mgr.CanInteractive());
    // Five goals, then Again within the second before the end: no end form of the old match.
    for (int goal = 0; goal < 5; ++goal) {
        ShootInto(f, 2);
        // No wait after the fifth goal: the reset has to fall inside the one second before the end
        // is asked for.
        if (goal < 4) f.H().Seconds(3.2f);
    }
    ASSERT_EQ(mgr.RedScore(), 5);
    main->GetGame(kType)->Reset();
    // Twice the delay of the old end, so a call that survived the reset would have opened the form
    // by now.
    f.H().Seconds(2.0f);
    EXPECT_FALSE(f.IsOpen(kEnd)) << "the pending end died with the match";
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(FreeFootballGame, ADraggedStickSteersItsPlayerAndAFrameMidMatchIsWritten) {
    GameFrameFixture f(39);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(1.1f);
    const engine::Vector2 ring = f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW1/joy");
    const engine::Vector2 before = P(0)->Position2();
    f.H().Down(0, ring);
    f.Step();
    // The finger stays down at the new point, so the stick keeps pushing up for the whole 0.6 s
    // that follow.
    f.H().Move(0, ring + engine::Vector2{0.0f, 120.0f});
    f.H().Seconds(0.6f);
    EXPECT_GT(P(0)->Position2().y, before.y + 0.5f) << "dragged up, it runs up";
    EXPECT_NEAR(P(0)->Facing(), 0.0f, 2.0f);
    // Puts a moving ball in view so the saved frame shows play in progress.
    Ball()->MoveTo({-1.5f, 0.5f});
    Ball()->Body()->SetVelocity({-4.0f, 2.0f});
    f.Step(6);
    f.SavePng("freefootball_mid_match");
    f.H().Up(0, ring + engine::Vector2{0.0f, 120.0f});
    f.Step(2);
    EXPECT_EQ(mgr.Inputs().Of(0).stick.y, 0.0f) << "released, the stick is centred";
}

}  // namespace
}  // namespace QV::Main::testing
