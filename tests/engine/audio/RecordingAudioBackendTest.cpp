/*
 * Checks the recording back end that the other audio tests rely on for their evidence. The first
 * test drives it through a mixer, a source and the audio system, and compares the whole log with a
 * table. The other two call it directly with hand-made voices to check filtering, unknown ids and
 * running without a log. A voice is followed from Start until Stop, and changes for an id that is
 * not being followed leave no record.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::AudioEvent;

TEST(RecordingAudioBackendTest, LogsEveryChangeInCallOrderWithFrameGroupVolumeAndLoop) {
    testsupport::Headless h;
    engine::AudioMixer mixer;
    auto& sfx = mixer.AddGroup("Sound");
    sfx.SetVolume(0.5f);
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetOutputAudioMixerGroup(&sfx);
    source->SetClip(audiotest::Tone("music", 4.0f));
    source->SetLoop(true);

    h.Frame();  // frame 1
    source->Play();
    h.Frames(2);  // frame 3
    // 0.05 s is 3 frames of 1/60 s, so a hit started in frame 3 ends in frame 6.
    source->PlayOneShot(audiotest::Tone("hit", 0.05f));
    h.Frames(3);  // frame 6: the hit ended at frame 6
    source->Pause();
    source->UnPause();
    // Set in frame 6 but recorded in frame 7, since group volumes are sent when the next frame
    // runs. Pause and Resume, in contrast, are recorded in the frame of the call.
    sfx.SetVolume(1.0f);
    h.Frame();  // frame 7: volume pushed
    source->Stop();

    const auto& log = h.App().GetSystem<engine::AudioSystem>().Recording()->Records();
    // One expected record. The group is left out because it is the same for all of them and is
    // checked as a constant in the loop.
    struct Expected {
        AudioEvent event;
        const char* clip;
        int frame;
        float volume;
        bool loop;
    };
    // Volume and loop are those of the voice at that moment, also for events that do not change
    // them: the final Stop shows 1.0 because the volume was raised just before.
    const Expected expected[] = {
        {AudioEvent::Start, "music", 1, 0.5f, true},  {AudioEvent::Start, "hit", 3, 0.5f, false},
        {AudioEvent::End, "hit", 6, 0.5f, false},     {AudioEvent::Pause, "music", 6, 0.5f, true},
        {AudioEvent::Resume, "music", 6, 0.5f, true}, {AudioEvent::Volume, "music", 7, 1.0f, true},
        {AudioEvent::Stop, "music", 7, 1.0f, true},
    };
    // Must be fatal, since the loop below indexes both lists by the log's size. On a mismatch the
    // dump shows what was recorded.
    ASSERT_EQ(log.size(), std::size(expected))
        << h.App().GetSystem<engine::AudioSystem>().Recording()->Dump();
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].event, expected[i].event) << i;
        EXPECT_EQ(log[i].clip, expected[i].clip) << i;
        EXPECT_EQ(log[i].group, "Sound") << i;
        EXPECT_EQ(log[i].frame, expected[i].frame) << i;
        EXPECT_FLOAT_EQ(log[i].volume, expected[i].volume) << i;
        EXPECT_EQ(log[i].loop, expected[i].loop) << i;
    }
}

TEST(RecordingAudioBackendTest, FiltersAndActiveVoices) {
    engine::RecordingAudioBackend backend;
    engine::AudioVoice voice;
    // Without an AudioSystem the test has to choose the id itself. The later calls refer to the
    // voice by this number.
    voice.id = 7;
    voice.clip = audiotest::Tone("x", 1.0f);
    backend.Start(voice);
    backend.SetPitch(7, 2.0f, 0.5f);
    backend.Stop(99, false);  // unknown voice: ignored
    EXPECT_EQ(backend.ActiveVoiceCount(), 1u);
    backend.Stop(7, false);
    backend.SetVolume(7, 0.5f);  // after the stop: ignored
    EXPECT_EQ(backend.ActiveVoiceCount(), 0u);
    // Start, Pitch and Stop. The Stop for 99 and the volume change after the end add nothing.
    EXPECT_EQ(backend.Records().size(), 3u);
    EXPECT_FLOAT_EQ(backend.Records(AudioEvent::Pitch).at(0).value, 2.0f);
    EXPECT_EQ(backend.RecordsOf("x").size(), 3u);
    EXPECT_TRUE(backend.RecordsOf("y").empty());
    // The dump is readable text in which the event name comes before the clip name.
    EXPECT_NE(backend.Dump().find("Stop x"), std::string::npos);
}

TEST(RecordingAudioBackendTest, WithoutTheLogVoicesAreFollowedAndSlotsReused) {
    engine::RecordingAudioBackend backend;
    // Turns off the records only. Voices must still be followed, or ActiveVoiceCount would be
    // wrong below.
    backend.SetKeepLog(false);
    engine::AudioVoice voice;
    voice.clip = audiotest::Tone("x", 1.0f);
    for (engine::VoiceId id = 1; id <= 40; ++id) {
        voice.id = id;
        backend.Start(voice);
        // Two live at a time: each start after the first two reuses an ended voice's slot.
        if (id > 1) backend.Stop(id - 1, true);
    }
    // Each round starts a voice and then ends the one before it, so after 40 rounds only voice 40
    // is left.
    EXPECT_EQ(backend.ActiveVoiceCount(), 1u);
    backend.Stop(40, false);
    EXPECT_EQ(backend.ActiveVoiceCount(), 0u);
    EXPECT_TRUE(backend.Records().empty());
    // Back on, the log starts again with the voices still followed.
    backend.SetKeepLog(true);
    voice.id = 41;
    backend.Start(voice);
    backend.SetVolume(41, 0.25f);
    // Only the Start and the volume change of voice 41 are there. The 40 voices played without the
    // log are not added afterwards.
    ASSERT_EQ(backend.Records().size(), 2u);
    EXPECT_FLOAT_EQ(backend.Records().back().volume, 0.25f);
    EXPECT_EQ(backend.ActiveVoiceCount(), 1u);
}

}  // namespace
