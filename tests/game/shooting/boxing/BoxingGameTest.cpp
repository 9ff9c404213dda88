// The boxing ring through the frame: a punch on the stick's release knocks the other boxer back, a boxer
// punched out of the ring falls, the last one in wins, two out in one step are ruled together, the finish
// button with one person, a party of two, computer matches to the end form, pause, Again, Exit and a PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"
#include "game/shooting/boxing/BoxingPlayerEntity_Russian.h"
#include "game/shooting/boxing/BoxingRules.h"
#include "game/shooting/boxing/QVBoxingGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Plays boxing matches through the game's own procedure, forms and manager, stepping frames until
// an expected state appears or a step limit runs out. Each test builds a frame fixture, brings the
// match past its countdown, then places boxers, works the sticks or puts boxers out directly, and
// reads the result from the end form or the manager. The manager is a singleton that outlives the
// fixtures. Seats count from 0 while player ids and stick names count from 1, so seat 0 is
// Player1.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Boxing);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::BOXING;
using R = BoxingRules;

class BoxingGameTest : public ::testing::Test {
protected:
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();

    QVBoxingGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVBoxingGameForm_Russian>(kForm);
    }
    // Null for a seat without a boxer: before the countdown ends, after a reset, or beyond the
    // seats of a small party. Look the boxer up each time, since a reset replaces it.
    BoxingPlayerEntity_Russian* B(int seat) { return mgr.Boxer(seat); }
    // Enters the game, announces the start, waits for the form, skips the countdown and waits for
    // the boxers, in that order. It returns false instead of asserting, because fatal assertions
    // need a void function; callers wrap it in ASSERT_TRUE. The last argument is the number of
    // boxers expected, so 2 waits for seat 1.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode, false)) {
            ADD_FAILURE() << "enter";
            return false;
        }
        f.H().Seconds(0.5f);
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::STARTGAME,
                             static_cast<int>(mode));
        if (!f.StepUntil([&] { return f.IsOpen(kForm); }, 30)) {
            ADD_FAILURE() << "form";
            return false;
        }
        if (!f.SkipCountdown()) {
            ADD_FAILURE() << "countdown";
            return false;
        }
        return f.StepUntil([&] { return B(seats - 1) != nullptr; }, 30);
    }
    engine::Vector2 StickAt(GameFrameFixture& f, int seat) {
        return f.ScreenOf(kForm, "PlayerJoySticks/JoyStickFLW" + std::to_string(seat + 1));
    }
    // Puts two boxers face to face on the x axis, seat a on the left facing right.
    void FaceOff(GameFrameFixture& f, int a, int b, float x = 0.0f) {
        // The two stand 1.2 apart around x: with x at 2.3 they are at 1.7 and 2.9.
        B(a)->Place({x - 0.6f, 0.0f}, -90.0f);
        B(b)->Place({x + 0.6f, 0.0f}, 90.0f);
        f.Step();
    }
    // A tap of the seat's stick: down and up without a move.
    void TapStick(GameFrameFixture& f, int seat) {
        const engine::Vector2 at = StickAt(f, seat);
        f.H().Down(seat, at);
        // A step between down and up keeps the press and the release in separate frames, so the
        // stick sees both.
        f.Step();
        f.H().Up(seat, at);
        f.Step();
    }
    // Gives the text for a failure message; the check for an empty list is needed because front()
    // on one is undefined.
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(BoxingGameTest, APunchOnReleaseKnocksTheOtherBack) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Seats 2 and 3 stand aside.
    B(2)->Place({-1.5f, -2.0f}, 0.0f);
    B(3)->Place({1.5f, 2.0f}, 0.0f);
    FaceOff(f, 0, 1);
    const float before = B(1)->Position2().x;
    // Held, the stick never punches.
    const engine::Vector2 at = StickAt(f, 0);
    f.H().Down(0, at);
    f.Step(20);
    EXPECT_FALSE(B(1)->IsHiting());
    EXPECT_FALSE(B(0)->Busy());
    f.H().Up(0, at);
    // The flag belongs to the boxer who was struck, not to the one punching, and it clears once
    // the knock-back is over.
    ASSERT_TRUE(f.StepUntil([&] { return B(1)->IsHiting(); }, 30));
    f.Step(20);
    EXPECT_FALSE(B(1)->IsHiting());
    // Starting from x = 0.6, the struck boxer should end near 2.4; the positive sign also proves
    // the direction, away from seat 0.
    EXPECT_NEAR(B(1)->Position2().x - before, R::kPunchedForce, 0.25f) << "knocked back 1.8 along the punch";
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BoxingGameTest, AReleaseInAFrameWithoutAStepStillPunches) {
    GameFrameFixture f(22);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    B(2)->Place({-1.5f, -2.0f}, 0.0f);
    B(3)->Place({1.5f, 2.0f}, 0.0f);
    FaceOff(f, 0, 1);
    const engine::Vector2 at = StickAt(f, 0);
    f.H().Down(0, at);
    // Lets the stick register as held before time stops.
    f.Step(5);
    // A fast display runs frames without a fixed step; the release falls in one of them.
    engine::Time::SetTimeScale(0.0f);
    f.H().Up(0, at);
    f.Step(2);
    // The time scale is global, so it must be restored here; at zero no fixed step would come to
    // carry out the remembered release.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(f.StepUntil([&] { return B(1)->IsHiting(); }, 30)) << "the punch came with the next step";
    f.Step(60);  // the hit's effect plays out
}

