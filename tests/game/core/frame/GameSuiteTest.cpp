// The checks every built game shares, run over the registry for each player mode its catalogue row offers:
// its forms bind every child they need, a computer-seat match reaches the end form, a minute of seeded random
// touches logs no error, and the same seed and touches give the same state twice; and one framework plays the
// game again, after Exit and re-entry, and another game after it. Also: the fixture plays the test game to
// its end at each AI level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);

struct Case {
    QVGameType type;
    QVPlayerType mode;
};

// The modes a built game's row offers (ROBOT and PLAYER always; three and four people for MorePlayer; two
// against two for HaveTwoVS); none for a game that is not built.
std::vector<Case> CasesOf(QVGameType type) {
    GameFrameFixture f;
    std::vector<Case> cases;
    if (!GameRegistry::IsBuilt(type)) return cases;
    auto& state = GameRuningTimeData_Russian::Instance();
    auto row = state.GameInfoDic.find(static_cast<int>(type));
    const QVGameInfo* info = row != state.GameInfoDic.end() ? row->second : nullptr;
    cases.push_back({type, QVPlayerType::ROBOT});
    cases.push_back({type, QVPlayerType::PLAYER});
    if (info != nullptr && info->MorePlayer) {
        cases.push_back({type, QVPlayerType::PLAYERTHREE});
        cases.push_back({type, QVPlayerType::PLAYERFOUR});
    }
    if (info != nullptr && info->HaveTwoVS) cases.push_back({type, QVPlayerType::TWOPLAYERVS});
    return cases;
}

std::string Name(const Case& c) {
    return EnumText(c.type) + " mode " + std::to_string(static_cast<int>(c.mode));
}

// A minute of seeded random taps anywhere on the screen; the state hash at the end.
std::uint64_t RandomTouches(const Case& c, uint32_t seed, int* errors) {
    GameFrameFixture f(seed);
    testsupport::LogCapture log;
    EXPECT_TRUE(f.EnterGame(c.type, c.mode));
    EXPECT_TRUE(f.SkipCountdown());
    uint32_t touch = seed * 2654435761u + 1;
    for (int frame = 0; frame < 60 * 60; frame += 2) {
        touch = touch * 1664525u + 1013904223u;
        const float x = static_cast<float>(touch % 1280u);
        const float y = static_cast<float>((touch / 1280u) % 720u);
        f.TapScreen({x, y}, static_cast<int>(touch % 2u));
    }
    *errors = static_cast<int>(log.errors.size());
    for (const std::string& e : log.errors) ADD_FAILURE() << Name(c) << ": " << e;
    return GameRegistry::HashState(c.type);
}

// One test per game type of the table, so that each game has its own time limit; games not built skip.
class BuiltGameSuite : public ::testing::TestWithParam<int> {};

TEST_P(BuiltGameSuite, PassesTheSharedChecks) {
    const std::vector<Case> cases = CasesOf(static_cast<QVGameType>(GetParam()));
    if (cases.empty()) GTEST_SKIP() << "not built";
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c));
        {
            // Forms open with every child their code binds, and a computer-seat match reaches the end form.
            GameFrameFixture f;
            testsupport::LogCapture log;
            SeatRoster::SetAutoplay(true);
            ASSERT_TRUE(f.EnterGame(c.type, c.mode));
            ASSERT_TRUE(f.PlayCountdown());
            // Board games with four seats run for minutes of game time (Ludo: about four).
            ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 480));
            f.H().Seconds(3.0f);
            EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
        }
        int errors = 0;
        const std::uint64_t first = RandomTouches(c, 99, &errors);
        EXPECT_EQ(errors, 0);
        const std::uint64_t second = RandomTouches(c, 99, &errors);
        EXPECT_EQ(first, second);
    }
}

// The built game after this one in the registry's order (wrapping), or the same one when it is the only one.
QVGameType AnotherBuiltGame(QVGameType type) {
    const auto entries = GameRegistry::Entries();
    size_t at = 0;
    while (at < entries.size() && entries[at].type != type) ++at;
    for (size_t step = 1; step <= entries.size(); ++step) {
        const QVGameType next = entries[(at + step) % entries.size()].type;
        if (GameRegistry::IsBuilt(next)) return next;
    }
    return type;
}

// One framework plays many matches, as the player's process does: a computer-seat match to its end, Again to
// a second end, Exit to the menu and the same game again to a third, then another built game to its end.
TEST_P(BuiltGameSuite, PlaysAgainAndAfterExitAndReentryThenAnotherGame) {
    const auto type = static_cast<QVGameType>(GetParam());
    if (CasesOf(type).empty()) GTEST_SKIP() << "not built";
    GameFrameFixture f(7);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    const auto ended = [&] { return f.IsOpen(kEnd); };
    const auto inMenu = [&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr; };
    // Four seats on a board run for minutes of game time; the end panel takes 3 s to be usable.
    constexpr int kMatchFrames = 60 * 480;

    ASSERT_TRUE(f.EnterGame(type, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.StepUntil(ended, kMatchFrames)) << "the first match ends";
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnAgain"));
    ASSERT_TRUE(f.StepUntil([&] { return !ended(); }, 60 * 5));
    ASSERT_TRUE(f.StepUntil(ended, kMatchFrames)) << "the match after Again ends";
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnExit"));
    ASSERT_TRUE(f.StepUntil(inMenu, 60 * 5));

    ASSERT_TRUE(f.EnterGame(type, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.StepUntil(ended, kMatchFrames)) << "the match after Exit and re-entry ends";
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnExit"));
    ASSERT_TRUE(f.StepUntil(inMenu, 60 * 5));

    const QVGameType other = AnotherBuiltGame(type);
    SCOPED_TRACE("then " + EnumText(other));
    ASSERT_TRUE(f.EnterGame(other, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.StepUntil(ended, kMatchFrames)) << "another game after it ends";
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnExit"));
    ASSERT_TRUE(f.StepUntil(inMenu, 60 * 5));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, BuiltGameSuite, ::testing::Range(1001, 1030),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return EnumText(static_cast<QVGameType>(info.param));
                         });

TEST(GameSuiteTest, TheTableHasBuiltGames) {
    // Guards the suite above from skipping every game.
    GameFrameFixture f;
    int built = 0;
    for (const GameRegistryEntry& e : GameRegistry::Entries()) built += GameRegistry::IsBuilt(e.type) ? 1 : 0;
    EXPECT_GT(built, 0);
}

TEST(GameSuiteTest, ComputerSeatsPlayTheTestGameToItsEndAtEachLevel) {
    std::vector<int> frames;
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        ASSERT_TRUE(f.EnterGame(testgame::kTapDuelType, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.SkipCountdown());
        // ROBOT: seat 0 is a person, so only the computer seat taps, and it wins.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60));
        auto& mgr = testgame::TapDuelGameMgr_Russian::Instance();
        EXPECT_EQ(mgr.Score(1), testgame::kPointsToWin);
        EXPECT_EQ(mgr.Score(0), 0);
        EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
        frames.push_back(mgr.TicksPlayed());
    }
    EXPECT_GT(frames[0], frames[1]);
    EXPECT_GT(frames[1], frames[2]);
}

}  // namespace
}  // namespace QV::Main::testing
