// Breaking platforms through the frame: a trampled platform's stages and its hiding, the fall once no
// platform is under a character, a shake that moves only the look, standing across two platforms, the
// computer's own neighbours, the last two falling in one step, the finish button, the pause button off once
// the winner is known, the joysticks by mode, a computer match, Again, Exit and a mid-match PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/UIFormId.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlatformEntity_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlayerEntity_Russian.h"
#include "game/arcade/brokenplatforms/QVBrokenPlatformsGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::BrokenPlatforms);
constexpr QVGameType kType = QVGameType::BROKENPLATFORMS;
using R = BrokenPlatformsRules;

// Drives the platform game through whole frames. The manager is a singleton shared by all tests
// here, while each test builds its own GameFrameFixture and passes it to the helpers.
class BrokenPlatformsGame : public ::testing::Test {
protected:
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();

    // Autoplay is a static switch, so it is turned off here even when a test stops early at an
    // ASSERT.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    BrokenPlatformsPlayerEntity_Russian* P(int seat) { return mgr.Player(seat); }
    QVBrokenPlatformsGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVBrokenPlatformsGameForm_Russian>(kForm);
    }
    // Brings a match to the point where it runs: enter the game, wait up to 30 steps for the form
    // and the last expected seat's character, skip the countdown, then wait up to 10 steps for the
    // start. It returns false at the first stage that fails, so callers wrap it in ASSERT_TRUE.
    // The seat is awaited because P() gives null before its character exists.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && P(seats - 1) != nullptr; }, 30)) return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 10);
    }
    // Walks the character in small steps (so it never leaves one platform before it stands on the next).
    void Walk(GameFrameFixture& f, int seat, engine::Vector2 to, int steps) {
        const engine::Vector2 from = P(seat)->Position2();
        // Each place is worked out from the fixed starting point, so rounding does not add up, and
        // the last round (i == steps) has a factor of exactly 1. The frame after each placement
        // lets physics report the platforms entered and left.
        for (int i = 1; i <= steps; ++i) {
            P(seat)->Place(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            f.Step();
        }
    }
    // Off the grid: the character's platforms end and it falls.
    void Drop(int seat) { P(seat)->Place({6.9f, -3.5f + static_cast<float>(seat) * 0.1f}); }
    // Null means either that the manager has no data for the cell or that the platform's entity is
    // gone. The tests use the second case to see that a platform has been hidden.
    BrokenPlatformsPlatformEntity_Russian* Tile(GridIndex i) {
        BrokenPlatformsPlatformEntityData_Russian* d = mgr.Platform(i);
        return d != nullptr ? d->Entity() : nullptr;
    }
};

