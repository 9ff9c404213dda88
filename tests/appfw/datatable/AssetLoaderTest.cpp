// The folder loader reads only files inside its root.
#include "appfw/datatable/AssetLoader.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

class AssetLoaderTest : public ::testing::Test {
protected:
    // The echo level is static state shared by the whole process, so TearDown has to put it back
    // after each test.
    void SetUp() override { engine::Log::SetEchoLevel(engine::LogType::Assert); }
    void TearDown() override { engine::Log::SetEchoLevel(engine::LogType::Log); }
    appfw::AssetLoader load = appfw::MakeFolderAssetLoader(std::string(QV_TEST_DATA_DIR) + "/datatable");
};

TEST_F(AssetLoaderTest, ReadsFilesUnderTheRootByteForByte) {
    const auto bytes = load("TestRows.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 59u);
    // Dot segments are resolved before the bounds are judged, so this name reaches the same file
    // and yields equal bytes.
    EXPECT_EQ(load("./sub/../TestRows.bytes"), bytes);  // stays inside the root
}

TEST_F(AssetLoaderTest, RefusesWhatIsNotAFileInsideTheRoot) {
    // In "a/../../TestRows.bytes" the first ".." cancels "a" and the second climbs above the root.
    // "../datatable/TestRows.bytes" is refused although it leads back in, and "." and "sub/.."
    // name a directory, not a file.
    for (const char* name : {"", "Missing.txt", ".", "../datatable/TestRows.bytes", "a/../../TestRows.bytes",
                             "/etc/hostname", "sub/.."}) {
        EXPECT_FALSE(load(name).has_value()) << name;
    }
}

TEST_F(AssetLoaderTest, LinksOutOfTheRootAreNotFollowed) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("qv-assetloader-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "assets/Inner");
    // This folder lies beside assets, the loader's root, so links into it lead outside.
    std::filesystem::create_directories(base / "secret");
    { std::ofstream(base / "secret/key.txt") << "secret"; }
    { std::ofstream(base / "assets/Inner/ok.txt") << "ok"; }
    std::filesystem::create_symlink(base / "secret/key.txt", base / "assets/key.txt");
    std::filesystem::create_directory_symlink(base / "secret", base / "assets/Out");
    std::filesystem::create_directory_symlink(base / "assets/Inner", base / "assets/In");
    const appfw::AssetLoader linked = appfw::MakeFolderAssetLoader(base / "assets");
    // The name has no ".." in it, so only following the link shows that the target is outside.
    EXPECT_FALSE(linked("key.txt").has_value());
    EXPECT_FALSE(linked("Out/key.txt").has_value());
    EXPECT_EQ(linked("In/ok.txt"), std::optional<std::string>("ok")) << "a link that stays inside is fine";
    std::filesystem::remove_all(base);
}

}  // namespace
