// Ice-disk push-out through the frame: no character before the countdown's end, the spin and the dash along
// the facing at the press, a rock that stops one knock, falls off the ice and the last one on it, the last
// two falling in one step, the finish button with one person and never with three, the computers' aim once
// the people are out, a party of three, computer matches, pause, Again, Exit and a mid-match PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/pushall/PushAllGameMgr_Russian.h"
#include "game/arcade/pushall/PushAllGroundEntity_Russian.h"
#include "game/arcade/pushall/PushAllPlayerEntity_Russian.h"
#include "game/arcade/pushall/QVPushAllGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The form ids are turned into ints once here because the fixture's calls (IsOpen, FormLogic,
// ScreenOf, TapChild) are given them in that form in every test below.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::PushAll);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::PUSHALL;
using R = PushAllRules;
using V = engine::Vector2;

// Seats count from 0 but the button nodes count from 1, so seat 0 maps to
// "BgImage/PlayerBtns/Btn1" and seat 3 to "BgImage/PlayerBtns/Btn4".
std::string BtnPath(int seat) {
    return "BgImage/PlayerBtns/Btn" + std::to_string(seat + 1);
}

// Shared helpers around the manager singleton. Each test builds its own GameFrameFixture and
// passes it in, so the helpers keep no match state of their own; Start has to succeed before
// ClearRocks, Drop, Down or Up can be used, since they dereference the disk, a character or a form
// node.
class PushAllGameTest : public ::testing::Test {
protected:
    // A reference to the one shared instance, so the same manager serves each test in the binary.
    // What a test sees of a match comes from entering the game, not from a newly built manager.
    PushAllGameMgr_Russian& mgr = PushAllGameMgr_Russian::Instance();

    // Autoplay is a static switch that outlives the test that sets it. Clearing it here also
    // covers a test that left early through an ASSERT; left on, it would hand the people's seats
    // of later tests to the computer.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    // Asks the manager anew on each call. The result is null before the countdown ends, after a
    // reset and for a seat the match does not field, so check it before use and don't keep the
    // pointer across a reset.
    PushAllPlayerEntity_Russian* P(int seat) { return mgr.Player(seat); }
    QVPushAllGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVPushAllGameForm_Russian>(kForm); }
    // Goes from an idle frame to a running match: enter, wait for the form and the disk, skip the
    // countdown, wait for the characters. Only the last seat's character is waited for, so a party
    // of three must pass seats = 3; with the default 4 the wait for P(3) would run out and Start
    // would return false.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Ground() != nullptr; }, 30)) return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame() && P(seats - 1) != nullptr; }, 10);
    }
    // Every rock broken, so nothing but the characters takes a knock.
    void ClearRocks() {
        for (int i = 0; i < R::kRocks; ++i) mgr.Ground()->Rock(i)->Break();
    }
    // Off the ice, well past the edge (a little apart per seat).
    void Drop(int seat) { P(seat)->Place({6.0f, -3.0f + static_cast<float>(seat)}); }
    // The seat goes in as the first argument of both Down and Up, so a press and its release must
    // name the same seat. The tests step at least one frame after either call before they read its
    // effect.
    void Down(GameFrameFixture& f, int seat) { f.H().Down(seat, f.ScreenOf(kForm, BtnPath(seat))); }
    void Up(GameFrameFixture& f, int seat) { f.H().Up(seat, f.ScreenOf(kForm, BtnPath(seat))); }
    // EndWinner counts from 1, so an end form showing 1 means seat 0.
    int Winner(GameFrameFixture& f) { return static_cast<int>(f.EndWinner()) - 1; }
    // Text for the failure message. The empty check keeps front() off an empty list, which would
    // be undefined behaviour.
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

// Smallest angle between two headings, from 0 to 180, whatever number of full turns either has
// gathered. 350 against 10 gives 340 and then 360 - 340 = 20; 725 against 5 gives 720, which fmod
// brings to 0.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

