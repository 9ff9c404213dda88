// The non-stop runner through the frame: a scripted jump over the first gap with a known winner, falls in
// one step, the boards laid and dropped, the starting places from this start's bounds, the finish button,
// computer seats to the end, pause and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/nonstop/NonStopGameMgr_Russian.h"
#include "game/racing/nonstop/NonStopPlayerEntity_Russian.h"
#include "game/racing/nonstop/QVNonStopGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The fixture is asked about forms by int id, so the enum values are cast once here.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::NonStop);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::NONSTOP;
using State = NonStopRules::State;

// Holds what the tests share. They go through Enter, which waits for the form and the first
// runner, or Start, which also skips the countdown and waits until the manager reports the start.
// After that they step frames and read the runners and boards through the manager. X goes straight
// through Runner, so it may be used only once the seat's entity exists.
class NonStopGame : public ::testing::Test {
protected:
    // A reference to the single instance, so after a Reset the same name shows the rebuilt match.
    NonStopGameMgr_Russian& mgr = NonStopGameMgr_Russian::Instance();

    // Null until the seat has both its data and a shown entity, which is why the waits after Enter
    // and Reset poll it.
    NonStopPlayerEntity_Russian* Runner(int seat) {
        NonStopPlayerEntityData_Russian* data = mgr.Player(seat);
        return data != nullptr ? data->Entity() : nullptr;
    }
    // Gives the form and seat 0's entity up to 30 steps to appear. If they don't, the errors
    // logged meanwhile become test failures, so the cause shows up beside the failed wait.
    bool Enter(GameFrameFixture& f, QVPlayerType mode) {
        testsupport::LogCapture log;
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && Runner(0) != nullptr; }, 30)) {
            for (const auto& e : log.errors) ADD_FAILURE() << e;
            return false;
        }
        return true;
    }
    // The order matters: the countdown can be skipped only once the form is up, and the manager
    // reports the start a few steps later.
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        return Enter(f, mode) && f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 5);
    }
    float X(int seat) { return Runner(seat)->transform().Position().x; }
    // Where the first gap's strip lies: the first board is 12 long from MinX - 2.
    float FirstStrip() { return GameRuningTimeData_Russian::Instance().MinX - 2.0f + NonStopRules::StripCentre(12); }
};