TEST_F(BrokenPlatformsGame, ScriptedMatchCrumblesAPlatformDropsItsCharacterAndCrownsTheLastOne) {
    GameFrameFixture f(51);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    Drop(1);
    // The steps between the drops let seat 1 go out before seat 2, so these are two separate falls
    // and not a shared one.
    f.Step(3);
    Drop(2);
    f.Step(3);
    ASSERT_TRUE(P(1)->IsDead() && P(2)->IsDead());
    ASSERT_FALSE(f.IsOpen(kEnd));
    // Seat 0's spawn cell, (14, 2): the first touch takes it to HP 2.
    const GridIndex under{14, 2};
    ASSERT_GT(P(0)->PlatformCount(), 0);
    EXPECT_EQ(mgr.HPAt(under), 2);
    EXPECT_EQ(mgr.HPAt({0, 0}), 3) << "untouched platforms stay whole";
    // Seat 3 walks two cells to the left, onto whole platforms.
    Walk(f, 3, R::Centre({13, 6}), 40);
    // The walk already used 40 frames, 40/60 s, so it is taken off to make 6.8 s from the walk's
    // start. With the 8 steps before it that is about 6.93 s since the touch, just short of 7. The
    // next 0.4 s crosses that limit, and 2.6 s more ends near 9.9, just short of the 10 s at which
    // HP 0 comes.
    f.H().Seconds(6.8f - 40.0f / 60.0f);
    EXPECT_EQ(mgr.HPAt(under), 2);
    f.H().Seconds(0.4f);
    EXPECT_EQ(mgr.HPAt(under), 1) << "7 s at HP 2";
    f.H().Seconds(2.6f);
    EXPECT_EQ(mgr.HPAt(under), 1);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HPAt(under) == 0; }, 30)) << "3 s at HP 1";
    ASSERT_NE(Tile(under), nullptr) << "it shakes a moment before it goes";
    // HP 0 alone does not drop anyone: the entity stays through its shake, and the character lives
    // until the platform is really gone.
    EXPECT_TRUE(Tile(under)->Shaking());
    EXPECT_FALSE(P(0)->IsDead());
    // Seat 0 stands on its spawn cell alone (its circle lies inside the cell): it falls with it.
    ASSERT_TRUE(f.StepUntil([&] { return P(0)->IsDead(); }, 30));
    EXPECT_EQ(Tile(under), nullptr);
    EXPECT_FALSE(P(0)->Collider()->Enabled());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    // Seats count from 0 and PlayerId from 1, so Player4 is seat 3.
    EXPECT_EQ(f.EndWinner(), PlayerId::Player4);
    EXPECT_FALSE(Form(f)->PauseButton()->Interactable()) << "no pause once the winner is known";
    EXPECT_FALSE(mgr.FinishShown()) << "four people: never the finish button";
    // Nothing moves and nobody falls any more.
    Drop(3);
    f.Step(5);
    EXPECT_FALSE(P(3)->IsDead());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BrokenPlatformsGame, ACharacterAcrossTwoPlatformsSurvivesTheLossOfOne) {
    GameFrameFixture f(52);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    // Seat 1 from its spawn cell (3, 6) to the edge it shares with (4, 6) five seconds later.
    const GridIndex first{3, 6};
    const GridIndex second{4, 6};
    ASSERT_EQ(mgr.HPAt(first), 2);
    // This head start separates the two platforms: the first has about 2 s left at HP 2 and then 3
    // s at HP 1, while the second begins its full 10 s only when it is touched below.
    f.H().Seconds(5.0f);
    const engine::Vector2 a = R::Centre(first);
    const engine::Vector2 b = R::Centre(second);
    // The mean of two neighbouring centres lies on their shared edge, so the circle overlaps both.
    P(1)->Place((a + b) * 0.5f);
    f.Step(2);
    EXPECT_EQ(P(1)->PlatformCount(), 2);
    EXPECT_EQ(mgr.HPAt(second), 2) << "the second platform starts crumbling at its own first touch";
    // About 5 s remain for the first platform plus its shake, so a limit of 6 s at 60 steps a
    // second covers it. The second still has about half its time left then.
    ASSERT_TRUE(f.StepUntil([&] { return Tile(first) == nullptr; }, 60 * 6));
    // Gives the contact with the vanished platform time to end, so that PlatformCount drops to 1
    // before it is read.
    f.Step(2);
    EXPECT_FALSE(P(1)->IsDead()) << "still on the second platform";
    EXPECT_EQ(P(1)->PlatformCount(), 1);
    // The others stood on their spawn platforms, touched with seat 1's first: all three fell in that step.
    ASSERT_TRUE(f.IsOpen(kEnd));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
}