TEST_F(BoxingGameTest, PunchedOutOfTheRingFallsAndTheLastInWins) {
    GameFrameFixture f(22);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 4));
    // The computer seats are already out.
    for (int seat : {2, 3}) B(seat)->Dead({0.0f, 0.0f});
    f.Step(2);
    EXPECT_FALSE(f.IsOpen(kEnd));
    // Seat 1 at the ropes, seat 0 punches it out.
    FaceOff(f, 0, 1, 2.3f);
    TapStick(f, 0);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_FALSE(mgr.HaveStartGame());
    // The order is best first and holds seats, so the winner Player1 appears as 0.
    EXPECT_EQ(mgr.Outs().FinishingOrder().front(), 0);
}

TEST_F(BoxingGameTest, TheLastTwoOutInOneStepAreRuledTogether) {
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "seat 0 handled first" : "seat 1 handled first");
        GameFrameFixture f(31);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        for (int seat : {2, 3}) B(seat)->Dead({0.0f, 0.0f});
        // Settles the first two outs in a step of their own, so only the last two are ruled
        // together.
        f.Step(2);
        B(lowerFirst ? 0 : 1)->Dead({0.0f, 0.0f});
        // No step runs between these two calls. The winner must be seat 0 for both orders, so the
        // result cannot depend on which boxer was handled first.
        B(lowerFirst ? 1 : 0)->Dead({0.0f, 0.0f});
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
        EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    }
}

TEST_F(BoxingGameTest, WithOnePersonTheFinishButtonComesWhenItsBoxerIsOutAndCrownsABoxerInPlay) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_FALSE(Form(f)->Stick(1)->gameObject().ActiveSelf()) << "computer seats have no stick";
    B(2)->Dead({0.0f, 0.0f});
    f.Step(2);
    // Losing a computer boxer does not bring the button; only the person's own seat does.
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    B(0)->Dead({0.0f, 0.0f});
    f.Step(3);
    ASSERT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(f.IsOpen(kEnd)) << "the computer boxers fight on";
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    const PlayerId winner = f.EndWinner();
    // Seats 0 and 2 are out, which leaves seats 1 and 3. Either may win, since the two fight on
    // until the tap.
    EXPECT_TRUE(winner == PlayerId::Player2 || winner == PlayerId::Player4) << static_cast<int>(winner);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BoxingGameTest, APartyOfTwoFieldsTwoBoxersAndRanksThem) {
    GameFrameFixture f(9);
    // Must be installed before the start, which fields its boxers from this answer.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 2;
        v.HumanPlayerNum = 2;
        v.PlayWithBot = false;
        return v;
    });
    // Waits for seat 1 only; the default of four would wait for a seat 3 that never comes and
    // fail.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 2));
    f.Step(2);
    EXPECT_EQ(mgr.PlayerDatas().size(), 2u);
    EXPECT_EQ(B(2), nullptr);
    EXPECT_EQ(B(3), nullptr);
    B(1)->Dead({0.0f, 0.0f});
    // A party match ends in a form of its own, so waiting for the usual end form would time out.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{0, 1}))
        << "best first";
}

TEST_F(BoxingGameTest, ComputerBoxersPlayAWholeMatch) {
    GameFrameFixture f(40);
    testsupport::LogCapture log;
    // Hands the people's seats to the computer too, so that a four-person match plays with no
    // touches.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // A limit of three minutes at 60 steps a second, so a match that never ends fails instead of
    // hanging.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 180));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_TRUE(mgr.Outs().InPlay(winner));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BoxingGameTest, PauseHoldsTheBoxersAndAgainAndExitWork) {
    GameFrameFixture f(8);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(2.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    std::vector<engine::Vector2> at;
    // A boxer may already be out and gone after two seconds of play, so an empty seat gets a
    // placeholder that the comparison skips.
    for (int seat = 0; seat < 4; ++seat) at.push_back(B(seat) ? B(seat)->Position2() : engine::Vector2{});
    f.H().Seconds(1.0f);
    for (int seat = 0; seat < 4; ++seat) {
        if (B(seat)) {
            // Exact equality is meant: a paused boxer may not drift at all.
            EXPECT_EQ(B(seat)->Position2(), at[static_cast<size_t>(seat)]);
        }
    }
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    // Puts a boxer out before the reset, so that finding all four seats in play afterwards proves
    // the old outs were cleared.
    B(3)->Dead({0.0f, 0.0f});
    f.Step(2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(3);
    EXPECT_EQ(B(0), nullptr) << "the boxers come back when the countdown ends";
    // This time the countdown runs in full, hence the limit of ten seconds.
    ASSERT_TRUE(f.StepUntil([&] { return B(3) != nullptr; }, 60 * 10));
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(mgr.Outs().InPlay(seat));
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    // Shutting down must empty the singleton's list, or the next match would start with this one's
    // players.
    EXPECT_TRUE(mgr.PlayerDatas().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BoxingGameTest, MidMatchFrameAsPng) {
    GameFrameFixture f(13);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(2.5f);
    // Checks only that a file name came back, not what the picture shows.
    EXPECT_FALSE(f.SavePng("boxing_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