TEST_F(NonStopGame, TheOneWhoJumpsTheFirstGapOutlastsTheOthers) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(mgr.Player(seat)->State(), State::Running);
    // Seat 2 presses its button a little before the strip; the others run on.
    ASSERT_TRUE(f.StepUntil([&] { return X(2) > FirstStrip() - 1.6f; }, 60 * 3));
    // Seats count from 0 and the button names from 1, so seat 2 owns BtnPlayer3. The point is
    // looked up just before the press.
    const engine::Vector2 at = f.ScreenOf(kForm, "BgImage/PlayerBtns/BtnPlayer3");
    f.H().Down(2, at);
    // One frame runs between press and release so that the game sees the button held down. At
    // speed 8 the 0.52 s in the air cover 4.16, so a press 1.6 short of the strip's centre lands
    // roughly 2.5 beyond it.
    f.Step();
    f.H().Up(2, at);
    EXPECT_TRUE(Runner(2)->InAir());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 2));
    // PlayerId counts from 1, so seat 2 is Player3.
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
    EXPECT_EQ(mgr.Player(2)->State(), State::Idle) << "the winner stops";
    EXPECT_EQ(mgr.Player(0)->State(), State::Dead);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(NonStopGame, RunnersFallingInOneStepAreRuledTogether) {
    GameFrameFixture f(12);
    // With a party mini match reported here, the result goes to the party end form instead of the
    // usual one. Four people and no bots leave nobody to jump by computer.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 4;
        v.HumanPlayerNum = 4;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Nobody jumps: all four reach the first strip in the same step.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 60 * 3));
    // winnerID is a seat counted from 0, unlike the PlayerId that EndWinner gives.
    EXPECT_EQ(mgr.winnerID, 0) << "none is crowned by another's fall: the lowest seat of the step wins";
    // All four fell together, so the tie is ranked in seat order.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(NonStopGame, BoardsAreLaidAheadAndDroppedBehindWithTheIsland) {
    GameFrameFixture f(13);
    // Autoplay lets the seats jump for themselves; without it the runners would fall at the first
    // gap, before a board could be dropped.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_EQ(mgr.BoardsInPlay(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mgr.Boards[static_cast<size_t>(i)]->boardLength, 12);
    // The first call lays the sixth board and the second is refused. The expectation would also
    // hold if the first call failed, so the count on the next line is what proves that one board
    // was added.
    EXPECT_FALSE(mgr.CreateBoardEntity(-1) && mgr.CreateBoardEntity(-1)) << "six at most";
    EXPECT_EQ(mgr.BoardsInPlay(), 6);
    const float firstX = mgr.Boards.front()->Position().x;
    // The oldest board is at the front, so a changed front position means it was dropped.
    // Positions are compared rather than pointers, because a pooled record can come back for a new
    // board.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Boards.front()->Position().x != firstX || f.IsOpen(kEnd); }, 60 * 20));
    if (f.IsOpen(kEnd)) GTEST_SKIP() << "the match ended before a board was dropped";
    EXPECT_EQ(mgr.BoardsInPlay(), 6) << "a new board for each dropped one";
    for (const auto* board : mgr.Boards) {
        // Skips the opening boards of fixed length. With a gap of 1.8 they lie at firstX, firstX +
        // 13.8 and firstX + 27.6, and the fourth at firstX + 41.4, so the limit of 40 leaves only
        // boards of random length.
        if (board->Position().x <= firstX + 40.0f) continue;
        EXPECT_GE(board->boardLength, 8);
        EXPECT_LE(board->boardLength, 11);
    }
}

TEST_F(NonStopGame, TheStartingPlacesComeFromTheBoundsOfEachStart) {
    GameFrameFixture f(14);
    auto& state = GameRuningTimeData_Russian::Instance();
    ASSERT_TRUE(Enter(f, QVPlayerType::PLAYERFOUR));
    EXPECT_NEAR(X(0), state.MinX - 1.5f, 1e-4f);
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 5));
    // The bound is moved while a match is already running, so places remembered from the first
    // start would miss the new values by 3.
    const float wider = state.MinX - 3.0f;
    state.MinX = wider;
    auto* main = f.CurrentProcedure<ProcedureMain>();
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return Runner(0) != nullptr; }, 30));
    EXPECT_NEAR(X(0), wider - 1.5f, 1e-4f);
    // The runner stands 0.5 beyond its board's position, and the board's left edge is another 0.5
    // behind that position.
    EXPECT_NEAR(mgr.Boards.front()->Position().x, wider - 2.0f, 1e-4f);
}

