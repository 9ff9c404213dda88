/*
 * Checks the AudioSystem as the link between sources and the back end it owns. The system keeps
 * the state of the playing voices itself, so a back end can be replaced mid-sound and told where
 * each voice stands. The tests play sources, run frames, and read the recording back end to see
 * what the system passed on.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::AudioEvent;

TEST(AudioSystemTest, HeadlessRecordsByDefault) {
    testsupport::Headless h;
    auto& system = h.App().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(system.Backend().Name(), "recording");
    EXPECT_NE(system.Recording(), nullptr);
}

TEST(AudioSystemTest, ASwappedBackEndTakesOverPlayingVoicesWhereTheyAre) {
    testsupport::Headless h;
    auto& system = h.App().GetSystem<engine::AudioSystem>();
    auto* object = engine::GameObject::Create("speaker");
    auto* music = object->AddComponent<engine::AudioSource>();
    music->SetClip(audiotest::Tone("music", 4.0f));
    music->SetLoop(true);
    auto* held = engine::GameObject::Create("other")->AddComponent<engine::AudioSource>();
    held->SetClip(audiotest::Tone("held", 4.0f));
    music->Play();
    held->Play();
    h.Frames(30);
    // One source is left playing and one paused, so the swap has to carry over both states.
    held->Pause();

    auto next = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move, because the system owns the back end afterwards.
    engine::RecordingAudioBackend& fresh = *next;
    system.SetBackend(std::move(next));
    const auto& log = fresh.Records();
    // The new back end gets a Start for each voice, followed by a Pause for the held one. It has
    // to know a voice before it can pause it.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].event, AudioEvent::Start);
    EXPECT_EQ(log[0].clip, "music");
    EXPECT_TRUE(log[0].loop);
    // A Start record carries the position to begin from: 30 frames make 0.5 s.
    EXPECT_NEAR(log[0].value, 0.5f, 1e-4f);
    EXPECT_EQ(log[1].clip, "held");
    EXPECT_EQ(log[2].event, AudioEvent::Pause);
    // A paused voice still counts as active.
    EXPECT_EQ(fresh.ActiveVoiceCount(), 2u);
    EXPECT_TRUE(music->IsPlaying());

    system.SetBackend(nullptr);  // ignored: there is always a back end
    EXPECT_EQ(&system.Backend(), &fresh);
}

TEST(AudioSystemTest, ChangingPitchMidwayReachesTheBackEndFromWhereItIs) {
    testsupport::Headless h;
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(audiotest::Tone("engine", 2.0f));
    source->Play();
    h.Frames(6);
    source->SetPitch(2.0f);
    // The new pitch is sent during the next frame, and the position advances at the new rate in
    // that same frame.
    h.Frame();
    const auto pitches = h.App().GetSystem<engine::AudioSystem>().Recording()->Records(AudioEvent::Pitch);
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_FLOAT_EQ(pitches[0].value, 2.0f);
    // 0.1 s at pitch 1, then 1/30 s per frame.
    EXPECT_NEAR(source->PlaybackTime(), 0.1f + 2.0f / 60.0f, 1e-4f);
}

}  // namespace
