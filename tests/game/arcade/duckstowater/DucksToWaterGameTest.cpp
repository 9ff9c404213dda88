// The duck stampede through the frame: the spawn schedule, a duck pushing a player into the water with one
// splash, knock-backs between players, the computer's walk and sidestep, the last two falling in one step,
// the finish button, computer matches, a party of two, pause, Again, Exit and a mid-match PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/arcade/duckstowater/DucksToWaterPlayerEntity_Russian.h"
#include "game/arcade/duckstowater/QVDucksToWaterGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::DucksToWater);
constexpr QVGameType kType = QVGameType::DUCKSTOWATER;
using R = DucksToWaterRules;

// The tests stage a situation instead of waiting for one: Place puts a player on a spot, SinglesIn
// fixes the lanes of coming ducks, and ParkAllBut clears the bank. Then the frame is stepped and
// the real manager decides. That manager is a singleton shared by the tests, while each
// GameFrameFixture belongs to one test.
class DucksToWaterGame : public ::testing::Test {
protected:
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();

    // The autoplay switch is static and outlives the test's frame. Left on, it would hand the
    // seats to computers in later tests that count on people standing still.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    DucksToWaterPlayerEntity_Russian* P(int seat) { return mgr.Player(seat); }
    QVDucksToWaterGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVDucksToWaterGameForm_Russian>(kForm);
    }
    // Three waits in order: the form with the last seat's player, the countdown, then up to ten
    // steps until the manager reports the start. After a true result play is running and the first
    // duck event is due or done.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && P(seats - 1) != nullptr; }, 30)) return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 10);
    }
    // Every single duck from now on in the given lane (a lane draw, and for big-duck events a "small" draw).
    void SinglesIn(int lane, int events) {
        for (int i = 0; i < events; ++i) {
            // Aims at the middle of the lane's seventh of the range, so rounding cannot tip the
            // draw into a neighbour: lane 0 gives 0.071, lane 6 gives 0.929.
            mgr.Rng().PushScripted((static_cast<float>(lane) + 0.5f) / 7.0f);
            // DucksNum() + i is the number of events already run when this one comes. Past the
            // threshold an event draws twice, lane first and size second, and the pushes must keep
            // that order or later draws shift.
            if (mgr.DucksNum() + i > R::kBigOutDucksNum) mgr.Rng().PushScripted(0.9f);
        }
    }
    // Takes everybody but the listed seats out of the ducks' way: standing at the left, passed through.
    void ParkAllBut(std::initializer_list<int> keep) {
        float x = -7.0f;
        for (int seat = 0; seat < 4; ++seat) {
            // Seats without a player are skipped too, so this also works in a party of two.
            if (std::find(keep.begin(), keep.end(), seat) != keep.end() || P(seat) == nullptr) continue;
            P(seat)->Place({x, 1.5f});
            // Without a collider the ducks run through a parked player, who therefore cannot be
            // pushed into the water and end the match early.
            P(seat)->Collider()->SetEnabled(false);
            x += 1.2f;
        }
    }
    int Count(GameFrameFixture& f, const std::string& message) {
        int n = 0;
        // Counts exact matches only; each comparison adds 0 or 1.
        for (const std::string& m : f.Messages(10002)) n += m == message;
        return n;
    }
};

TEST_F(DucksToWaterGame, SinglesHalfASecondApartThenWavesOfThreeThenOfFive) {
    GameFrameFixture f(31);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ParkAllBut({});
    // The first event runs as play starts.
    EXPECT_EQ(mgr.DucksNum(), 1);
    std::vector<float> times;
    int last = mgr.DucksNum();
    float t = 0.0f;
    // The time limit keeps a stalled schedule from looping forever; the size check below then
    // fails instead.
    while (mgr.DucksNum() < 40 && t < 60.0f) {
        f.Step();
        t += 1.0f / 60.0f;
        if (mgr.DucksNum() != last) {
            times.push_back(t);
            last = mgr.DucksNum();
        }
    }
    ASSERT_GE(times.size(), 38u);
    // The first event was counted before the loop, so times[0] belongs to the second one. The
    // tolerance of 0.03 s is just under two steps of 1/60 s, as a change is seen only after a
    // whole step.
    for (size_t i = 1; i < 21; ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5f, 0.03f) << "single " << i + 1;
    // Starts at 22 because the gap at 21 is the changeover from singles to waves. Wave gaps vary,
    // so they are held to a range and not to one value.
    for (size_t i = 22; i < 38; ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.78f) << "wave " << i + 1;
        EXPECT_LE(times[i] - times[i - 1], 1.03f) << "wave " << i + 1;
    }
    EXPECT_LE(mgr.DuckCreateX(), -10.0f) << "ducks are born two units beyond the left edge";
}

