// ScreenShot: the ".png" ending, the empty-path refusal and the prefab properties.
#include "framework/ui/ScreenShot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefab/PrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using QV::ScreenShot;

class ScreenShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qv-screenshot-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Camera::CreateMain();
        h.Frame();
    }
    void TearDown() override { fs::remove_all(folder); }

    testsupport::Headless h;
    fs::path folder;
    ScreenShot* shot = engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
};

TEST_F(ScreenShotTest, PathGetsThePngEndingOnceAndTheFileIsWrittenThere) {
    struct Case {
        std::string path;
        std::string written;
    };
    for (const Case& c : {Case{"plain", "plain.png"}, Case{"already.png", "already.png"},
                          Case{"image.jpg", "image.jpg.png"}}) {
        shot->Path = (folder / c.path).string();
        shot->Shot();
        EXPECT_EQ(shot->Path, (folder / c.written).string());
        EXPECT_TRUE(fs::is_regular_file(folder / c.written)) << c.written;
    }
    // Shooting again does not append a second ending.
    shot->Shot();
    EXPECT_EQ(shot->Path, (folder / "image.jpg.png").string());
}

TEST_F(ScreenShotTest, SuperSizeMultipliesTheResolution) {
    shot->Path = (folder / "big").string();
    shot->SuperSize = 2;
    shot->Shot();
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadFile((folder / "big.png").string()));
    EXPECT_EQ(back.Width(), 2560);
    EXPECT_EQ(back.Height(), 1440);
}

TEST_F(ScreenShotTest, EmptyPathIsLoggedAndWritesNothing) {
    testsupport::LogCapture log;
    shot->Shot();
    EXPECT_EQ(log.errors, std::vector<std::string>{"Path IsNullOrEmpty"});
    EXPECT_EQ(shot->Path, "");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ScreenShotTest, PrefabSetsPathAndSuperSize) {
    QV::RegisterScreenShotPrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(
        R"({"name": "Cam", "components": [{"type": "ScreenShot", "Path": "shots/a", "SuperSize": 3}]})", "Cam.json",
        &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    engine::GameObject* copy = prefab->Instantiate();
    auto* loaded = copy->GetComponent<ScreenShot>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Path, "shots/a");
    EXPECT_EQ(loaded->SuperSize, 3);
}

}  // namespace
