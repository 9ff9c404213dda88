// Tic-tac-toe in the scene: the board and cell prefabs bind their children, a tap under the main camera
// plays its cell, the winning line grows, the game form binds its paths, and a mid-match frame as PNG.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/EngineTypes.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "framework/core/Constant.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/data/QVMapsInfo.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/party/tictactoe/TictacBoardEntity_Russian.h"
#include "game/party/tictactoe/TictacPieceEntity_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"
#include "game/party/tictactoe/TictactoeRegistration.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

// Builds a small scene by hand, without procedures or a countdown. The manager is a singleton that
// outlives each test, so TearDown must end its match, while the scope and the scene objects are
// new for every test.
class TictactoeScene : public ::testing::Test {
protected:
    // The asset root and the tables are set before the map manager starts and before an entity is
    // shown. A failed ASSERT here makes gtest skip the test body, though TearDown still runs.
    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::SpriteAtlasLibrary::Current().SetRoot(QV_TEST_ASSET_DIR);
        RegisterTictactoe();
        ASSERT_TRUE(scope.LoadAssetTable<QVEntityInfo>());
        ASSERT_TRUE(scope.LoadAssetTable<QVMapsInfo>());
        MapMgr_Russian::Instance().Init();
        root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        root->AddComponent<appfw::ResourceComponent>()->SetAssetRoot(QV_TEST_ASSET_DIR);
        GameEntryBase::SetEvent(root->AddComponent<appfw::EventComponent>());
        entities = root->AddComponent<appfw::EntityComponent>();
        ASSERT_TRUE(
            entities->AddEntityGroup(std::string(Constant::EntityGroupKey::Game), 60.0f, 16, 60.0f, 0));
        GameEntryBase::SetEntity(entities);
        camera = engine::Camera::CreateMain();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->transform().SetPosition(Constant::DftCamPos);
        GameEntryBase::SetMainCamera(camera);
    }
    // The match ends first, while the scene still exists. The camera pointer is then cleared
    // because it is held statically and would otherwise outlast the camera of this test.
    void TearDown() override {
        mgr.GameOver();
        GameEntryBase::SetMainCamera(nullptr);
        MapMgr_Russian::Instance().ResetState();
    }
    // Brings a two-person match to its first turn. Passing false makes blue start, which the tests
    // rely on when they list taps in turn order.
    void ShowMatch(bool redFirst) {
        mgr.StartGame(QVPlayerType::PLAYER);
        mgr.ShowBoard();
        // Entities arrive some frames after the request, so the last cell is polled for up to ten
        // frames. Running out of frames is not reported here; a test that needs the entities has
        // to assert them itself.
        for (int i = 0; i < 10 && mgr.pieces[2][2]->Entity() == nullptr; ++i) scope.headless.Frame();
        // No countdown runs in this scene, so the running flag is set by hand.
        GameRuningTimeData_Russian::Instance().IsGameRunning = true;
        // The scripted value must be pushed right before the starting side is drawn, or another
        // draw could use it up: 0.0 stands for red, 0.9 for blue.
        mgr.Random().PushScripted(redFirst ? 0.0f : 0.9f);
        mgr.RandomStartPlayer();
        scope.headless.Seconds(0.4f);
    }
    // The screen pixel (origin bottom-left) over a cell's centre.
    engine::Vector2 PixelOf(int row, int column) const {
        const engine::Vector2 at = TictactoeRules::CellCentre({row, column});
        const engine::Vector3 p = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
        return {p.x, p.y};
    }
    // A click on the board at the cell's pixel, converted through the main camera.
    void TapCell(int row, int column) {
        // The click goes straight to the board's handler, so no raycast takes part. The wait
        // afterwards lets the change of player finish before the next tap.
        engine::PointerEventData click;
        click.position = PixelOf(row, column);
        mgr.board->Entity()->OnPointerClick(click);
        scope.headless.Seconds(0.4f);
    }

    // Declared before the scope, so it is built first and destroyed last and also catches errors
    // logged while the scope is set up or torn down.
    testsupport::LogCapture logs;
    testing::GameCoreScope scope{"tictactoe-scene"};
    TictactoeGameMgr_Russian& mgr = TictactoeGameMgr_Russian::Instance();
    engine::GameObject* root = nullptr;
    appfw::EntityComponent* entities = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TictactoeScene, BoardAndCellsShowWithTheirChildrenAndTapsPlayThroughTheMainCamera) {
    ShowMatch(false);
    ASSERT_NE(mgr.board->Entity(), nullptr);
    EXPECT_NE(mgr.board->Entity()->Line(), nullptr);
    // ShowMatch waited for the last cell alone, so each piece is checked for its entity before it
    // is used.
    for (TictacPieceEntityData_Russian* piece : mgr.PiecesList()) {
        ASSERT_NE(piece->Entity(), nullptr);
        EXPECT_FALSE(piece->Entity()->ShowsCircle());
        EXPECT_FALSE(piece->Entity()->ShowsCross());
    }
    TapCell(2, 2);
    // Blue starts and draws circles; the second tap is red's and draws a cross, which also shows
    // that the turn passed over.
    EXPECT_EQ(mgr.Rules().At({2, 2}), TictacMark::Blue);
    EXPECT_TRUE(mgr.pieces[2][2]->Entity()->ShowsCircle());
    TapCell(0, 0);
    EXPECT_TRUE(mgr.pieces[0][0]->Entity()->ShowsCross());
    for (const std::string& e : logs.errors) ADD_FAILURE() << e;
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0) << (logs.errors.empty() ? "" : logs.errors.front());
}

