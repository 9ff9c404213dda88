// Sound service: music rows and effect rows, the muted-music rule, missing rows, stopping twice, pause and
// resume keeping the player's volumes, and the group setting operations.
#include "game/core/services/SoundExtension.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/EngineAssetLoaders.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/sound/SoundGroup.h"
#include "engine/audio/AudioSource.h"
#include "game/core/data/QVSoundInfo.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// Drives the static sound service against a real sound component and a small in-memory table, and
// checks the answers, the current music id and the logged warnings. The service's state outlives a
// single test, so it is reset on both sides of each one, and the component is handed in on every
// call. Most tests run no frames, so they judge what a call decides at once. The second fixture
// further down adds files on disk, a resource component and an audio source, and steps frames so
// that clips can load.
class SoundServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundExtension::Reset();
        auto* root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        root->AddComponent<appfw::EventComponent>();
        sound = root->AddComponent<appfw::SoundComponent>();
        // A fatal failure here makes the test framework skip the test body, so no test runs with a
        // group missing.
        for (const char* group : {"Music", "Sound", "UISound"}) ASSERT_TRUE(sound->AddSoundGroup(group));
        // The number after the volume is the kind: 1 plays as music, 2 as an effect. Rows 7 and 8
        // carry 0 and 3, one step outside that range on either side, to be refused.
        scope.MakeTable<QVSoundInfo>(
            "\t10001\tmusic\tMusic/InGame_FightBGM\t0.6\t1\t64\tFalse\n"
            "\t10003\tmusic\tMusic/InGame_HappyBGM\t0.6\t1\t64\tFalse\n"
            "\t100\teffect\tEffect/Common_Coin_Fly\t0.8\t2\t0\tFalse\n"
            "\t30\tloop\tEffect/Game_Tank_Engine\t0.8\t2\t0\tTrue\n"
            "\t7\tno kind\tEffect/x\t1\t0\t0\tFalse\n"
            "\t8\tno kind\tEffect/y\t1\t3\t0\tFalse\n");
    }
    // Runs before the members are destroyed, so the service lets go of its state while the scope
    // and its table still exist.
    void TearDown() override { SoundExtension::Reset(); }

    GameCoreScope scope{"sound"};
    appfw::SoundComponent* sound = nullptr;
};

TEST_F(SoundServiceTest, RowsPlayByTheirKind) {
    testsupport::LogCapture log;
    EXPECT_TRUE(SoundExtension::PlaySound(*sound, SoundType::Common_AwardFly).has_value() ==
                false);  // no row
    EXPECT_TRUE(SoundExtension::PlaySound(*sound, 100).has_value());
    // An effect that has just started must not count as music.
    EXPECT_FALSE(SoundExtension::IsPlayingMusic());
    EXPECT_TRUE(SoundExtension::PlaySound(*sound, 10001).has_value());
    EXPECT_TRUE(SoundExtension::IsPlayingMusic());
    EXPECT_EQ(SoundExtension::CurrentMusicId(), 10001);
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 7).has_value());
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 8).has_value());
    // The headless clip library's one note that the files have no length description is not about the rows.
    std::vector<std::string> rowWarnings;
    for (const std::string& w : log.warnings)
        if (w.find("is not decoded here") == std::string::npos) rowWarnings.push_back(w);
    // A missing id and the kinds 0 and 3 are refused silently here, whereas PlayMusic warns about
    // an id without a row.
    EXPECT_TRUE(rowWarnings.empty()) << (rowWarnings.empty() ? std::string() : rowWarnings.front());
}

// A reloaded sound table (a restart, another test's scope) is read afresh, never through rows already freed.
TEST_F(SoundServiceTest, AReplacedTableIsReadAfresh) {
    // This first lookup matters: it makes the service read the old table, so anything it kept from
    // it would show up below as a stale row 100.
    ASSERT_NE(SoundExtension::GetSoundInfoById(100), nullptr);
    scope.MakeTable<QVSoundInfo>("\t200\teffect\tEffect/Common_Coin_Fly\t0.5\t2\t0\tFalse\n");
    EXPECT_EQ(SoundExtension::GetSoundInfoById(100), nullptr);
    const QVSoundInfo* row = SoundExtension::GetSoundInfoById(200);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->Volume, 0.5f);
    EXPECT_TRUE(SoundExtension::PlaySound(*sound, 200).has_value());
}

