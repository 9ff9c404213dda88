// Setting objects: a missing one is new, an unreadable one is new and its text is kept beside the store.
#include "framework/core/SettingObjectStore.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

// Stores a JSON-convertible object as text under a setting name and reads it back, including when
// the text is missing or unusable. Read and Write reach the setting component through
// GameEntryBase, so the fixture registers one before each test and withdraws it afterwards. Shop
// and its two JSON functions are the sample payload; an empty states list is how the tests
// recognise a new object.
struct Shop {
    std::vector<int> states;
};
void to_json(nlohmann::json& j, const Shop& s) {
    j = {{"states", s.states}};
}
// Both at and get throw, on a missing key and on a value of the wrong type, and the "wrong shape"
// case below depends on that.
void from_json(const nlohmann::json& j, Shop& s) {
    s.states = j.at("states").get<std::vector<int>>();
}

class SettingObjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("qv-settingobjects-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        setting = std::make_unique<appfw::SettingComponent>(folder / "GameFrameworkSetting.dat");
        GameEntryBase::SetSetting(setting.get());
    }
    void TearDown() override {
        // GameEntryBase was given a raw pointer, so it is cleared before the component it points
        // to is destroyed.
        GameEntryBase::SetSetting(nullptr);
        setting.reset();
        fs::remove_all(folder);
    }
    testing::RegistryScope registry;
    fs::path folder;
    std::unique_ptr<appfw::SettingComponent> setting;
};

TEST_F(SettingObjectStoreTest, MissingReadsAsNewAndWrittenReadsBack) {
    EXPECT_TRUE(SettingObjectStore::Read<Shop>("ShopItemStatesKey").states.empty());
    SettingObjectStore::Write("ShopItemStatesKey", Shop{{1, 2, 0, 0}});
    EXPECT_EQ(SettingObjectStore::Read<Shop>("ShopItemStatesKey").states, (std::vector<int>{1, 2, 0, 0}));
}

TEST_F(SettingObjectStoreTest, UnreadableTextIsBackedUpBeforeANewObjectIsReturned) {
    // The first text stops in the middle of the array and does not parse; the second is valid JSON
    // whose states is a string, so it fails only on conversion.
    const struct {
        const char* label;
        const char* text;
    } cases[] = {{"broken", "{\"states\":[1,"}, {"wrong shape", "{\"states\":\"x\"}"}};
    for (const auto& c : cases) {
        appfw::testing::LogCapture log;
        // Used unchanged as a file name, this setting name would climb out of the folder through
        // its "../".
        setting->SetString("../Shop Key", c.text);
        const std::string backup = SettingObjectStore::BackupPath(*setting, "../Shop Key");
        EXPECT_TRUE(SettingObjectStore::Read<Shop>("../Shop Key").states.empty()) << c.label;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.label;
        EXPECT_EQ(fs::path(backup).parent_path(), folder) << "the name cannot move the backup: " << backup;
        // A missing backup reads as an empty string, which differs from both texts, so it fails
        // here too.
        EXPECT_EQ(engine::Files::ReadAllText(backup).value_or(""), c.text) << c.label;
    }
}

TEST(SettingObjectStoreNoStoreTest, WithoutAStoreReadsNewAndLogs) {
    testing::RegistryScope registry;
    appfw::testing::LogCapture log;
    EXPECT_TRUE(SettingObjectStore::Read<Shop>("x").states.empty());
    SettingObjectStore::Write("x", Shop{});
    // One error comes from Read and one from Write; neither needs a registered store to return
    // normally.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace QV