TEST_F(PushAllGameTest, ScriptedMatchSpinsDashesAlongTheFacingAndCrownsTheLastOneOnTheIce) {
    GameFrameFixture f(31);
    // Starts before the game is entered, so the check on log.errors at the end covers the whole
    // match, countdown included.
    testsupport::LogCapture log;
    // Entered by hand instead of through Start, which would skip past the countdown state checked
    // next.
    ASSERT_TRUE(f.EnterGame(kType, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Ground() != nullptr; }, 30));
    // The countdown: the disk with all its rocks, no character and no button.
    EXPECT_EQ(P(0), nullptr);
    EXPECT_EQ(mgr.Ground()->RocksStanding(), R::kRocks);
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(Form(f)->Button(seat)->gameObject().ActiveSelf());
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return P(3) != nullptr; }, 10));
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(Form(f)->Button(seat)->gameObject().ActiveSelf());
        EXPECT_EQ(P(seat)->Position2(), R::kSpawn[static_cast<size_t>(seat)]);
    }
    // 210 degrees a second, counter-clockwise at first.
    const float before = P(0)->Rotation();
    // One second of spin is 210 degrees. The tolerance of 4 leaves room for about one frame, as
    // 210 / 60 = 3.5.
    f.H().Seconds(1.0f);
    EXPECT_LT(AngleGap(P(0)->Rotation(), before + 210.0f), 4.0f);
    EXPECT_EQ(P(0)->Position2(), R::kSpawn[0]) << "spinning in place";
    ClearRocks();
    // Seat 0 presses: it dashes along its facing at the press, the next spin turns the other way.
    Down(f, 0);
    f.Step(1);
    // Angle and run direction are both read right after the frame that took the press and before
    // the next one, so the later checks compare against the moment of the press.
    const float pressedAt = P(0)->Rotation();
    const V dir = P(0)->RunDirection();
    f.Step(1);
    EXPECT_FALSE(P(0)->IsRotate());
    EXPECT_EQ(P(0)->NowSpeed(), R::kMaxSpeed);
    // The sense flips with the press itself, while the character still dashes; the turn in the new
    // sense only shows after the release.
    EXPECT_EQ(P(0)->Sense(), -1.0f);
    // Between unit vectors a distance of 0.06 is about 3.4 degrees, slightly less than one frame
    // of spin, so a direction taken a few frames early or late would fail.
    EXPECT_LT(engine::Vector2::Distance(dir, R::Facing(pressedAt)), 0.06f);
    const V from = P(0)->Position2();
    f.H().Seconds(0.25f);
    const V moved = P(0)->Position2() - from;
    // An ASSERT, because the next line normalizes this vector and a displacement near zero has no
    // meaningful direction.
    ASSERT_GT(moved.Magnitude(), 0.05f);
    // The sum is the dot product of two directions; above 0.95 means they lie within about 18
    // degrees of each other.
    EXPECT_GT(moved.Normalized().x * dir.x + moved.Normalized().y * dir.y, 0.95f) << "along the facing at the press";
    EXPECT_EQ(P(0)->Rotation(), pressedAt) << "no spin while the button is held";
    Up(f, 0);
    // Two frames let the release take hold before the reference angle is read. Half a second then
    // turns 210 / 2 = 105 degrees, subtracted below because the sense is now clockwise.
    f.Step(2);
    const float released = P(0)->Rotation();
    f.H().Seconds(0.5f);
    EXPECT_LT(AngleGap(P(0)->Rotation(), released - 105.0f), 4.0f) << "clockwise now";
    // Off the ice one by one.
    Drop(1);
    f.Step(3);
    EXPECT_TRUE(P(1)->IsDead());
    f.H().Seconds(0.2f);
    EXPECT_EQ(P(1)->transform().LocalScale().x, 0.0f) << "shrunk to nothing as it falls";
    Drop(2);
    f.Step(3);
    // Seats 0 and 3 are still on the ice, so the match has to go on.
    ASSERT_FALSE(f.IsOpen(kEnd));
    Drop(3);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_EQ(Winner(f), 0);
    // The order is the falls reversed with the survivor in front: 1, 2, 3 fell in that order,
    // which gives 0, 3, 2, 1.
    EXPECT_EQ(mgr.Outs().FinishingOrder(), (std::vector<int>{0, 3, 2, 1}));
    // Twelve frames are 0.2 s at 60 a second, the same time seat 1 was given to shrink.
    f.Step(12);
    EXPECT_EQ(P(3)->transform().LocalScale().x, 0.0f) << "the last fall shrinks away under the end form too";
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf()) << "four people: never the finish button";
    // After the end nobody falls any more.
    Drop(0);
    f.Step(3);
    // Passes both when the character is gone after the end and when it is there but not dead; the
    // null check must come first.
    EXPECT_FALSE(P(0) != nullptr && P(0)->IsDead());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(PushAllGameTest, ARockStopsOneKnockAndTheNextCharacterPassesWhereItStood) {
    GameFrameFixture f(32);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    RockCtrl_Russian* rock = mgr.Ground()->Rock(0);  // at (1, 0)
    ASSERT_NE(rock, nullptr);
    // Placed 0.9 to the right of the rock and thrown left at 4 a second. Even centre to centre
    // that takes under a quarter of a second, well inside the 30 frames allowed.
    P(0)->Place({1.9f, 0.0f});
    P(0)->Body()->SetVelocity({-4.0f, 0.0f});
    ASSERT_TRUE(f.StepUntil([&] { return rock->Broken(); }, 30));
    f.Step(1);
    EXPECT_GT(P(0)->Body()->Velocity().x, 0.0f) << "knocked back off the rock";
    EXPECT_EQ(mgr.Ground()->RocksStanding(), R::kRocks - 1);
    // Seat 0 is moved off the line y = 0, so that seat 3's run can't be stopped by hitting it
    // where the rock used to be.
    P(0)->Place({0.0f, -2.5f});
    P(3)->Place({1.9f, 0.0f});
    P(3)->Body()->SetVelocity({-4.0f, 0.0f});
    // At 4 a second, 0.45 s covers up to 1.8 units, from x = 1.9 to about 0.1, which is enough to
    // cross x = 1. A velocity that is still negative then shows nothing turned it round.
    f.H().Seconds(0.45f);
    EXPECT_LT(P(3)->Body()->Velocity().x, 0.0f) << "no knock";
    EXPECT_LT(P(3)->Position2().x, 1.0f) << "through where the rock stood";
}