TEST_F(NonStopGame, OnePersonFallingShowsTheFinishButtonWhichCrownsARunnerStillInPlay) {
    GameFrameFixture f(15);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // The falls are set directly instead of waiting for the strip. The frames stepped next let the
    // form react to them.
    mgr.Player(0)->SetState(State::Dead);
    mgr.Player(1)->SetState(State::Dead);
    f.Step(2);
    auto* form = f.FormLogic<QVNonStopGameForm_Russian>(kForm);
    ASSERT_TRUE(form->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(form->Button(0)->gameObject().ActiveSelf()) << "a fallen runner's button goes";
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    // The wait is kept short on purpose: the first strip is about 1.5 s from the start, so the end
    // comes from the button and not from the other two falling.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    // Either surviving seat will do; the test doesn't pin which one is crowned.
    EXPECT_TRUE(winner == 2 || winner == 3) << winner;
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(NonStopGame, ComputerSeatsJumpGapsToAnEnd) {
    for (std::uint32_t seed : {41u, 42u}) {
        SCOPED_TRACE(seed);
        GameFrameFixture f(seed);
        testsupport::LogCapture log;
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Enter(f, QVPlayerType::ROBOT));
        // The countdown is played through here rather than skipped, so computer seats are covered
        // from a natural start.
        ASSERT_TRUE(f.PlayCountdown());
        // Being 1.0 beyond the strip's centre means seat 3 has cleared the first gap.
        ASSERT_TRUE(f.StepUntil([&] { return X(3) > FirstStrip() + 1.0f; }, 60 * 4));
        EXPECT_EQ(mgr.Player(3)->State(), State::Running) << "seat 3 never misses while its bound is 0.9 or more";
        // Seat 3's bound starts at 1.0 and loses 0.01 with a successful roll, so a lower value
        // shows that the jump came from a roll.
        EXPECT_LT(mgr.AIJumpPercent[3], 1.0f);
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(NonStopGame, PauseHoldsTheRunnersAndContinueResumesThem) {
    GameFrameFixture f(16);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(0.5f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float held = X(1);
    f.H().Seconds(2.0f);
    // Exact equality is intended: two seconds of paused frames must not move the runner at all.
    EXPECT_EQ(X(1), held);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(0.5f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_GT(X(1), held);
}

TEST_F(NonStopGame, AgainBuildsTheMatchAfreshAndExitClosesTheForm) {
    GameFrameFixture f(17);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Long enough to reach the first gap, so the jump bounds have been lowered and the checks
    // after Reset can tell a fresh match from a continued one.
    f.H().Seconds(3.0f);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return Runner(3) != nullptr; }, 30));
    EXPECT_EQ(mgr.BoardsInPlay(), 5);
    EXPECT_EQ(mgr.AIJumpPercent, NonStopRules::kJumpBound);
    // The countdown of the new match is still running, so the runners stand idle.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(mgr.Player(seat)->State(), State::Idle);
    // Nothing skips the countdown this time, hence the long wait for it to finish by itself.
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// Every board record in use belongs to the chain: one whose entity someone else hid leaves it, and Again and
// Exit give every record back to the pool.
TEST_F(NonStopGame, BoardRecordsInUseAreTheChainsAndAllComeBack) {
    using Board = NonStopBoardEntityData_Russian;
    const auto inUse = [] { return appfw::ReferencePool::GetInfo<Board>().usingCount; };
    // The count covers the whole process, so it is taken before the fixture exists and the later
    // checks compare against it.
    const int before = inUse();
    GameFrameFixture f(19);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    EXPECT_EQ(inUse() - before, mgr.BoardsInPlay());
    Board* hidden = mgr.Boards.back();
    // Hides the entity directly, without going through the chain's own dropping of its oldest
    // board.
    EntityExtensionBase::ForceHideEntity(*GameEntryBase::Entity(), hidden->Id());
    // The pointer is only compared, not followed, since its record may already be back in the
    // pool.
    EXPECT_EQ(std::count(mgr.Boards.begin(), mgr.Boards.end(), hidden), 0) << "no record left behind its entity";
    EXPECT_EQ(inUse() - before, mgr.BoardsInPlay());
    // Lets the chain run on after losing its last board before it is torn down.
    f.H().Seconds(1.0f);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return Runner(3) != nullptr; }, 30));
    EXPECT_EQ(inUse() - before, mgr.BoardsInPlay());
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    // After Shutdown the comparison is with the baseline alone, as no board may be left holding a
    // record.
    EXPECT_EQ(inUse(), before);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(NonStopGame, MidMatchFrameAsPng) {
    GameFrameFixture f(18);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(2.5f);
    // SavePng gives back something that can be empty, and an empty result counts as a failure.
    EXPECT_FALSE(f.SavePng("nonstop_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