TEST_F(SoundServiceTest, PlayingTheSameMusicRestartsIt) {
    const auto first = SoundExtension::PlayMusic(*sound, 10001);
    const auto second = SoundExtension::PlayMusic(*sound, 10001);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // No frame runs between the two calls, so the first track may still be loading and have no
    // agent yet. Both states are checked, because a load left pending could start the old track
    // later.
    EXPECT_FALSE(sound->IsLoadingSound(*first) || sound->GetSoundAgent(*first) != nullptr);
}

TEST_F(SoundServiceTest, MutedMusicKeepsWhatWasPlaying) {
    SoundExtension::PlayMusic(*sound, 10001);
    // Written straight to the settings, not through Mute, so the refusal has to come from the
    // stored value. Row 10003 is valid, which leaves muting as the only reason to refuse it.
    scope.setting->SetBool("Setting.MusicMuted", true);
    EXPECT_FALSE(SoundExtension::PlayMusic(*sound, 10003).has_value());
    EXPECT_EQ(SoundExtension::CurrentMusicId(), 10001);
    EXPECT_TRUE(SoundExtension::IsPlayingMusic());
}

// Together with the muted case this fixes the order inside PlayMusic: muting is answered before
// anything changes, but a missing row is found only after the old track is stopped and the new id
// stored. CurrentMusicId alone therefore doesn't prove that music is playing.
TEST_F(SoundServiceTest, MusicWithoutARowStopsTheOldTrackAndRemembersTheId) {
    testsupport::LogCapture log;
    SoundExtension::PlayMusic(*sound, 10001);
    EXPECT_FALSE(SoundExtension::PlayMusic(*sound, 4242).has_value());
    EXPECT_TRUE(log.WarningContains("Can not load music '4242' from data table."));
    EXPECT_FALSE(SoundExtension::IsPlayingMusic());
    EXPECT_EQ(SoundExtension::CurrentMusicId(), 4242);
    SoundExtension::StopMusic(*sound);
    EXPECT_EQ(SoundExtension::CurrentMusicId(), 4242);  // nothing held, nothing forgotten
}

TEST_F(SoundServiceTest, StoppingTwiceAnswersFalseTheSecondTime) {
    std::optional<int> engine = SoundExtension::PlaySound(*sound, 30);
    ASSERT_TRUE(engine.has_value());
    EXPECT_TRUE(SoundExtension::StopSound(*sound, engine));
    // StopSound empties the caller's optional, which is why the second call has nothing to stop
    // and answers false.
    EXPECT_FALSE(engine.has_value());
    EXPECT_FALSE(SoundExtension::StopSound(*sound, engine));
}

TEST_F(SoundServiceTest, PauseAndResumeGiveBackThePlayersVolumes) {
    SoundExtension::SetVolume(*sound, "Music", 0.4f);
    SoundExtension::SetVolume(*sound, "Sound", 0.7f);
    SoundExtension::PlayMusic(*sound, 10003);
    SoundExtension::PauseMusic(*sound);
    // The second pause meets volumes that are already 0. If it saved them again, resuming would
    // give back 0 instead of 0.4 and 0.7.
    SoundExtension::PauseMusic(*sound);
    for (appfw::SoundGroup* group : sound->GetAllSoundGroups()) EXPECT_FLOAT_EQ(group->Volume(), 0.0f);
    SoundExtension::ResumeSound(*sound);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Music"), 0.4f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 0.7f);
    // This group was never set, so it returns to its full starting volume.
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "UISound"), 1.0f);
    EXPECT_TRUE(SoundExtension::IsPlayingMusic());
    EXPECT_EQ(SoundExtension::CurrentMusicId(), 10003);
}

TEST_F(SoundServiceTest, GroupSettingsAreStoredAndBadNamesRefused) {
    testsupport::LogCapture log;
    SoundExtension::Mute(*sound, "Sound", true);
    EXPECT_TRUE(scope.setting->GetBool("Setting.SoundMuted", false));
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Sound"));
    // Row 100 plays in an earlier test, so the muted group is what stops it here.
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 100).has_value());
    SoundExtension::SetVolume(*sound, "Music", 0.25f);
    EXPECT_FLOAT_EQ(scope.setting->GetFloat("Setting.MusicVolume", 0.0f), 0.25f);
    // An unknown group reads as muted, and the attempt to mute it must leave no key in the
    // settings.
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Nope"));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, ""), 0.0f);
    SoundExtension::Mute(*sound, "Nope", true);
    EXPECT_FALSE(scope.setting->HasSetting("Setting.NopeMuted"));
    EXPECT_TRUE(log.WarningContains("Sound group 'Nope' is invalid."));
    EXPECT_TRUE(log.WarningContains("Sound group is invalid."));
}