TEST_F(PushAllGameTest, TwoCharactersCollidingAreKnockedApart) {
    GameFrameFixture f(33);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Without rocks, a change of direction can only come from the two characters meeting.
    ClearRocks();
    // One unit apart on the same line and closing at 3 + 3 = 6 a second, the centres would meet
    // after 1/6 s, before the 0.2 s below are over. Each velocity must then have changed its sign.
    P(0)->Place({-0.5f, -2.0f});
    P(2)->Place({0.5f, -2.0f});
    P(0)->Body()->SetVelocity({3.0f, 0.0f});
    P(2)->Body()->SetVelocity({-3.0f, 0.0f});
    f.H().Seconds(0.2f);
    EXPECT_LT(P(0)->Body()->Velocity().x, 0.0f);
    EXPECT_GT(P(2)->Body()->Velocity().x, 0.0f);
}

TEST_F(PushAllGameTest, TheLastTwoFallingInOneStepCrownNeitherByOrderAndTheLowerSeatWins) {
    GameFrameFixture f(34);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    Drop(0);
    f.Step(3);
    Drop(3);
    f.Step(3);
    ASSERT_FALSE(f.IsOpen(kEnd));
    // No frame is stepped between the two drops, so both falls are found in the same step. Seat 2
    // is placed first and seat 1 still wins, so the order of the calls does not decide it.
    Drop(2);
    Drop(1);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    // Both must be dead: had one still been standing, the win would follow from the ordinary
    // last-one rule and the tie would go untested.
    EXPECT_TRUE(P(1)->IsDead() && P(2)->IsDead());
    EXPECT_EQ(Winner(f), 1);
}

TEST_F(PushAllGameTest, OnePersonOutShowsTheFinishButtonThreePeopleNever) {
    struct Row {
        QVPlayerType mode;
        bool finish;
    };
    for (const Row& r : {Row{QVPlayerType::ROBOT, true}, Row{QVPlayerType::PLAYERTHREE, false}}) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        // Built inside the loop, so each row plays in its own frame, torn down before the next row
        // enters the game.
        GameFrameFixture f(35);
        testsupport::LogCapture log;
        ASSERT_TRUE(Start(f, r.mode));
        // The mode's numeric value serves as the number of people. ROBOT gives 1: seat 0 has a
        // button and seats 1 to 3 are computers. PLAYERTHREE gives 3 and leaves only seat 3 to the
        // computer.
        const int people = static_cast<int>(r.mode);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(Form(f)->Button(seat)->gameObject().ActiveSelf(), seat < people);
            EXPECT_EQ(P(seat)->IsAi(), seat >= people);
        }
        for (int seat = 0; seat < people; ++seat) Drop(seat);
        f.Step(3);
        // The button depends on how many people play, not only on their being out: IsPlayerDead is
        // true in both rows, yet only the one-person row shows it.
        EXPECT_EQ(Form(f)->FinGameButton()->gameObject().ActiveSelf(), r.finish);
        EXPECT_TRUE(mgr.IsPlayerDead());
        // With three people out, seat 3 alone is left and the match is already decided, so the
        // checks on finishing by hand apply to the first row only.
        if (!r.finish) continue;
        ASSERT_FALSE(f.IsOpen(kEnd)) << "the computers play on";
        ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
        EXPECT_GE(Winner(f), people) << "the finish button crowns a computer still on the ice";
        EXPECT_TRUE(log.errors.empty()) << FirstError(log);
    }
}