TEST_F(DucksToWaterGame, ADuckPushesAPlayerIntoTheWaterWithOneSplash) {
    GameFrameFixture f(32);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ParkAllBut({0});
    // Seat 0 stands in lane 0; every single duck runs down that lane.
    SinglesIn(0, 21);
    P(0)->Place({5.8f, R::kDuckPos[0]});
    ASSERT_TRUE(f.StepUntil([&] { return P(0)->IsDead(); }, 60 * 6)) << "pushed past the water's edge";
    EXPECT_GT(P(0)->Position2().x, R::kFallX);
    EXPECT_FALSE(P(0)->Collider()->Enabled()) << "a fallen player leaves no collider behind";
    // A little longer than the half-second shrink, so the scale is read after it has finished.
    f.H().Seconds(0.6f);
    EXPECT_NEAR(P(0)->transform().LocalScale().x, 0.0f, 1e-3f) << "shrunk away in half a second";
    EXPECT_FALSE(f.IsOpen(kEnd)) << "three players are still on the bank";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DucksToWaterGame, PlayersBumpingArePushedApartAndLoseControlBriefly) {
    GameFrameFixture f(33);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Keeps the ducks in the top lane, so that only the two players can knock each other.
    SinglesIn(6, 10);
    // Same height and 0.9 apart, close enough to touch: the push then runs along x, seat 0 to the
    // left and seat 1 to the right.
    P(0)->Place({2.0f, -0.5f});
    P(1)->Place({2.9f, -0.5f});
    f.Step(2);
    EXPECT_FALSE(P(0)->CanPlayerCtrl());
    EXPECT_FALSE(P(1)->CanPlayerCtrl());
    // With the two steps before it this passes the 0.15 s without control.
    f.H().Seconds(0.2f);
    EXPECT_TRUE(P(0)->CanPlayerCtrl()) << "0.15 s later control is back";
    EXPECT_TRUE(P(1)->CanPlayerCtrl());
    EXPECT_LT(P(0)->Position2().x, 2.0f);
    EXPECT_GT(P(1)->Position2().x, 2.9f);
}

TEST_F(DucksToWaterGame, TheComputerWalksLeftStopsAtMinusFiveAndSidestepsWalls) {
    GameFrameFixture f(34);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Ducks only in the top lane, far from the others.
    SinglesIn(6, 21);
    // Seats 1 and 3 are parked so that neither stands in the way of the two computers under test.
    ParkAllBut({0, 2});
    P(0)->Place({1.0f, -0.5f});
    f.H().Seconds(1.0f);
    // From 1.0 at 3.5 units a second it would be near -2.5; being past -1.5 is enough, which
    // allows for a slow start.
    EXPECT_LT(P(0)->Position2().x, 1.0f - 2.5f) << "about 3.5 units a second to the left";
    ASSERT_TRUE(f.StepUntil([&] { return P(0)->Position2().x <= R::kAIStopX; }, 60 * 4));
    f.H().Seconds(1.0f);
    // Had it walked on for that second, it would be near -8.5, so staying right of -5.2 shows that
    // it stopped.
    EXPECT_GT(P(0)->Position2().x, R::kAIStopX - 0.2f) << "it stands at -5";
    // Against the bottom rocks, below the middle, it sidesteps upwards until the contact ends.
    P(2)->Place({2.0f, -2.1f});
    // One step is needed for the contact with the rocks to register before it is read.
    f.Step(1);
    EXPECT_GT(P(2)->TouchCount(), 0);
    EXPECT_FLOAT_EQ(P(2)->Sidestep(), 0.5f);
    ASSERT_TRUE(f.StepUntil([&] { return P(2)->TouchCount() == 0; }, 60));
    EXPECT_GT(P(2)->Position2().y, -1.95f);
    // The sidestep must end with the contact, or the computer would keep drifting upwards.
    EXPECT_FLOAT_EQ(P(2)->Sidestep(), 0.0f);
}