TEST_F(BrokenPlatformsGame, AShakeMovesOnlyTheLookSoACharacterAtTheEdgeStaysOn) {
    GameFrameFixture f(59);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    // Seat 1 walks west along row 6 until its circle overlaps the outermost platform by 0.05 only.
    const GridIndex edge{0, 6};
    const engine::Vector2 centre = R::Centre(edge);
    // At 0.33 + 0.24 from the centre the circle would just touch the platform, and 0.05 moves it
    // back in: -5.95 - 0.57 + 0.05 = -6.47. The walk from column 3 covers about 2.6 units in 60
    // steps, under 0.05 a step, far less than a cell.
    Walk(f, 1, {centre.x - 0.33f - 0.24f + 0.05f, centre.y}, 60);
    // The count has to be exactly 1. With a second platform still under the circle, losing this
    // one for a moment would not make the character fall and the test would prove nothing.
    ASSERT_EQ(P(1)->PlatformCount(), 1);
    ASSERT_EQ(mgr.HPAt(edge), 2);
    // Its second step down (7 s after the first touch) shakes it; the shake's directions are cosmetic.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HPAt(edge) == 1; }, 60 * 8));
    BrokenPlatformsPlatformEntity_Russian* tile = Tile(edge);
    ASSERT_NE(tile, nullptr);
    // The picture is a child called "Look". The shake offsets this child, while the platform's own
    // transform must stay where it is.
    engine::Transform* look = tile->transform().Find("Look");
    ASSERT_NE(look, nullptr);
    bool lookMoved = false;
    // The look is sampled every step and the result is kept, since a shake may pass through zero
    // at any single moment. The platform itself is compared exactly, not within a tolerance,
    // because the character has only 0.05 to spare.
    for (int i = 0; i < 20; ++i) {
        lookMoved = lookMoved || look->LocalPosition().x != 0.0f || look->LocalPosition().y != 0.0f;
        const engine::Vector3 at = tile->transform().Position();
        ASSERT_EQ(at.x, centre.x) << "step " << i;
        ASSERT_EQ(at.y, centre.y) << "step " << i;
        ASSERT_FALSE(P(1)->IsDead()) << "step " << i;
        f.Step();
    }
    EXPECT_TRUE(lookMoved);
    // After the 20 steps, a third of a second, the shake must be over and the look back at exactly
    // zero, so that no offset is left behind.
    EXPECT_FALSE(tile->Shaking());
    EXPECT_EQ(look->LocalPosition().x, 0.0f);
    EXPECT_EQ(look->LocalPosition().y, 0.0f);
    EXPECT_EQ(P(1)->PlatformCount(), 1);
}

TEST_F(BrokenPlatformsGame, AComputerPicksAmongItsOwnNeighboursAndWalksThere) {
    GameFrameFixture f(53);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // The first steps are needed for the characters to touch their platforms and for the computers
    // to choose a target; before that AITargetPlatform may be null.
    f.Step(3);
    for (int seat = 1; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const BrokenPlatformsPlayerEntityData_Russian* d = P(seat)->Data();
        ASSERT_NE(d->AITargetPlatform, nullptr);
        const GridIndex t = d->AITargetPlatform->Index;
        bool neighbour = false;
        // A neighbour is at most one column and one row away, diagonals included, and is not the
        // platform itself. One match among the touched platforms is enough, as a character can
        // stand on several.
        for (const GridIndex& own : d->touched.Indices())
            neighbour = neighbour || (std::abs(own.column - t.column) <= 1 && std::abs(own.row - t.row) <= 1 &&
                                      !(own == t));
        EXPECT_TRUE(neighbour) << "a neighbour of its own platforms, never another computer's";
        EXPECT_EQ(d->AITargetPlatform->HP(), 3) << "whole platforms first";
    }
    const engine::Vector2 before = P(2)->Position2();
    f.H().Seconds(0.3f);
    // More than 0.3 units in 0.3 s means the computer really walks at over one unit a second and
    // is not merely nudged.
    EXPECT_GT(engine::Vector2::Distance(P(2)->Position2(), before), 0.3f);
    EXPECT_EQ(P(0)->Data()->touched.Indices().size(), 1u) << "the person's overlaps are counted as well";
}

