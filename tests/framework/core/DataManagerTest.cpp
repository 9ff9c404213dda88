// Saved objects: loaded from the preference store on first read, registered, saved at pause, reset.
#include "framework/core/DataManager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "framework/core/GamePlayerData.h"
#include "framework/core/PreferenceExtension.h"
#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

// Drives one saved object type through its whole life: text in the preference store is parsed when
// Instance() is first called, the object is then listed by the DataManager singleton, and a pause
// writes it back as JSON. The store is reached through a static pointer set by the fixture, and
// the object and the list outlive a single test. Each test is therefore bracketed by a reset on
// both sides.
struct Audio : Data<Audio> {
    std::string name() const override { return "AudioData"; }
    float volume = 1.0f;
};
void to_json(nlohmann::json& j, const Audio& a) {
    j = {{"volume", a.volume}};
}
// A missing key gives 1.0, the same as the member's default, so a stored {} loads like a fresh
// object.
void from_json(const nlohmann::json& j, Audio& a) {
    a.volume = j.value("volume", 1.0f);
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceExtension::SetStore(&store);
        Audio::Reset();
    }
    void TearDown() override {
        // The object is dropped before the store pointer is cleared, and the pointer is cleared
        // before the fixture's own store member is destroyed.
        Audio::Reset();
        PreferenceExtension::SetStore(nullptr);
        std::filesystem::remove(file);
    }
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qv-data-" + std::to_string(::getpid()));
    engine::PreferenceStore store{file};
};

TEST_F(DataManagerTest, FirstReadLoadsStoredTextAndRegisters) {
    store.SetString("AudioData", R"({"volume":0.25})");
    Audio& audio = Audio::Instance();
    EXPECT_EQ(audio.volume, 0.25f);
    EXPECT_EQ(&Audio::Instance(), &audio);
    ASSERT_EQ(DataManager::Instance().datas().size(), 1u);
    EXPECT_EQ(DataManager::Instance().datas()[0], &audio);
}

TEST_F(DataManagerTest, PauseSavesEveryObjectAndResetReloads) {
    // 0.5 has an exact binary form, so the saved text is exactly 0.5; a value such as 0.1f would
    // be written with many more digits.
    Audio::Instance().volume = 0.5f;
    GamePlayerData saver;
    saver.OnApplicationPause(false);
    EXPECT_FALSE(store.HasKey("AudioData")) << "resuming saves nothing";
    saver.OnApplicationPause(true);
    EXPECT_EQ(store.GetString("AudioData"), R"({"volume":0.5})");
    Audio::Reset();
    EXPECT_TRUE(DataManager::Instance().datas().empty());
    EXPECT_EQ(Audio::Instance().volume, 0.5f);
}

TEST_F(DataManagerTest, UnreadableStoredTextStartsFresh) {
    appfw::testing::LogCapture log;
    store.SetString("AudioData", "{nope");
    EXPECT_EQ(Audio::Instance().volume, 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace QV
