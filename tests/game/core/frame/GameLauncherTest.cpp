// The executable's direct start of a game: the result line and exit code of an autoplayed run.
#include "game/core/frame/GameLauncher.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameRegistry.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {
namespace {

using testgame::kTapDuelType;

// Plays a whole match with autoplay on and takes the result line apart piece by piece, since the
// winner and the frame count are not fixed in advance.
TEST(GameLauncherTest, AutoplayReportsTheWinnerSeatAndExitsZero) {
    GameFrameFixture f;
    auto* launcher = GameLauncher::Attach(kTapDuelType, 2, true);
    // The wait is bounded at 60 * 120 = 7200 steps, so a match that never ends fails here instead
    // of hanging the run.
    ASSERT_TRUE(f.StepUntil([&] { return launcher->ExitCode().has_value(); }, 60 * 120));
    EXPECT_EQ(*launcher->ExitCode(), GameLauncher::kExitEnded);
    const std::string& line = *launcher->ResultLine();
    const std::string head = "result: game " + std::to_string(static_cast<int>(kTapDuelType)) + " mode 2 winner seat ";
    // rfind with position 0 can match only at the start, which makes it a prefix test. The seat
    // digit is then the character right after head.
    ASSERT_EQ(line.rfind(head, 0), 0u) << line;
    EXPECT_TRUE(line[head.size()] == '0' || line[head.size()] == '1') << line;
    const std::string tail = line.substr(head.size() + 1);
    ASSERT_EQ(tail.rfind(" after ", 0), 0u) << line;
    // " after " is seven characters long, so substr(7) begins at the number, and stoi stops at the
    // blank before "frames". The closing " frames" is also seven long, hence the size minus 7
    // below.
    EXPECT_GT(std::stoi(tail.substr(7)), 0);
    EXPECT_EQ(tail.substr(tail.size() - 7), " frames");
    EXPECT_TRUE(f.IsOpen(static_cast<int>(UIFormId::GameEndForm)));
}

// A game that is known but has no glue registered must be told apart from a bad request: it has
// its own exit code and line.
TEST(GameLauncherTest, AGameNotBuiltExitsFour) {
    GameFrameFixture f;
    std::optional<QVGameType> unbuilt = GameFrameFixture::AnUnbuiltGame();
    if (!unbuilt) {
        // Every game is built: with none registered, any game stands for one that is not.
        GameRegistry::Reset();
        unbuilt = QVGameType::SPEACEWAR;
    }
    auto* launcher = GameLauncher::Attach(*unbuilt, 1, true);
    f.Step(3);
    ASSERT_TRUE(launcher->ExitCode().has_value());
    EXPECT_EQ(*launcher->ExitCode(), GameLauncher::kExitNotBuilt);
    EXPECT_EQ(*launcher->ResultLine(), "result: game " + std::to_string(static_cast<int>(*unbuilt)) + " not built");
}

// Two kinds of refusal share one exit code: a type with no game row, and a mode the row does not
// list. For 1005 with mode 3 the line names the offered modes, 1 and 2.
TEST(GameLauncherTest, NoSuchGameOrAModeItsRowDoesNotOfferExitsTwoNamingTheModes) {
    struct Case {
        int type;
        int mode;
        const char* line;
    };
    for (const Case c : {Case{99999, 1, "result: game 99999 no such game"},
                         Case{0, 2, "result: game 0 no such game"},
                         Case{1012, 20, "result: game 1012 mode 20 not offered; it offers modes 1 2 3 4"},
                         Case{1005, 3, "result: game 1005 mode 3 not offered; it offers modes 1 2"},
                         Case{1017, 5, "result: game 1017 mode 5 not offered; it offers modes 1 2 3 4 20"},
                         Case{1001, 0, "result: game 1001 mode 0 not offered; it offers modes 1 2"}}) {
        SCOPED_TRACE(c.line);
        GameFrameFixture f;
        auto* launcher = GameLauncher::Attach(static_cast<QVGameType>(c.type), c.mode, true);
        f.Step(3);
        ASSERT_TRUE(launcher->ExitCode().has_value());
        EXPECT_EQ(*launcher->ExitCode(), GameLauncher::kExitBadRequest);
        EXPECT_EQ(*launcher->ResultLine(), c.line);
        // The refusal comes before any start, so no countdown may have opened.
        EXPECT_FALSE(f.IsOpen(static_cast<int>(UIFormId::CountDown)));
    }
}

// The launcher sets no exit code by itself while the match goes on. The caller decides when to
// give up and passes the number of frames, which is repeated in the result line.
TEST(GameLauncherTest, NoEndWithinTheFramesExitsThree) {
    GameFrameFixture f;
    // People's seats without autoplay never tap, so the match cannot end.
    auto* launcher = GameLauncher::Attach(kTapDuelType, 2, false);
    f.Step(600);
    EXPECT_FALSE(launcher->ExitCode().has_value());
    // An open game form shows that the match was really running, so the missing exit code is not
    // due to a start that never happened.
    EXPECT_TRUE(f.IsOpen(testgame::kTapDuelFormId));
    launcher->FinishWithoutEnd(600);
    EXPECT_EQ(*launcher->ExitCode(), GameLauncher::kExitNoEnd);
    EXPECT_EQ(*launcher->ResultLine(),
              "result: game " + std::to_string(static_cast<int>(kTapDuelType)) + " mode 2 no end after 600 frames");
}

}  // namespace
}  // namespace QV::Main::testing