TEST_F(BrokenPlatformsGame, ThePersonFallingShowsTheFinishButtonAndTheComputersPlayOn) {
    GameFrameFixture f(54);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_TRUE(Form(f)->Joystick(0)->Interactable());
    // In this mode only seat 0 belongs to a person, so the other three joysticks must not take
    // input.
    for (int seat = 1; seat < 4; ++seat) EXPECT_FALSE(Form(f)->Joystick(seat)->Interactable());
    Drop(0);
    ASSERT_TRUE(f.StepUntil([&] { return P(0)->IsDead(); }, 10));
    f.Step(2);
    EXPECT_TRUE(mgr.FinishShown());
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    // One person out does not decide the match, so the pause button stays usable; it goes off only
    // once the winner is known.
    EXPECT_TRUE(Form(f)->PauseButton()->Interactable());
    // The limit is 60 * 60 steps, one minute of play. A whole platform lasts about 10 s after its
    // first touch, so the grid keeps shrinking under the computers.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60)) << "the computers play to the end";
    // Turns the 1-based PlayerId into a 0-based seat. Seat 0 is already out and cannot win.
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_NE(winner, 0);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BrokenPlatformsGame, TheLastTwoFallingInOneStepGiveTheLowerSeatTheWin) {
    GameFrameFixture f(55);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Seats 3 and 0 go out in separate steps first, which leaves exactly two characters and the
    // match still open.
    Drop(3);
    f.Step(3);
    Drop(0);
    f.Step(3);
    ASSERT_FALSE(f.IsOpen(kEnd));
    // No step runs between these two drops, so both falls are found in the same step and nobody is
    // left standing. Seat 1 is lower than seat 2, hence Player2.
    Drop(1);
    Drop(2);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_TRUE(P(1)->IsDead() && P(2)->IsDead());
    EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
}

TEST_F(BrokenPlatformsGame, JoysticksByModeAndAgainGivesAFreshGrid) {
    struct Row {
        QVPlayerType mode;
        int active;
    };
    // Each row builds its own frame, which is torn down at the end of the round, so the second
    // mode does not inherit the first one's match.
    for (const Row& r : {Row{QVPlayerType::PLAYER, 2}, Row{QVPlayerType::PLAYERTHREE, 3}}) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        GameFrameFixture f(56);
        ASSERT_TRUE(Start(f, r.mode));
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Form(f)->Joystick(seat)->Interactable(), seat < r.active);
    }
    GameFrameFixture f(57);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Two seconds of play make sure platforms have been touched and are crumbling, otherwise a
    // fresh grid after Reset would prove little.
    f.H().Seconds(2.0f);
    Drop(0);
    f.Step(5);
    ASSERT_TRUE(P(0)->IsDead());
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    // The old character of seat 0 is dead, so a living one shows that the new match has built its
    // characters.
    ASSERT_TRUE(f.StepUntil([&] { return P(0) != nullptr && !P(0)->IsDead(); }, 30));
    // Checked before the new match starts: once it runs, the spawn platforms drop to HP 2 at the
    // first touch.
    for (int i = 0; i < R::kMapWidth; ++i)
        for (int j = 0; j < R::kMapHeight; ++j) ASSERT_EQ(mgr.HPAt({i, j}), 3);
    EXPECT_EQ(P(0)->Data()->touched.Indices().size(), 0u) << "nobody's overlaps carry over";
    // The countdown is not skipped here but runs out by itself, with 10 s allowed, so the
    // restarted match must reach its start unaided.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    EXPECT_TRUE(Form(f)->PauseButton()->Interactable());
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BrokenPlatformsGame, ComputerSeatsPlayAWholeMatchAndAFrameMidMatchIsWritten) {
    GameFrameFixture f(58);
    testsupport::LogCapture log;
    // Set before Start, so it already holds when the seats are made, and the four seats of a
    // PLAYERFOUR match play by themselves.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(6.0f);
    f.SavePng("brokenplatforms_mid_match");
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 90));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    // The finishing order runs best first, so its front must be the same seat the end form names.
    EXPECT_EQ(mgr.Out().FinishingOrder().front(), winner);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace
}  // namespace QV::Main::testing
