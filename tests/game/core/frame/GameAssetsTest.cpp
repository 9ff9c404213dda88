// A finished game's atlases go a moment after it leaves (with the pooled instances and templates that show
// them), what the menu held stays, and the game plays again with its sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EnumNames.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameAssets.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "tests/game/core/frame/GameFrameFixture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr const char* kGameAtlas = "Modules/PingPong/Atlas/PingPong.spriteatlas";

struct AutoplayOn {
    AutoplayOn() { SeatRoster::SetAutoplay(true); }
    ~AutoplayOn() { SeatRoster::SetAutoplay(false); }
};

// Sprite renderers in the scenes (templates excluded) whose sprite is cut from that page.
int ShownFrom(const std::shared_ptr<engine::Texture2D>& page) {
    int count = 0;
    for (const auto& scene : engine::SceneManager::Current().Scenes()) {
        for (engine::GameObject* root : scene->Roots()) {
            for (auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
                if (r->GetSprite() && r->GetSprite()->Texture() == page) ++count;
            }
        }
    }
    return count;
}

TEST(GameAssetsTest, AFinishedGamesAtlasGoesAndTheGamePlaysAgainWithIt) {
    GameFrameFixture f;
    AutoplayOn autoplay;
    engine::SpriteAtlasLibrary& atlases = engine::SpriteAtlasLibrary::Current();
    f.Step(10);
    const std::vector<std::string> menu = atlases.LoadedPaths();
    ASSERT_TRUE(f.EnterGame(QVGameType::PINGPONG, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(30);
    std::shared_ptr<engine::SpriteAtlas> atlas = atlases.Find(kGameAtlas);
    ASSERT_NE(atlas, nullptr);
    const std::weak_ptr<engine::Texture2D> page = atlas->Sprites().front()->Texture();
    EXPECT_GT(ShownFrom(page.lock()), 0);
    for (const std::string& path : menu) EXPECT_NE(atlases.Find(path), nullptr) << path;

    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 600));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnExit"));
    ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr; }, 60 * 5));
    EXPECT_TRUE(GameAssets::Waiting());
    EXPECT_EQ(atlases.Find(kGameAtlas), atlas);  // nothing goes while the game's objects may still hide
    f.Step(GameAssets::kReleaseDelayFrames + 2);
    EXPECT_FALSE(GameAssets::Waiting());
    EXPECT_EQ(atlases.Find(kGameAtlas), nullptr);
    for (const std::string& path : menu) EXPECT_NE(atlases.Find(path), nullptr) << path;
    // Once the test lets go of it too, nothing holds the atlas or its page.
    const std::weak_ptr<engine::SpriteAtlas> gone = atlas;
    atlas.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(page.expired());

    // Again: the atlas is read again and its sprites show.
    ASSERT_TRUE(f.EnterGame(QVGameType::PINGPONG, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(30);
    const std::shared_ptr<engine::SpriteAtlas> again = atlases.Find(kGameAtlas);
    ASSERT_NE(again, nullptr);
    EXPECT_GT(ShownFrom(again->Sprites().front()->Texture()), 0);
}

// The countdown warms what the match reads later (the other root's copy of the game's atlas, the figures'
// hats): no atlas file is read once it has ended.
TEST(GameAssetsTest, NoAtlasFileIsReadAfterTheCountdown) {
    for (QVGameType type : {QVGameType::GUNSLINGERDUEL, QVGameType::TANK}) {
        GameFrameFixture f;
        AutoplayOn autoplay;
        engine::SpriteAtlasLibrary& atlases = engine::SpriteAtlasLibrary::Current();
        ASSERT_TRUE(f.EnterGame(type, QVPlayerType::PLAYERFOUR)) << EnumText(type);
        ASSERT_TRUE(f.PlayCountdown()) << EnumText(type);
        const int read = atlases.FilesRead();
        f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 30);
        EXPECT_EQ(atlases.FilesRead(), read) << EnumText(type);
    }
}

}  // namespace
}  // namespace QV::Main::testing