TEST_F(PushAllGameTest, TheComputersAimUntilEveryPersonSeatHasFallen) {
    GameFrameFixture f(36);
    // PLAYER seats two people, 0 and 1, with computers in 2 and 3, so it takes two falls for the
    // people to be out.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    EXPECT_FALSE(mgr.IsPlayerDead());
    Drop(0);
    f.Step(3);
    EXPECT_FALSE(mgr.IsPlayerDead()) << "seat 1 is a person still on the ice";
    Drop(1);
    f.Step(3);
    EXPECT_TRUE(mgr.IsPlayerDead());
    // Two people get the finish button as well once both are out; seats 2 and 3 are still playing.
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
}

TEST_F(PushAllGameTest, APartyOfThreeFieldsThreeCharactersAndRanksThem) {
    GameFrameFixture f(37);
    // Installed before Start, so the match is entered as a party mini-match of three people with
    // no computer filling the fourth seat.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    // The last argument makes Start wait for seat 2, the highest one fielded here; P(3) stays null
    // for the whole match.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE, 3));
    f.Step(2);
    // The party pause's Home clears the running game's started flag: this one's.
    EXPECT_EQ(ZQGameMgrBase_Russian::Running(), &mgr);
    EXPECT_EQ(mgr.PlayerDatas().size(), 3u);
    EXPECT_EQ(P(3), nullptr);
    EXPECT_FALSE(Form(f)->Button(3)->gameObject().ActiveSelf());
    Drop(2);
    f.Step(3);
    Drop(0);
    // A party match ends in its own form, so waiting for kEnd, as the other tests do, would not
    // work here.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    // Seat 2 fell first and seat 0 second, which leaves seat 1 as the winner and ranks them 1, 0,
    // 2.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0, 2})) << "best first";
}

TEST_F(PushAllGameTest, ComputerSeatsPlayAWholeMatchAndAFrameMidMatchIsWritten) {
    GameFrameFixture f(38);
    testsupport::LogCapture log;
    // Switched on before Start, so that the seats of a four-person match are played by the
    // computer from its first frame.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(3.5f);
    EXPECT_FALSE(f.SavePng("pushall_mid_match").empty());
    // The limit is two minutes of play at 60 frames a second. StepUntil stops as soon as the form
    // opens, so the full length is only spent when the match never ends.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 120));
    // Which seat wins is left open; the check is only that the winner is not among those counted
    // out.
    EXPECT_TRUE(mgr.Outs().InPlay(Winner(f)));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(PushAllGameTest, PauseHoldsTheSpinAgainGivesAFreshDiskAndExitClosesTheForm) {
    GameFrameFixture f(39);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Long enough for the computers to have made their first dash, which comes after 1.71 s, so
    // the pause has to stop movement as well as spin.
    f.H().Seconds(2.5f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float angle = P(0)->Rotation();
    // Seat 1 is a computer in this mode and moves without a press, which makes its position a real
    // test of the pause.
    const V at = P(1)->Position2();
    f.H().Seconds(1.5f);
    EXPECT_EQ(P(0)->Rotation(), angle);
    EXPECT_EQ(P(1)->Position2(), at);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(0.5f);
    // Half a second turns about 105 degrees, far from a full turn, so a running spin can't land on
    // the old angle by chance.
    EXPECT_NE(P(0)->Rotation(), angle);
    // A broken rock and a fallen person mark the old match; both must be gone after Again, which
    // shows that the disk and the characters are new and not carried over.
    mgr.Ground()->Rock(3)->Break();
    Drop(0);
    f.Step(3);
    ASSERT_TRUE(P(0)->IsDead());
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Reset stands for Again: the form stays, while the disk, the characters and the countdown
    // start over.
    main->GetGame(kType)->Reset();
    f.Step(3);
    EXPECT_EQ(P(0), nullptr) << "no character until the countdown ends again";
    // The new disk arrives some frames after the reset, so it is waited for before its rocks are
    // counted.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Ground() != nullptr; }, 10));
    EXPECT_EQ(mgr.Ground()->RocksStanding(), R::kRocks);
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return P(3) != nullptr; }, 10));
    EXPECT_FALSE(P(0)->IsDead());
    EXPECT_TRUE(Form(f)->Button(0)->gameObject().ActiveSelf());
    // Seat 0 was the only person and had fallen, which is when the finish button shows; the new
    // match must start with it hidden.
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    // Shutdown stands for Exit. The manager outlives the match, so it can still be asked whether a
    // game is running.
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

}  // namespace
}  // namespace QV::Main::testing
