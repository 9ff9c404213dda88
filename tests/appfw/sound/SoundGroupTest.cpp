// Sound groups: which agent a new sound takes in a full group, and the group's mute and volume heard at once.
#include "appfw/sound/SoundGroup.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/appfw/sound/SoundTestSupport.h"

namespace {

using appfw::PlaySoundParams;
using engine::AudioEvent;
using Strings = std::vector<std::string>;

// Fills groups with looping sounds to see which agent a new sound wins, and changes group mute and
// volume to see the level follow. Replacement is decided by the priority in the play parameters,
// then by age. Levels are checked in two places: the source's effective volume, which changes at
// once, and the volume heard by the back end, read after a frame.
class SoundGroupTest : public soundtest::SoundFixture {
protected:
    int Play(const std::string& asset, const std::string& group, int priority) {
        PlaySoundParams params;
        params.priority = priority;
        // A looping sound never ends by itself, so an agent changes hands only when it is
        // replaced.
        params.loop = true;
        return sound->PlaySound(asset, group, 0, params);
    }
    // Serial ids of the sounds the group's agents hold, agent by agent.
    std::vector<int> Held(const std::string& group) {
        std::vector<int> out;
        const appfw::SoundGroup* g = sound->GetSoundGroup(group);
        // An idle agent gives 0, so {1, 2, 0, 0} means two sounds and two free agents.
        for (int i = 0; i < g->SoundAgentCount(); ++i) out.push_back(g->Agent(i)->SerialId());
        return out;
    }
};

TEST_F(SoundGroupTest, FullGroupReplacesItsLowestPriorityOldestFirst) {
    // UISound has four agents; the fifth and later sounds must win one.
    const struct {
        int priority;
        std::vector<int> held;  // after the play completes
        // Only the beginning of the outcome line, so a success can be given as "ok 5".
        const char* outcome;
    } steps[] = {
        {5, {1, 0, 0, 0}, "ok 1"},
        {3, {1, 2, 0, 0}, "ok 2"},
        {3, {1, 2, 3, 0}, "ok 3"},
        {9, {1, 2, 3, 4}, "ok 4"},
        {4, {1, 5, 3, 4}, "ok 5"},  // lowest (3), the older of the two
        {4, {1, 5, 6, 4}, "ok 6"},  // the other 3
        {4, {1, 7, 6, 4}, "ok 7"},  // equal priority replaces the oldest of the 4s
        {2, {1, 7, 6, 4}, "fail 8 Sounds/Beep.mp3 IgnoredDueToLowPriority"},
    };
    // The steps build on each other: each starts from the agents the one before it left behind.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.outcome);
        outcomes.clear();
        Play("Sounds/Beep.mp3", "UISound", step.priority);
        h.Frame();
        ASSERT_EQ(outcomes.size(), 1u);
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        EXPECT_EQ(outcomes[0].rfind(step.outcome, 0), 0u) << outcomes[0];
        EXPECT_EQ(Held("UISound"), step.held);
    }
    EXPECT_EQ(Active(), 4u);
    // Sounds 2, 3 and 5 were replaced. The last play, with priority 2 against a lowest held 4,
    // stops nothing.
    EXPECT_EQ(Records(AudioEvent::Stop).size(), 3u);  // the three replaced sounds
}

TEST_F(SoundGroupTest, AvoidingSamePriorityReplacementNeedsAStrictlyHigherPriority) {
    appfw::SoundGroup* music = sound->GetSoundGroup("Music");
    music->SetAvoidBeingReplacedBySamePriority(true);
    // Music has a single agent, so every later play here has to beat this sound.
    const int first = Play("Sounds/Bgm.mp3", "Music", 64);
    h.Frame();
    Play("Sounds/Beep.mp3", "Music", 64);
    h.Frame();
    EXPECT_EQ(outcomes.back(), "fail 2 Sounds/Beep.mp3 IgnoredDueToLowPriority");
    EXPECT_EQ(Held("Music"), std::vector<int>{first});
    Play("Sounds/Beep.mp3", "Music", 65);
    h.Frame();
    EXPECT_EQ(outcomes.back(), "ok 3 Sounds/Beep.mp3 Music");
    // The refused play used up id 2, so the winner with priority 65 is number 3.
    EXPECT_EQ(Held("Music"), std::vector<int>{3});

    music->SetAvoidBeingReplacedBySamePriority(false);
    // With the flag off again, 65 against 65 is enough to take the agent.
    Play("Sounds/Bgm.mp3", "Music", 65);
    h.Frame();
    EXPECT_EQ(Held("Music"), std::vector<int>{4});
}

