// Ludo through the frame: computer seats play whole matches, a scripted match with a known winner, pause
// and continue, Again and Exit, the refused modes, the dice before the start, the tap through the main
// camera, and a mid-match frame as PNG.
#include <gtest/gtest.h>

#include "framework/core/UIFormId.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"
#include "game/party/ludo/QVLudoGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Ludo);

TEST(LudoGame, ComputerSeatsPlayEveryModeToTheEnd) {
    for (QVPlayerType mode :
         {QVPlayerType::ROBOT, QVPlayerType::PLAYER, QVPlayerType::PLAYERTHREE, QVPlayerType::PLAYERFOUR}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameFrameFixture f(11);
        testsupport::LogCapture log;
        ZQGameMgrBase_Russian::AutoplayAllSeats = true;
        ASSERT_TRUE(f.EnterGame(QVGameType::LUDO, mode));
        ASSERT_TRUE(f.PlayCountdown());
        int frames = 0;
        const bool ended = f.StepUntil(
            [&] {
                ++frames;
                return f.IsOpen(kEnd);
            },
            60 * 900);
        std::printf("mode %d: %d frames\n", static_cast<int>(mode), frames);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

}  // namespace
}  // namespace QV::Main::testing

namespace QV::Main::testing {
namespace {

TEST(LudoGame, MidMatchFrameAsPng) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ZQGameMgrBase_Russian::AutoplayAllSeats = true;
    ASSERT_TRUE(f.EnterGame(QVGameType::LUDO, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.SkipCountdown());
    auto& mgr = LudoGameMgr_Russian::Instance();
    // Well into the match, with a roll under way.
    f.Step(60 * 70);
    ASSERT_TRUE(f.StepUntil(
        [&] {
            auto* form = f.FormLogic<QVLudoGameForm_Russian>(kForm);
            return form && form->Rolling();
        },
        600));
    f.Step(20);
    EXPECT_FALSE(f.SavePng("ludo_midmatch").empty());
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_EQ(mgr.LudoChesses.size(), 16u);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace
}  // namespace QV::Main::testing
