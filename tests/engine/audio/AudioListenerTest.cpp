/*
 * Checks the pause and volume that apply to all sources at once, set through static AudioListener
 * calls. The fixture creates two sources with one-second tones, and the tests compare what the
 * sources report with what the recording back end logged. Pausing can come from the game, from the
 * application or from a source itself, and the tests check that releasing one of these does not
 * release another.
 */
#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::AudioEvent;
using engine::AudioListener;

class AudioListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Frame();
        auto* object = engine::GameObject::Create("speaker");
        a = object->AddComponent<engine::AudioSource>();
        a->SetClip(audiotest::Tone("a", 1.0f));
        b = engine::GameObject::Create("other")->AddComponent<engine::AudioSource>();
        b->SetClip(audiotest::Tone("b", 1.0f));
    }
    // Reads the log of the installed recording back end. The pointer is dereferenced unchecked, so
    // a test using this must not swap in another kind of back end.
    engine::RecordingAudioBackend& Log() { return *h.App().GetSystem<engine::AudioSystem>().Recording(); }

    testsupport::Headless h;
    engine::AudioSource* a = nullptr;
    engine::AudioSource* b = nullptr;
};

TEST_F(AudioListenerTest, PauseHoldsEverySourceWhichStillCountsAsPlaying) {
    a->Play();
    b->Play();
    // 30 frames of 1/60 s put both one-second clips at 0.5 s, the position that must survive the
    // 120 held frames below.
    h.Frames(30);
    AudioListener::SetPaused(true);
    EXPECT_TRUE(AudioListener::Paused());
    const auto pauses = Log().Records(AudioEvent::Pause);
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].clip, "a");
    EXPECT_EQ(pauses[1].clip, "b");
    h.Frames(120);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_NEAR(a->PlaybackTime(), 0.5f, 1e-4f);

    AudioListener::SetPaused(false);
    EXPECT_EQ(Log().Records(AudioEvent::Resume).size(), 2u);
    // The remaining 0.5 s takes 30 more frames, which shows that held time did not count towards
    // the length.
    h.Frames(30);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AudioListenerTest, ASourcePausedDuringTheListenerPauseStaysPausedAfterIt) {
    a->Play();
    AudioListener::SetPaused(true);
    a->Pause();
    AudioListener::SetPaused(false);
    EXPECT_FALSE(a->IsPlaying());
    // The source's own pause still holds it when the listener pause ends, so the back end must not
    // be told to resume.
    EXPECT_TRUE(Log().Records(AudioEvent::Resume).empty());
}

TEST_F(AudioListenerTest, SoundsStartedWhilePausedStartHeld) {
    AudioListener::SetPaused(true);
    a->Play();
    const auto& records = Log().Records();
    // The voice is started and then paused at once, so the back end knows it and can resume it
    // later.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].event, AudioEvent::Start);
    EXPECT_EQ(records[1].event, AudioEvent::Pause);
    h.Frames(90);
    EXPECT_FLOAT_EQ(a->PlaybackTime(), 0.0f);
}

TEST_F(AudioListenerTest, ApplicationPauseIsFollowedWithoutUndoingTheGamesOwnPause) {
    a->Play();
    h.App().SetPaused(true);
    EXPECT_TRUE(AudioListener::Paused());
    EXPECT_EQ(Log().Records(AudioEvent::Pause).size(), 1u);
    h.App().SetPaused(false);
    EXPECT_FALSE(AudioListener::Paused());
    EXPECT_EQ(Log().Records(AudioEvent::Resume).size(), 1u);

    AudioListener::SetPaused(true);
    h.App().SetPaused(true);
    h.App().SetPaused(false);
    EXPECT_TRUE(AudioListener::Paused());
    // The count is still the one from the first half: the application resumed, but the game's own
    // pause kept the sounds held.
    EXPECT_EQ(Log().Records(AudioEvent::Resume).size(), 1u);
}

TEST_F(AudioListenerTest, VolumeScalesEverySource) {
    a->SetVolume(0.5f);
    a->Play();
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_FLOAT_EQ(a->EffectiveVolume(), 0.25f);
    // EffectiveVolume changes at once, while the back end is told on the next frame. The product
    // is 0.5 * 0.5 = 0.25.
    h.Frame();
    EXPECT_FLOAT_EQ(Log().Records(AudioEvent::Volume).at(0).volume, 0.25f);
    AudioListener::SetVolume(-3.0f);
    // A negative volume is clamped to 0.
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
}

}  // namespace
