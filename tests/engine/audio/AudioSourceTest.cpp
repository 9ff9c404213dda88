/*
 * Checks a single AudioSource from Play to its end: looping, pausing, seeking, one-shots,
 * activation and copying. The fixture gives each test a source with a one-second tone in a
 * headless application, and tests advance time by running frames of 1/60 s. Expected lengths are
 * therefore frame counts, with 60 frames for the whole clip at pitch 1. Results are read from the
 * source itself and from the log of the recording back end, which shows what was sent and in what
 * order.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Frame();
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(audiotest::Tone("beep", 1.0f));
    }
    engine::RecordingAudioBackend& Log() { return *h.App().GetSystem<engine::AudioSystem>().Recording(); }
    // Reduces the log to the kinds of event, so a test can compare the whole sequence and also
    // catch records that should not be there.
    std::vector<AudioEvent> Events() {
        std::vector<AudioEvent> out;
        for (const auto& r : Log().Records()) out.push_back(r.event);
        return out;
    }

    testsupport::Headless h;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, DefaultsAreTwoDimensionalAndSilentUntilPlayed) {
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
    EXPECT_EQ(source->Priority(), 128);
    h.Frames(3);
    EXPECT_TRUE(Log().Records().empty());
}

TEST_F(AudioSourceTest, SettersClampToTheirRanges) {
    // The values lie outside the ranges on purpose: volume 1.5 becomes 1, pitch -1 becomes 0,
    // priority 999 becomes 256 and spatial blend 2 becomes 1.
    source->SetVolume(1.5f);
    source->SetPitch(-1.0f);
    source->SetPriority(999);
    source->SetSpatialBlend(2.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 0.0f);
    EXPECT_EQ(source->Priority(), 256);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
}

TEST_F(AudioSourceTest, PlayRecordsTheStartAndPlaysUntilStopped) {
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    const auto starts = Log().Records(AudioEvent::Start);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "beep");
    EXPECT_EQ(starts[0].group, "");
    // Play reaches the back end immediately, without waiting for the next frame.
    EXPECT_EQ(starts[0].frame, engine::Time::FrameCount());
    EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
    EXPECT_FALSE(starts[0].loop);

    h.Frames(10);
    EXPECT_NEAR(source->PlaybackTime(), 10.0f / 60.0f, 1e-5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Stop returns the position to the start, unlike Pause, which keeps it.
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    source->Stop();  // nothing left to stop: no second record
    EXPECT_EQ(Events(), (std::vector<AudioEvent>{AudioEvent::Start, AudioEvent::Stop}));
}

TEST_F(AudioSourceTest, NonLoopingSourceEndsAfterLengthOverPitch) {
    struct Case {
        float pitch;
        int frames;
    };
    // The frame count is 60 / pitch for the one-second clip. Pitch 1.5, for example, ends it after
    // 60 / 1.5 = 40 frames.
    for (const Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}, Case{1.5f, 40}}) {
        // Clears the records of the previous case, so the single End counted below belongs to this
        // one.
        Log().Clear();
        source->SetPitch(c.pitch);
        source->Play();
        const int started = engine::Time::FrameCount();
        // Stopping one frame short proves that the sound ends exactly on the expected frame and
        // not earlier.
        h.Frames(c.frames - 1);
        EXPECT_TRUE(source->IsPlaying()) << c.pitch;
        h.Frame();
        EXPECT_FALSE(source->IsPlaying()) << c.pitch;
        const auto ends = Log().Records(AudioEvent::End);
        ASSERT_EQ(ends.size(), 1u) << c.pitch;
        EXPECT_EQ(ends[0].frame - started, c.frames) << c.pitch;
    }
}

TEST_F(AudioSourceTest, LengthRunsOnUnscaledTime) {
    // With scaled time frozen the one-second clip must still finish in 60 frames.
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    h.Frames(60);
    EXPECT_FALSE(source->IsPlaying());
    // The scale is set through a static call and not on the source, so it is put back once the
    // test is done.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndKeepsPlaying) {
    source->SetClip(audiotest::Tone("hum", 0.5f));
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(Log().Records(AudioEvent::Start)[0].loop);
    h.Frames(40);
    EXPECT_TRUE(source->IsPlaying());
    // 40 frames are about 0.667 s. One pass of 0.5 s is taken off, which leaves about 0.167 s into
    // the second pass.
    EXPECT_NEAR(source->PlaybackTime(), 40.0f / 60.0f - 0.5f, 1e-4f);
    h.Seconds(10.0f);
    EXPECT_TRUE(source->IsPlaying());
    // Wrapping round is not an end, so no End record may appear while the loop is on.
    EXPECT_TRUE(Log().Records(AudioEvent::End).empty());

    // Turning the loop off lets the current pass finish.
    source->SetLoop(false);
    // One full clip length is enough for the current pass to finish, wherever in the loop the
    // source happens to be.
    h.Seconds(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Log().Records(AudioEvent::End).size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseContinues) {
    source->Play();
    h.Frames(30);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    h.Frames(100);
    // 30 frames were played before the pause. The 100 paused frames add nothing.
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 0.5 s, or 30 frames, remain. After 29 the source still plays, and the next frame ends it.
    h.Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    h.Frame();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Events(), (std::vector<AudioEvent>{AudioEvent::Start, AudioEvent::Pause, AudioEvent::Resume,
                                                 AudioEvent::End}));
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningEvenWhenPaused) {
    source->Play();
    h.Frames(30);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    // The held voice is stopped and a new one started. A Resume record here would mean that the
    // old position had been kept.
    EXPECT_EQ(Events(), (std::vector<AudioEvent>{AudioEvent::Start, AudioEvent::Pause, AudioEvent::Stop,
                                                 AudioEvent::Start}));
}

TEST_F(AudioSourceTest, SeekingMovesThePositionAndShortensTheRest) {
    source->Play();
    source->SetPlaybackTime(0.75f);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.75f);
    const auto seeks = Log().Records(AudioEvent::Seek);
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_FLOAT_EQ(seeks[0].value, 0.75f);
    // Seeking to 0.75 s leaves 0.25 s of the clip, which is 15 frames.
    h.Frames(15);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsIt) {
    source->SetLoop(true);
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Events().back(), AudioEvent::Stop);
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());  // play-on-awake is off

    source->Play();
    // Disabling the component stops the sound just as deactivating its object does.
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    source->SetEnabled(true);
    source->Play();
    GameObject::Destroy(object);
    // The checks come after a full frame, by which time the destroyed object's voice must have
    // been stopped and removed. Neither object nor source may be used from here on.
    h.Frame();
    EXPECT_EQ(Events().back(), AudioEvent::Stop);
    EXPECT_EQ(h.App().GetSystem<engine::AudioSystem>().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ParentDeactivationStopsAChildSource) {
    GameObject* parent = GameObject::Create("parent");
    object->transform().SetParent(&parent->transform(), false);
    source->Play();
    // Only the parent is switched off, so the source has to react to its state in the hierarchy
    // and not just to its own object's flag.
    parent->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
    GameObject* other = GameObject::Create("other");
    // Deactivated before the component is added, so that the clip and play-on-awake are in place
    // before the source first becomes active.
    other->SetActive(false);
    auto* s = other->AddComponent<AudioSource>();
    s->SetClip(audiotest::Tone("jingle", 2.0f));
    s->SetPlayOnAwake(true);
    EXPECT_FALSE(s->IsPlaying());
    other->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    other->SetActive(false);
    other->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    // Each activation starts the clip anew, and the deactivation between them stops it.
    EXPECT_EQ(Events(), (std::vector<AudioEvent>{AudioEvent::Start, AudioEvent::Stop, AudioEvent::Start}));
}

TEST_F(AudioSourceTest, RefusesToPlayWhenDisabledOrWithoutAClip) {
    testsupport::LogCapture log;
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(audiotest::Tone("x", 1.0f));
    source->SetEnabled(true);
    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Log().Records().empty());
    // One warning for each refused call: Play and PlayOneShot while disabled, Play without a clip,
    // and PlayOneShot with null.
    EXPECT_EQ(log.warnings.size(), 4u);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOneThatPlays) {
    auto clip = source->Clip();
    source->Play();
    source->SetClip(clip);  // same clip: keeps playing
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(audiotest::Tone("other", 1.0f));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    source->SetVolume(0.8f);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(audiotest::Tone("click", 0.25f), 0.5f);
    auto starts = Log().Records(AudioEvent::Start);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].clip, "click");
    EXPECT_TRUE(starts[1].oneShot);
    EXPECT_FALSE(starts[1].loop);  // a one-shot never loops
    // The one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(starts[1].volume, 0.4f);

    // 15 frames are 0.25 s, the full length of the click. The looping clip beneath it has its own
    // voice and goes on.
    h.Frames(15);
    const auto ends = Log().Records(AudioEvent::End);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].clip, "click");
    EXPECT_TRUE(source->IsPlaying());

    // A restart keeps running one-shots; Stop ends everything.
    source->PlayOneShot(audiotest::Tone("click", 0.25f));
    source->Play();
    // The two voices are the restarted clip and the second click. The first click has already
    // ended.
    EXPECT_EQ(h.App().GetSystem<engine::AudioSystem>().VoiceCount(), 2u);
    source->Stop();
    EXPECT_EQ(h.App().GetSystem<engine::AudioSystem>().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, IsPlayingCoversALoneOneShot) {
    source->PlayOneShot(audiotest::Tone("click", 0.1f));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);  // the position is the clip's, not the one-shot's
    // 0.1 s lasts 6 frames, after which no voice is left to count as playing.
    h.Frames(6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsPlaying) {
    source->Play();
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
    h.Frame();
    EXPECT_TRUE(source->IsPlaying());
    const auto volumes = Log().Records(AudioEvent::Volume);
    // The mute is sent as a single volume change to 0, without a Pause or Stop, so the position
    // keeps moving.
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.0f);
}

TEST_F(AudioSourceTest, InstantiatedCopyTakesSettingsNotPlayback) {
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->Play();
    GameObject* copy = GameObject::Instantiate(*object);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
    EXPECT_TRUE(copied->Loop());
    // The copy refers to the same clip object as the original and does not get a duplicate of it.
    EXPECT_EQ(copied->Clip(), source->Clip());
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
