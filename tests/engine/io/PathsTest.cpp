/*
 * Checks how engine::Paths builds its folders from the environment, the product name and explicit
 * overrides, and how it maps foreign paths into them. Those settings are process-wide, so the
 * fixture saves two environment variables before a test and puts them back afterwards, together
 * with the overrides. The later tests feed in hostile paths and expect nullopt once a path would
 * leave its root.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/io/IoTestSupport.h"

namespace {

// Restores every setting the tests touch, including the environment.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveEnv("XDG_DATA_HOME", savedXdg_);
        SaveEnv("HOME", savedHome_);
    }
    void TearDown() override {
        RestoreEnv("XDG_DATA_HOME", savedXdg_);
        RestoreEnv("HOME", savedHome_);
        // An empty string drops an override, so the next test starts from the computed folder and
        // the default asset root instead of this test's values.
        engine::Paths::SetPersistentDataPath("");
        engine::Paths::SetProductName("partygames");
        engine::Paths::SetAssetRoot("");
    }

    // A slot left empty records that the variable was unset. RestoreEnv depends on that
    // difference, because setting an empty value is not the same as removing the variable.
    static void SaveEnv(const char* name, std::optional<std::string>& slot) {
        const char* value = getenv(name);
        if (value != nullptr) slot = value;
    }
    static void RestoreEnv(const char* name, const std::optional<std::string>& slot) {
        if (slot) {
            setenv(name, slot->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    testsupport::LogCapture log;

private:
    std::optional<std::string> savedXdg_;
    std::optional<std::string> savedHome_;
};

TEST_F(PathsTest, PersistentPathFollowsXdgThenHome) {
    setenv("XDG_DATA_HOME", "/xdg/data/", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/xdg/data/partygames");
    EXPECT_EQ(engine::Paths::ReadWritePath(), engine::Paths::PersistentDataPath());
    EXPECT_EQ(engine::Paths::ExternalStorageRoot(), "/xdg/data/partygames/external");

    // A relative XDG value is ignored rather than resolved against the working directory.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/home/player/.local/share/partygames");
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(engine::Paths::SetProductName("other"));
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/home/player/.local/share/other");
}

TEST_F(PathsTest, OverridesAndProductNameChecks) {
    engine::Paths::SetPersistentDataPath("/scratch/save/");
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/scratch/save");
    engine::Paths::SetAssetRoot("/game/assets/");
    EXPECT_EQ(engine::Paths::AssetRoot(), "/game/assets");
    engine::Paths::SetAssetRoot("");
    EXPECT_EQ(engine::Paths::AssetRoot(), "assets");

    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "bad\nname"}) {
        EXPECT_FALSE(engine::Paths::SetProductName(bad)) << bad;
    }
    EXPECT_EQ(engine::Paths::ProductName(), "partygames");
    // Six refused names give six errors, one for each, and the valid name set earlier survives
    // them all.
    EXPECT_EQ(log.errors.size(), 6u);
}

TEST_F(PathsTest, DevicePathsMapUnderExternalRootAndEscapesAreRefused) {
    engine::Paths::SetPersistentDataPath("/save");
    struct Case {
        const char* device;
        std::optional<std::string> mapped;
    };
    const std::vector<Case> cases = {
        {"/storage/emulated/0", "/save/external"},
        {"/storage/emulated/0/", "/save/external"},
        {"/storage/emulated/0/QVLog/log.txt", "/save/external/QVLog/log.txt"},
        {"/storage/emulated/0//a/./b", "/save/external/a/b"},
        {"/storage/emulated/0/a/../b.txt", "/save/external/b.txt"},
        {"/storage/emulated/0/..", std::nullopt},
        {"/storage/emulated/0/a/../../etc/passwd", std::nullopt},
        {"/storage/emulated/0/../0/x", std::nullopt},
        {"/storage/emulated/01/x", std::nullopt},
        {"/storage/emulated", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"storage/emulated/0/x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Paths::MapDevicePath(c.device), c.mapped) << c.device;
    }
    // The explicit length carries the embedded NUL into the string. Built from a plain const
    // char*, the string would end at "a" and map like an ordinary path.
    EXPECT_EQ(engine::Paths::MapDevicePath(std::string("/storage/emulated/0/a\0b", 24)), std::nullopt);
}

TEST_F(PathsTest, ResolveUnderKeepsRelativePathsInside) {
    EXPECT_EQ(engine::Paths::ResolveUnder("/root/", "a/b.txt"), "/root/a/b.txt");
    EXPECT_EQ(engine::Paths::ResolveUnder("/root", ""), "/root");
    EXPECT_EQ(engine::Paths::ResolveUnder("/root", "/etc/passwd"), std::nullopt);
    EXPECT_EQ(engine::Paths::ResolveUnder("/root", "../x"), std::nullopt);
    // One step down and two up ends outside the root, although the path begins with a harmless
    // segment.
    EXPECT_EQ(engine::Paths::ResolveUnder("/root", "a/../../x"), std::nullopt);
}

}  // namespace
