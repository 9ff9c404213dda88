// The shared glue flow through every built game's glue object: the form opened with the glue, the channel left
// on shutdown, and each game's own camera placed on entry and on Again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/fruitduel/CutFruitGame_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/party/billiards/BilliardsGame_Russian.h"
#include "game/party/ludo/LudoGame_Russian.h"
#include "game/party/tictactoe/TictactoeGame_Russian.h"
#include "game/racing/singlerace/RaceGame_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGame_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGame_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {
namespace {

constexpr int kMain = Constant::Notification::EID_PRO_MAIN;
constexpr int kGame = Constant::Notification::EID_PRO_GAME;
constexpr int kCountDown = static_cast<int>(UIFormId::CountDown);

int FormOf(UIFormId id) { return static_cast<int>(id); }

// Whether the form's argument is the glue object, typed as its form reads it.
template <class Typed>
bool OpenedWithGlue(const std::any& arg, GameBase_Russian* glue) {
    const auto* typed = std::any_cast<Typed*>(&arg);
    return typed != nullptr && static_cast<GameBase_Russian*>(*typed) == glue;
}

struct FlowCase {
    QVGameType type;
    int formId;
    std::function<bool(const std::any&, GameBase_Russian*)> openedWithGlue;
};

TEST(GameGlue, EveryBuiltGlueOpensItsFormWithItselfAndLeavesTheChannelOnShutdown) {
    const std::vector<FlowCase> cases = {
        {QVGameType::BILLIARDS, FormOf(UIFormId::Billiards), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::LUDO, FormOf(UIFormId::Ludo), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::FRUITDUEL, FormOf(UIFormId::CutFruit), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::SKATEBOARDCONTESTS, FormOf(UIFormId::SkateboardContests), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::GUNSLINGERDUEL, FormOf(UIFormId::GunslingerDuel), OpenedWithGlue<GameBase_Russian>},
        {testgame::kTapDuelType, testgame::kTapDuelFormId, OpenedWithGlue<GameBase_Russian>},
        // The two games on the root base: their forms take the glue by its own type.
        {QVGameType::TICTACTOE, FormOf(UIFormId::Tictactoe), OpenedWithGlue<TictactoeGame_Russian>},
        {QVGameType::SINGLERACE, FormOf(UIFormId::GameRaceForm), OpenedWithGlue<RaceGame_Russian>},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(EnumText(c.type));
        GameFrameFixture f;
        ASSERT_TRUE(f.EnterGame(c.type, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(c.formId); }, 5));
        GameBase_Russian* glue = f.CurrentProcedure<ProcedureMain>()->CurrentGame();
        ASSERT_NE(glue, nullptr);
        const std::any* arg = f.OpenedWith(c.formId);
        ASSERT_NE(arg, nullptr);
        EXPECT_TRUE(c.openedWithGlue(*arg, glue));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(5);

        f.ClearNotices();
        QVNotification::Push(nullptr, kMain, Constant::Notification::CLOS_PRO);
        ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr; }, 5));
        f.Step(3);
        const std::vector<std::string> game = f.Messages(kGame);
        EXPECT_NE(std::find(game.begin(), game.end(), "Procedure"), game.end());
        EXPECT_FALSE(f.IsOpen(c.formId));

        const int opened = f.OpenCount(c.formId);
        QVNotification::Push(nullptr, kGame, Constant::Notification::STARTGAME,
                             static_cast<int>(QVPlayerType::ROBOT));
        f.Step(3);
        EXPECT_EQ(f.OpenCount(c.formId), opened);
        EXPECT_FALSE(f.IsOpen(kCountDown));
    }
}

struct CameraCase {
    QVGameType type;
    engine::Vector3 position;
};

TEST(GameGlue, AGamesOwnCameraIsPlacedOnEntryAndAgainOnAgain) {
    const engine::Vector3 dft = Constant::DftCamPos;
    const std::vector<CameraCase> cases = {
        {QVGameType::FRUITDUEL, CutFruitGame_Russian::kCamDftPos},
        {QVGameType::GUNSLINGERDUEL, GunslingerDuelGame_Russian::camDftPos},
        {QVGameType::LUDO, {0.0f, -0.7f, -9.0f}},
        {QVGameType::SINGLERACE, {dft.x, dft.y - 0.8f, dft.z}},
        {QVGameType::BILLIARDS, dft},
        {QVGameType::TICTACTOE, dft},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(EnumText(c.type));
        GameFrameFixture f;
        ASSERT_TRUE(f.EnterGame(c.type, QVPlayerType::ROBOT));
        engine::Camera* camera = GameEntryBase::MainCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->transform().Position(), c.position);
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(5);
        if (c.position == dft) continue;  // the frame's camera: nothing of the game's to put back

        camera->transform().SetPosition({1.0f, 2.0f, -20.0f});
        QVNotification::Push(nullptr, kMain, Constant::Notification::RESTART);
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kCountDown); }, 5));
        EXPECT_EQ(camera->transform().Position(), c.position);
    }
}

}  // namespace
}  // namespace QV::Main::testing