TEST_F(DucksToWaterGame, TheLastTwoFallingInOneStepCrownNeitherAndTheLowerSeatWins) {
    GameFrameFixture f(35);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    SinglesIn(6, 21);
    P(0)->Place({7.6f, -1.0f});
    // Seats 0 and 1 are put past the edge with steps in between, so their falls have a clear order
    // and only seats 2 and 3 share a step.
    f.Step(3);
    P(1)->Place({7.6f, 0.0f});
    f.Step(3);
    ASSERT_TRUE(P(0)->IsDead() && P(1)->IsDead());
    // Two players are left, so the match must still be running.
    ASSERT_FALSE(f.IsOpen(kEnd));
    // Seats 2 and 3 cross the edge in the same step.
    P(2)->Place({7.6f, -1.9f});
    // No step between the two placements: that is what makes both falls land in the same one.
    P(3)->Place({7.6f, 1.6f});
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_TRUE(P(2)->IsDead() && P(3)->IsDead());
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3)
        << "both fell; the lower seat of the step is ranked first";
    // The finishing order lists the best seat first, so its front must agree with the winner on
    // the end form.
    EXPECT_EQ(mgr.Out().FinishingOrder().front(), 2);
    EXPECT_EQ(Count(f, "PLAYERFINISHGAME"), 0) << "four people: never the finish button";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DucksToWaterGame, ThePersonInTheWaterShowsTheFinishButtonOnce) {
    GameFrameFixture f(36);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_TRUE(Form(f)->Joystick(0)->Interactable());
    // In this mode seat 0 is the only person, and the computers' sticks take no input.
    for (int seat = 1; seat < 4; ++seat) EXPECT_FALSE(Form(f)->Joystick(seat)->Interactable());
    SinglesIn(6, 21);
    P(0)->Place({7.6f, -1.0f});
    f.Step(3);
    ASSERT_TRUE(P(0)->IsDead());
    f.Step(2);
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    // A computer player falling later pushes nothing more.
    P(1)->Place({7.6f, 0.5f});
    f.Step(5);
    EXPECT_EQ(Count(f, "PLAYERFINISHGAME"), 1);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 30));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    // Seats 0 and 1 are in the water, so the winner has to be seat 2 or 3. Which of them it is
    // depends on the finish and is left open.
    EXPECT_TRUE(winner == 2 || winner == 3) << "a seat still on the bank, never one in the water: " << winner;
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DucksToWaterGame, ComputerPlayersPlayWholeMatchesToTheEndForm) {
    for (uint32_t seed : {41u, 42u}) {
        GameFrameFixture f(seed);
        testsupport::LogCapture log;
        // Set anew for each seed, before Start, so all four seats are played by computers in a
        // four-person mode.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 120));
        const int winner = static_cast<int>(f.EndWinner()) - 1;
        EXPECT_EQ(mgr.Out().FinishingOrder().front(), winner);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(DucksToWaterGame, APartyOfTwoFieldsTwoPlayersAndTheOtherWins) {
    GameFrameFixture f(37);
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 2;
        v.HumanPlayerNum = 2;
        v.PlayWithBot = false;
        return v;
    });
    // Two seats, so Start waits for P(1); P(3) stays null in this party and would time out.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 2));
    EXPECT_EQ(P(2), nullptr);
    EXPECT_EQ(P(3), nullptr);
    SinglesIn(6, 21);
    // With two players a single fall decides the match: seat 0 wins by staying on the bank.
    P(1)->Place({7.6f, 0.0f});
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 30));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{0, 1}));
}

TEST_F(DucksToWaterGame, PauseFreezesTheDucksAndAgainStartsWithoutOldOnes) {
    GameFrameFixture f(38);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Nobody can be knocked out while parked, so the match is sure to be running when the pause
    // and the reset come.
    ParkAllBut({});
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(UIFormId::PauseForm)); }, 30));
    // Taken after the pause form is open. Singles come half a second apart, so two unpaused
    // seconds would add about four events.
    const int events = mgr.DucksNum();
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.DucksNum(), events) << "no duck comes in a pause";
    ASSERT_TRUE(f.TapChild(static_cast<int>(UIFormId::PauseForm), "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_GT(mgr.DucksNum(), events);
    // Ducks must be on the field before the reset, or finding none afterwards would prove nothing.
    ASSERT_GT(mgr.LiveDucks(), 0);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(2);
    EXPECT_EQ(mgr.LiveDucks(), 0) << "Again clears the old match's ducks";
    EXPECT_EQ(mgr.DucksNum(), 0);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    // ParkAllBut had moved everybody to the left, so standing near the start positions shows that
    // the reset placed the players again.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(P(seat)->IsDead());
        EXPECT_NEAR(P(seat)->Position2().x, R::kPlayerPos[static_cast<size_t>(seat)].x, 0.3f);
    }
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DucksToWaterGame, AStickMovesItsPlayerAndAFrameMidMatchIsWritten) {
    GameFrameFixture f(39);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(4.0f);
    const engine::Vector2 ring = f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW2/joy");
    const engine::Vector2 before = P(1)->Position2();
    f.H().Down(1, ring);
    // A step between press and drag lets the stick take the touch before it moves.
    f.Step();
    f.H().Move(1, ring + engine::Vector2{0.0f, 120.0f});
    // The touch is held here, not released, so the player keeps walking for the whole 0.4 s.
    f.H().Seconds(0.4f);
    EXPECT_GT(P(1)->Position2().y, before.y + 0.5f) << "dragged up the screen, it walks up";
    f.SavePng("duckstowater_mid_match");
    // Released where the drag ended, so no touch stays down when the test closes.
    f.H().Up(1, ring + engine::Vector2{0.0f, 120.0f});
}

}  // namespace
}  // namespace QV::Main::testing
