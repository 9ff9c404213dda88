/*
 * Checks the tree of mixer groups and how it shapes the volume of the sources routed into it.
 * Groups form a chain up to Master, and a group's effective volume is the product along that
 * chain, or zero if a muted group lies on it. The first tests use a mixer alone. The routing
 * fixture sends a source through Battle, then Music, then Master, and reads the recording back end
 * to see which volumes arrive and in which frame.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::AudioEvent;
using engine::AudioMixer;
using engine::AudioMixerGroup;

TEST(AudioMixerTest, GroupsHangUnderMasterAndAreFoundByName) {
    AudioMixer mixer("Main");
    EXPECT_EQ(mixer.Master().Name(), "Master");
    EXPECT_EQ(mixer.Master().Parent(), nullptr);
    AudioMixerGroup& music = mixer.AddGroup("Music");
    AudioMixerGroup& battle = mixer.AddGroup("Battle", &music);
    EXPECT_EQ(music.Parent(), &mixer.Master());
    EXPECT_EQ(battle.Parent(), &music);
    EXPECT_EQ(mixer.FindGroup("Battle"), &battle);
    EXPECT_EQ(mixer.FindGroup("Nope"), nullptr);
    // The list starts with Master and then follows the order in which groups were added.
    EXPECT_EQ(mixer.Groups(), (std::vector<AudioMixerGroup*>{&mixer.Master(), &music, &battle}));
}

TEST(AudioMixerTest, AParentFromAnotherMixerIsRefused) {
    testsupport::LogCapture log;
    AudioMixer a, b;
    // A foreign parent does not make the call fail. The group is still created, but under its own
    // mixer's Master, and one error is logged.
    AudioMixerGroup& g = a.AddGroup("G", &b.Master());
    EXPECT_EQ(g.Parent(), &a.Master());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(AudioMixerTest, EffectiveVolumeMultipliesDownTheChainAndMuteSilencesBelow) {
    AudioMixer mixer;
    AudioMixerGroup& music = mixer.AddGroup("Music");
    AudioMixerGroup& battle = mixer.AddGroup("Battle", &music);
    mixer.Master().SetVolume(0.5f);
    music.SetVolume(0.5f);
    battle.SetVolume(0.8f);
    // 0.5 * 0.5 * 0.8 = 0.2 for Battle, and 0.5 * 0.5 = 0.25 for Music.
    EXPECT_FLOAT_EQ(battle.EffectiveVolume(), 0.2f);
    EXPECT_FLOAT_EQ(music.EffectiveVolume(), 0.25f);
    // Muting Music silences it and Battle beneath it, but Master above keeps its 0.5.
    music.SetMute(true);
    EXPECT_FLOAT_EQ(battle.EffectiveVolume(), 0.0f);
    EXPECT_FLOAT_EQ(mixer.Master().EffectiveVolume(), 0.5f);
    music.SetVolume(7.0f);
    // Volume gives the stored setting, clamped from 7 to 1, although the group is still muted.
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
}

class AudioMixerRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Frame();
        // Held by pointer so that a test can destroy the mixer while the source is still routed
        // into it.
        mixer = std::make_unique<AudioMixer>();
        music = &mixer->AddGroup("Music");
        battle = &mixer->AddGroup("Battle", music);
        auto* object = engine::GameObject::Create("band");
        source = object->AddComponent<engine::AudioSource>();
        source->SetClip(audiotest::Tone("theme", 5.0f));
        source->SetOutputAudioMixerGroup(battle);
    }
    engine::RecordingAudioBackend& Log() { return *h.App().GetSystem<engine::AudioSystem>().Recording(); }

    testsupport::Headless h;
    // Declared after h, so the mixer is destroyed first at the end of a test, while the source
    // routed into it still exists.
    std::unique_ptr<AudioMixer> mixer;
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* battle = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioMixerRoutingTest, SourceVolumeTimesGroupChainReachesTheBackEnd) {
    source->SetVolume(0.5f);
    music->SetVolume(0.5f);
    battle->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.2f);
    source->Play();
    const auto start = Log().Records(AudioEvent::Start).at(0);
    // The record names the group the source is routed to directly, not the parents whose volumes
    // also count.
    EXPECT_EQ(start.group, "Battle");
    EXPECT_FLOAT_EQ(start.volume, 0.2f);
}

TEST_F(AudioMixerRoutingTest, GroupChangesReachPlayingSoundsTheSameFrame) {
    source->Play();
    h.Frame();
    EXPECT_TRUE(Log().Records(AudioEvent::Volume).empty());  // nothing changed, nothing sent

    music->SetMute(true);
    // Volumes are sent during the frame, so this frame is what makes the mute visible as a record
    // of its own.
    h.Frame();
    music->SetMute(false);
    music->SetVolume(0.25f);
    h.Frame();
    const auto volumes = Log().Records(AudioEvent::Volume);
    // Unmuting and setting 0.25 happen between two frames and arrive as one record holding the
    // final value, which gives two records in all.
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.25f);
    EXPECT_EQ(volumes[1].frame, engine::Time::FrameCount());
    EXPECT_TRUE(source->IsPlaying());  // a muted group still plays, silently
}

TEST_F(AudioMixerRoutingTest, ADestroyedMixerLeavesTheSourceUnrouted) {
    source->SetVolume(0.6f);
    music->SetVolume(0.5f);
    source->Play();
    mixer.reset();
    EXPECT_EQ(source->OutputAudioMixerGroup(), nullptr);
    // With the group at 0.5 the sound played at 0.3. Once the mixer is gone only the source's own
    // 0.6 counts, and the next frame sends that to the back end.
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.6f);
    h.Frame();
    EXPECT_FLOAT_EQ(Log().Records(AudioEvent::Volume).at(0).volume, 0.6f);
}

}  // namespace
