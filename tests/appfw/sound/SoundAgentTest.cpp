// Sound agents: play settings reaching the source, fades on unscaled time, pause and resume.
#include "appfw/sound/SoundAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/appfw/sound/SoundTestSupport.h"

namespace {

using appfw::PlaySoundParams;
using engine::AudioEvent;

// Plays a looping track on the single agent of the Music group and steps frames to check what the
// agent does with settings, fades, pauses and stops. Calls go through the sound component by
// serial id, while results are read from the agent, its source and the recorded audio events. A
// play needs one frame to start, which is why the helper steps one before it returns the id.
class SoundAgentTest : public soundtest::SoundFixture {
protected:
    // A looping 10 s track on the music agent, started.
    int PlayBgm(PlaySoundParams params = {}) {
        // The parameters come by value, so forcing the loop leaves the caller's copy alone.
        params.loop = true;
        const int id = sound->PlaySound("Sounds/Bgm.mp3", "Music", 0, params);
        h.Frame();
        return id;
    }
    // Music has one agent, so index 0 is the agent of whichever sound the group holds.
    appfw::SoundAgent* Agent() { return sound->GetSoundGroup("Music")->Agent(0); }
};

TEST_F(SoundAgentTest, ParamsReachTheSource) {
    PlaySoundParams params;
    params.time = 2.5f;
    params.pitch = 1.5f;
    params.spatialBlend = 1.0f;
    params.priority = 64;
    params.volumeInSoundGroup = 0.6f;
    PlayBgm(params);
    const engine::AudioSource* source = Agent()->Source();
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_EQ(source->Priority(), 64);  // the engine counts 0 as most important
    EXPECT_FLOAT_EQ(Agent()->VolumeInSoundGroup(), 0.6f);
    EXPECT_EQ(Agent()->Priority(), 64);
    EXPECT_FLOAT_EQ(Agent()->Length(), 10.0f);
    ASSERT_EQ(Records(AudioEvent::Seek).size(), 1u);
    EXPECT_FLOAT_EQ(Records(AudioEvent::Seek)[0].value, 2.5f);
    // The start frame has already moved playback on from the 2.5 s it was sent to.
    EXPECT_GT(Agent()->PlaybackTime(), 2.5f);
}

TEST_F(SoundAgentTest, StopWithFadeOutFadesOnUnscaledTimeThenStops) {
    // With a time scale of 0 game time stands still, so the second round passes only if the fade
    // runs on unscaled time.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        // Without this the second round would also count the first round's Stop record.
        Recording().Clear();
        engine::Time::SetTimeScale(1.0f);
        const int id = PlayBgm();
        engine::Time::SetTimeScale(timeScale);
        EXPECT_TRUE(sound->StopSound(id, 0.5f));
        EXPECT_EQ(sound->GetSoundAgent(id), Agent());  // still held while it fades
        // Halfway through the 0.5 s fade the volume is 1 - 0.25 / 0.5 = 0.5, give or take a
        // frame's step.
        h.Seconds(0.25f);
        EXPECT_NEAR(HeardVolume("Bgm"), 0.5f, 0.04f);
        EXPECT_EQ(Active(), 1u);
        // 0.55 s have now passed, beyond the end of the fade, so the stop is complete and the id
        // no longer finds an agent.
        h.Seconds(0.3f);
        EXPECT_EQ(Active(), 0u);
        EXPECT_EQ(Records(AudioEvent::Stop).size(), 1u);
        EXPECT_EQ(sound->GetSoundAgent(id), nullptr);
        EXPECT_FALSE(sound->StopSound(id));
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SoundAgentTest, AStopWithoutFadeCutsAFadeOutShort) {
    const int id = PlayBgm();
    sound->StopSound(id, 2.0f);
    h.Frames(5);
    // Five frames are only a small part of the 2 s fade; the sound still counts as held, so the
    // second stop returns true and ends it without another frame.
    EXPECT_TRUE(sound->StopSound(id));
    EXPECT_EQ(Active(), 0u);
}

TEST_F(SoundAgentTest, FadeInRisesFromSilenceToTheVolumeInGroup) {
    PlaySoundParams params;
    params.fadeInSeconds = 1.0f;
    params.volumeInSoundGroup = 0.8f;
    engine::Time::SetTimeScale(0.0f);
    PlayBgm(params);
    EXPECT_FLOAT_EQ(Records(AudioEvent::Start)[0].volume, 0.0f);
    // Half of the 1 s fade towards 0.8 gives 0.4. After 1.1 s the volume rests at exactly 0.8 and
    // does not overshoot.
    h.Seconds(0.5f);
    EXPECT_NEAR(HeardVolume("Bgm"), 0.4f, 0.03f);
    h.Seconds(0.6f);
    EXPECT_FLOAT_EQ(HeardVolume("Bgm"), 0.8f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SoundAgentTest, PauseAndResumeAtOnce) {
    const int id = PlayBgm();
    EXPECT_TRUE(sound->PauseSound(id));
    EXPECT_FALSE(sound->PauseSound(id));  // already paused
    EXPECT_TRUE(Agent()->IsPaused());
    EXPECT_FALSE(Agent()->IsPlaying());
    const float at = Agent()->PlaybackTime();
    h.Seconds(1.0f);
    EXPECT_FLOAT_EQ(Agent()->PlaybackTime(), at);
    EXPECT_EQ(sound->GetSoundAgent(id), Agent());  // a paused sound keeps its agent
    EXPECT_TRUE(sound->ResumeSound(id));
    EXPECT_FALSE(sound->ResumeSound(id));
    h.Frame();
    EXPECT_GT(Agent()->PlaybackTime(), at);
    EXPECT_EQ(Records(AudioEvent::Pause).size(), 1u);
    EXPECT_EQ(Records(AudioEvent::Resume).size(), 1u);
    EXPECT_FALSE(sound->PauseSound(42));
    EXPECT_FALSE(sound->ResumeSound(42));
}

TEST_F(SoundAgentTest, APausedSoundStillHoldsItsAgent) {
    const int id = PlayBgm();
    sound->PauseSound(id);
    PlaySoundParams params;
    // A free agent accepts any priority, so the refusal shows that the paused agent still counts
    // as busy.
    params.priority = -1;
    sound->PlaySound("Sounds/Beep.mp3", "Music", 0, params);
    h.Frame();
    EXPECT_EQ(outcomes.back(), "fail 2 Sounds/Beep.mp3 IgnoredDueToLowPriority");
    EXPECT_EQ(Agent()->SerialId(), id);
}

TEST_F(SoundAgentTest, PauseAndResumeWithFades) {
    const int id = PlayBgm();
    EXPECT_TRUE(sound->PauseSound(id, 0.5f));
    h.Seconds(0.25f);
    EXPECT_NEAR(HeardVolume("Bgm"), 0.5f, 0.04f);
    // During the fade the sound is still playing; the real pause, and its record, come only once
    // the volume has run down.
    EXPECT_FALSE(Agent()->IsPaused());
    EXPECT_TRUE(Records(AudioEvent::Pause).empty());
    h.Seconds(0.3f);
    EXPECT_TRUE(Agent()->IsPaused());
    EXPECT_EQ(Records(AudioEvent::Pause).size(), 1u);

    EXPECT_TRUE(sound->ResumeSound(id, 0.5f));
    h.Frame();
    // The order is reversed for a resume: the source runs again first, near silence, and then the
    // volume climbs.
    EXPECT_EQ(Records(AudioEvent::Resume).size(), 1u);
    EXPECT_LT(HeardVolume("Bgm"), 0.1f);
    h.Seconds(0.5f);
    EXPECT_FLOAT_EQ(HeardVolume("Bgm"), 1.0f);
}

TEST_F(SoundAgentTest, ResumeDuringAPauseFadeTurnsItBack) {
    const int id = PlayBgm();
    sound->PauseSound(id, 1.0f);
    h.Seconds(0.5f);
    // Resume returns true although the agent is not paused yet, because a pause is under way that
    // it can call off.
    EXPECT_TRUE(sound->ResumeSound(id));
    h.Frame();
    EXPECT_FLOAT_EQ(HeardVolume("Bgm"), 1.0f);
    // The pause fade had 0.5 s left, so waiting 1 s shows that its pending pause was dropped and
    // not merely delayed.
    h.Seconds(1.0f);
    EXPECT_TRUE(Records(AudioEvent::Pause).empty());
    EXPECT_TRUE(Agent()->IsPlaying());
}

TEST_F(SoundAgentTest, StoppingAPausedSoundEndsItAtOnce) {
    const int id = PlayBgm();
    sound->PauseSound(id);
    // A paused sound has nothing audible to fade, so the 1 s is ignored and the agent is free,
    // with serial id 0, before any frame runs.
    EXPECT_TRUE(sound->StopSound(id, 1.0f));
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(Agent()->SerialId(), 0);
}

}  // namespace
