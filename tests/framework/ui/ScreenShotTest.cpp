// ScreenShot: the ".png" ending, the capture folder, the size bound, the empty-path refusal and the prefab
// properties.
#include "framework/ui/ScreenShot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using QV::ScreenShot;

// Gives each test an empty data folder of its own, a main camera and a ScreenShot component whose
// fields have not been touched.
class ScreenShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart. Tests in one process share the name, so
        // the folder is removed both before and after each of them.
        data = fs::temp_directory_path() / ("qv-screenshot-" + std::to_string(::getpid()));
        fs::remove_all(data);
        engine::Paths::SetPersistentDataPath(data.string());
        folder = data / "CacheImage";
        engine::Camera::CreateMain();
        h.Frame();
    }
    void TearDown() override {
        // The data path is static and outlives the fixture, so it is reset rather than left
        // pointing at a folder about to be deleted.
        engine::Paths::SetPersistentDataPath("");
        fs::remove_all(data);
    }
    std::size_t FilesUnder(const fs::path& root) const {
        std::size_t n = 0;
        // Checked first because the directory iterator throws on a root that does not exist.
        // Folders are not counted, only regular files.
        if (!fs::exists(root)) return 0;
        for (const auto& entry : fs::recursive_directory_iterator(root)) n += entry.is_regular_file() ? 1 : 0;
        return n;
    }

    // Members are built in this order, so the headless engine exists before the component's object
    // is created.
    testsupport::Headless h;
    fs::path data;
    fs::path folder;
    ScreenShot* shot = engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
};

TEST_F(ScreenShotTest, PathGetsThePngEndingOnceAndTheFileIsWrittenInTheCaptureFolder) {
    struct Case {
        std::string path;
        std::string written;
    };
    // The ending is added, not swapped, so "image.jpg" becomes "image.jpg.png". "shots/a" also
    // needs its subfolder, which nothing in the fixture creates.
    for (const Case& c : {Case{"plain", "plain.png"}, Case{"already.png", "already.png"},
                          Case{"image.jpg", "image.jpg.png"}, Case{"shots/a", "shots/a.png"}}) {
        shot->Path = c.path;
        shot->Shot();
        EXPECT_EQ(shot->Path, c.written);
        EXPECT_TRUE(fs::is_regular_file(folder / c.written)) << c.written;
    }
    // Shooting again does not append a second ending.
    shot->Path = "image.jpg.png";
    shot->Shot();
    EXPECT_EQ(shot->Path, "image.jpg.png");
}

TEST_F(ScreenShotTest, PathsOutsideTheCaptureFolderAreRefused) {
    const fs::path outside = data / "outside";
    for (const std::string& path :
         {outside.string(), std::string("../escape"), std::string("a/../../escape")}) {
        testsupport::LogCapture log;
        shot->Path = path;
        shot->Shot();
        EXPECT_EQ(log.errors.size(), 1u) << path;
    }
    // Counting from the parent of the capture folder also catches a file that landed beside it,
    // such as "escape.png".
    EXPECT_EQ(FilesUnder(data), 0u);
}

TEST_F(ScreenShotTest, SuperSizeMultipliesTheResolutionWithinItsBound) {
    struct Case {
        std::int32_t superSize;
        int width, height;
        std::size_t warnings;
    };
    for (const Case& c :
         {Case{2, 2560, 1440, 0}, Case{0, 1280, 720, 1}, Case{-5, 1280, 720, 1}, Case{1000, 3840, 2160, 1}}) {
        testsupport::LogCapture log;
        shot->Path = "big";
        shot->SuperSize = c.superSize;
        shot->Shot();
        engine::Texture2D back;
        // Loading the written file checks the real picture size. The path is set again for each
        // case, and each shot overwrites the same "big.png".
        ASSERT_TRUE(back.LoadFile((folder / "big.png").string())) << c.superSize;
        EXPECT_EQ(back.Width(), c.width) << c.superSize;
        EXPECT_EQ(back.Height(), c.height) << c.superSize;
        EXPECT_EQ(log.warnings.size(), c.warnings) << c.superSize;
    }
}

TEST_F(ScreenShotTest, EmptyPathIsLoggedAndWritesNothing) {
    testsupport::LogCapture log;
    // Path was never set, so the shot stops before the ending is added: it stays empty instead of
    // becoming ".png".
    shot->Shot();
    EXPECT_EQ(log.errors, std::vector<std::string>{"Path IsNullOrEmpty"});
    EXPECT_EQ(shot->Path, "");
    EXPECT_EQ(FilesUnder(data), 0u);
}

TEST_F(ScreenShotTest, PrefabSetsPathAndSuperSize) {
    // The component type has to be registered before the loader meets its name in the prefab.
    QV::RegisterScreenShotPrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(
        R"({"name": "Cam", "components": [{"type": "ScreenShot", "Path": "shots/a", "SuperSize": 3}]})", "Cam.json",
        &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    engine::GameObject* copy = prefab->Instantiate();
    auto* loaded = copy->GetComponent<ScreenShot>();
    ASSERT_NE(loaded, nullptr);
    // Loading does not add the ending; that happens only when a shot is taken.
    EXPECT_EQ(loaded->Path, "shots/a");
    EXPECT_EQ(loaded->SuperSize, 3);
}

}  // namespace