TEST_F(SoundServiceTest, SoundFilesAreOggUnderTheSoundFolder) {
    // Table rows hold the path without folder or extension; both are added here.
    EXPECT_EQ(SoundExtension::SoundAsset("Effect/Common_Coin_Fly"),
              "Assets/GameMain/NResources/Sounds/Effect/Common_Coin_Fly.ogg");
}

}  // namespace
}  // namespace QV::Main

namespace QV::Main {
namespace {

// Audio sources take table sounds through the resource component; the clip cache stays bounded.
class SoundSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundExtension::Reset();
        folder = testing::ScratchFolder("sound-source");
        std::filesystem::create_directories(folder / "Sounds/Effect");
        std::string rows;
        for (int i = 1; i <= kSounds; ++i) {
            // The temporary stream closes at the end of the statement, so the file is complete
            // before anything loads it. Its text is no real audio, as these tests need only a clip
            // object.
            std::ofstream(folder / ("Sounds/Effect/s" + std::to_string(i) + ".ogg")) << "clip";
            rows += "\t" + std::to_string(i) + "\t\tEffect/s" + std::to_string(i) + "\t0.5\t2\t0\tFalse\n";
        }
        auto* root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        root->AddComponent<appfw::EventComponent>();
        auto* resources = root->AddComponent<appfw::ResourceComponent>();
        // The scratch folder takes the place of the part of the asset path before "Sounds", so
        // Effect/s1 is found at Sounds/Effect/s1.ogg inside it.
        resources->SetAssetRoot(folder.string());
        appfw::RegisterEngineAssetLoaders(*resources);
        GameEntryBase::SetResource(resources);
        sound = root->AddComponent<appfw::SoundComponent>();
        ASSERT_TRUE(sound->AddSoundGroup("Sound"));
        source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        scope.MakeTable<QVSoundInfo>(rows);
    }
    void TearDown() override {
        SoundExtension::Reset();
        std::filesystem::remove_all(folder);
    }

    // Six more sounds than the cache may hold, so playing them all must push clips out.
    static constexpr int kSounds = static_cast<int>(SoundExtension::ClipCacheLimit) + 6;
    GameCoreScope scope{"sound-source-store"};
    std::filesystem::path folder;
    appfw::SoundComponent* sound = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(SoundSourceTest, ATableSoundPlaysOnTheSourceFromTheCache) {
    // The last argument sets looping and wins over the row, which says False.
    SoundExtension::PlaySoundById(*sound, 1, *source, true, true);
    // The clip arrives through a load that needs frames to finish.
    scope.headless.Frames(3);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(SoundExtension::CachedClipCount(), 1u);
    SoundExtension::PlaySoundById(*sound, 1, *source, true, false);
    // No frames have run since the second call: the cached clip is reused and the loop flag
    // changes at once.
    EXPECT_EQ(SoundExtension::CachedClipCount(), 1u);
    EXPECT_FALSE(source->Loop());
}

TEST_F(SoundSourceTest, TheClipCacheNeverGrowsPastItsLimit) {
    for (int i = 1; i <= kSounds; ++i) {
        SoundExtension::PlaySoundById(*sound, i, *source, false, false);
        // Lets each load land before the next request, so the limit is tested after every
        // insertion.
        scope.headless.Frames(2);
        EXPECT_LE(SoundExtension::CachedClipCount(), SoundExtension::ClipCacheLimit) << i;
    }
    // A cache that stored nothing would also stay under the limit; this rules that out.
    EXPECT_GT(SoundExtension::CachedClipCount(), 0u);
    SoundExtension::ClearClipCache();
    EXPECT_EQ(SoundExtension::CachedClipCount(), 0u);
}

TEST_F(SoundSourceTest, AMissingRowStillRoutesTheSourceAndSaysSo) {
    testsupport::LogCapture log;
    SoundExtension::PlaySoundById(*sound, 9999, *source, true, false);
    EXPECT_TRUE(log.WarningContains("Can not load UI sound '9999' from data table."));
    EXPECT_EQ(source->Clip(), nullptr);
}

}  // namespace
}  // namespace QV::Main