TEST_F(SoundGroupTest, AnAgentWhoseSoundEndedIsFreeAgain) {
    PlaySoundParams once;  // Beep lasts 1 s and does not loop
    sound->PlaySound("Sounds/Beep.mp3", "Music", 0, once);
    h.Frame();
    ASSERT_NE(sound->GetSoundAgent(1), nullptr);
    // 1.1 s goes just past the clip's length. The sound ends by itself, which is recorded as End
    // and not as Stop.
    h.Seconds(1.1f);
    EXPECT_EQ(Records(AudioEvent::End).size(), 1u);
    EXPECT_EQ(sound->GetSoundAgent(1), nullptr);
    EXPECT_FALSE(sound->StopSound(1));
    PlaySoundParams low;
    low.priority = -5;  // would lose to any busy agent
    sound->PlaySound("Sounds/Bgm.mp3", "Music", 0, low);
    h.Frame();
    EXPECT_EQ(outcomes.back(), "ok 2 Sounds/Bgm.mp3 Music");
}

TEST_F(SoundGroupTest, MuteAndVolumeApplyToPlayingSoundsAtOnce) {
    PlaySoundParams params;
    params.volumeInSoundGroup = 0.5f;
    params.loop = true;
    const int id = sound->PlaySound("Sounds/Bgm.mp3", "Music", 0, params);
    sound->PlaySound("Sounds/Beep.mp3", "Sound", 0, params);
    h.Frame();
    engine::AudioSource* source = sound->GetSoundAgent(id)->Source();
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);
    EXPECT_FLOAT_EQ(HeardVolume("Bgm"), 0.5f);

    appfw::SoundGroup* music = sound->GetSoundGroup("Music");
    // Expected level is the sound's 0.5 times the group volume: 0.5 gives 0.25. A group volume of
    // 2.0 counts as 1.0 and gives 0.5, and mute gives 0 whatever the volume.
    const struct {
        bool mute;
        float volume;
        float heard;
    } cases[] = {{false, 0.5f, 0.25f},
                 {true, 0.5f, 0.0f},
                 {false, 1.0f, 0.5f},
                 {false, 2.0f, 0.5f},
                 {false, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mute " << c.mute << " volume " << c.volume);
        music->SetMute(c.mute);
        music->SetVolume(c.volume);
        EXPECT_FLOAT_EQ(source->EffectiveVolume(), c.heard);  // before any frame runs
        h.Frame();
        EXPECT_FLOAT_EQ(HeardVolume("Bgm"), c.heard);
    }
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(HeardVolume("Beep"), 0.5f);  // other groups keep their level
}

TEST_F(SoundGroupTest, MutedGroupAndMuteInGroupStartSilentAndPlayOn) {
    // This group starts out muted, with volume 0.8 and one agent.
    sound->AddSoundGroup("Quiet", false, true, 0.8f, 1);
    PlaySoundParams params;
    params.loop = true;
    const int quiet = sound->PlaySound("Sounds/Beep.mp3", "Quiet", 0, params);
    params.muteInSoundGroup = true;
    const int own = sound->PlaySound("Sounds/Bgm.mp3", "Sound", 0, params);
    h.Frame();
    // Both sounds have a Start record at volume 0: mute silences a sound but does not hold back
    // its start.
    EXPECT_FLOAT_EQ(Records(AudioEvent::Start)[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(Records(AudioEvent::Start)[1].volume, 0.0f);
    // Two separate switches are lifted here, the group's own mute and the mute of one sound within
    // its group. The levels then become 0.8 from the group volume and 1.0.
    sound->GetSoundGroup("Quiet")->SetMute(false);
    sound->GetSoundAgent(own)->SetMuteInSoundGroup(false);
    h.Frame();
    EXPECT_FLOAT_EQ(HeardVolume("Beep"), 0.8f);
    EXPECT_FLOAT_EQ(HeardVolume("Bgm"), 1.0f);
    EXPECT_TRUE(sound->GetSoundAgent(quiet)->IsPlaying());
}

// Callers that play on their own sources route them through the group's mixer group and follow its level.
TEST_F(SoundGroupTest, HelperExposesTheMixerGroupForCallersOwnSources) {
    appfw::SoundGroup* group = sound->GetSoundGroup("Sound");
    engine::AudioMixerGroup* mixer = group->Helper()->MixerGroup();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer, group->MixerGroup());
    EXPECT_EQ(&mixer->Mixer(), &sound->Mixer());
    // This source belongs to no agent; the mixer group is its only link to the sound group.
    auto* own = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    own->SetClip(clips["Sounds/Beep.mp3"]);
    own->SetOutputAudioMixerGroup(mixer);
    own->SetVolume(0.5f);
    group->SetVolume(0.5f);
    // The source's 0.5 times the group's 0.5 gives 0.25, although the sound component never played
    // it.
    EXPECT_FLOAT_EQ(own->EffectiveVolume(), 0.25f);
    group->SetMute(true);
    EXPECT_FLOAT_EQ(own->EffectiveVolume(), 0.0f);
}

}  // namespace