TEST_F(TictactoeScene, WinningLineGrowsToItsLengthBeforeTheEnd) {
    ShowMatch(false);
    // Blue takes (0, 0), (1, 1) and (2, 2), red the two cells beside the centre, so the fifth tap
    // completes the falling diagonal.
    for (auto [r, c] : {std::pair{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}) TapCell(r, c);
    ASSERT_EQ(mgr.BlueScore, 1);
    // Together with the 0.4 s already waited in TapCell this gives the line a full second to grow;
    // measured earlier it could still be short.
    scope.headless.Seconds(0.6f);
    engine::SpriteRenderer* line = mgr.board->Entity()->Line();
    EXPECT_NEAR(line->Size().x, 3.38f * std::sqrt(2.0f) + 1.46f, 0.01f);
    // Euler angles read back in the range 0 to 360, so the line's -45 degrees appear as 315.
    EXPECT_NEAR(line->transform().LocalEulerAngles().z, 315.0f, 0.5f);
    EXPECT_EQ(mgr.Winner, PlayerId::Player1);
}

TEST_F(TictactoeScene, MidMatchFrameIsWrittenAsPng) {
    auto backend = std::make_unique<engine::OffscreenBackend>();
    // Ownership moves to the render system on the next line, so the raw pointer is kept for saving
    // and reading pixels. The backend goes in before the match is shown, so that the frames are
    // drawn into it.
    engine::OffscreenBackend* offscreen = backend.get();
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    ShowMatch(false);
    // Blue holds the centre and (2, 0), red the two upper corners. No line is complete, so the
    // board is still in play when the frame is saved.
    for (auto [r, c] : {std::pair{1, 1}, {0, 0}, {2, 0}, {0, 2}}) TapCell(r, c);
    scope.headless.Frame();
    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / "tictactoe_midmatch.png";
    ASSERT_TRUE(offscreen->SavePNG(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    // The centre cell shows the blue circle.
    const engine::Vector2 centre = PixelOf(1, 1);
    // The sample lies 30 pixels right of the centre, on the same row. Comparing blue with red
    // instead of an exact colour keeps the check independent of the shade and of edge smoothing.
    const engine::Color32 px =
        offscreen->ReadPixel(static_cast<int>(centre.x) + 30, static_cast<int>(centre.y));
    EXPECT_GT(px.b, px.r);
}

}  // namespace
}  // namespace QV::Main
