/*
 * Runs the SDL_mixer back end on SDL's dummy audio driver, so decoding, channel use and rendered
 * sound sizes can be checked without a sound card. The fixture names the driver in the
 * environment, opens the back end and skips the test when that fails. Several tests start voices
 * by id, then read SDL_mixer's own channel state or the back end's byte and cache counts. Two
 * others move the back end into a headless application's AudioSystem. The last uses no fixture and
 * checks what is chosen when the driver cannot be opened.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::SdlMixerAudioBackend;

// A mono 16-bit WAV file of `frames` samples at `rate`.
std::vector<uint8_t> Wav(int rate, int frames) {
    std::vector<uint8_t> out;
    // RIFF numbers are little-endian, so the bytes are pushed lowest first whatever the host's own
    // order is.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const auto dataBytes = static_cast<uint32_t>(frames * 2);
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // The fmt fields in their fixed order: PCM, one channel, sample rate, bytes per second, bytes
    // per frame, bits per sample.
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 50) * 100));
    return out;
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Open, because SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlMixerAudioBackend::Open();
        // A skip in SetUp keeps the test body from running, so the bodies use backend without a
        // null check.
        if (!backend) GTEST_SKIP() << "no SDL audio, not even the dummy driver";
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    engine::AudioVoice Voice(engine::VoiceId id, std::shared_ptr<const engine::AudioClip> clip) {
        engine::AudioVoice v;
        v.id = id;
        v.clip = std::move(clip);
        return v;
    }

    std::unique_ptr<SdlMixerAudioBackend> backend;
};

// Bytes in one second of rendered output, at two bytes for each 16-bit sample of each channel.
constexpr uint32_t kSecond = SdlMixerAudioBackend::kFrequency * SdlMixerAudioBackend::kChannels * 2;

TEST_F(SdlMixerAudioBackendTest, DecodesAFilesRealLengthAndReportsABadFileOnce) {
    iotest::ScratchFolder folder;
    // 11025 frames at 22050 per second last 0.5 s.
    ASSERT_TRUE(engine::Files::WriteAllBytes(folder / "half.wav", Wav(22050, 11025)));
    ASSERT_TRUE(engine::Files::WriteAllText(folder / "bad.mp3", "not audio at all"));
    auto decoded = backend->Decode(folder / "half.wav");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_NEAR(decoded->length, 0.5f, 0.001f);
    EXPECT_EQ(decoded->frequency, SdlMixerAudioBackend::kFrequency);

    testsupport::LogCapture log;
    EXPECT_FALSE(backend->Decode(folder / "bad.mp3").has_value());
    EXPECT_FALSE(backend->Decode(folder / "bad.mp3").has_value());
    EXPECT_FALSE(backend->Decode(folder / "missing.ogg").has_value());
    // Three decodes failed but only two errors are logged: the repeated try of bad.mp3 adds none.
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(SdlMixerAudioBackendTest, AToneVoicePlaysOnItsOwnChannelWithVolumeAndPause) {
    auto clip = audiotest::Tone("beep", 1.0f);
    engine::AudioVoice voice = Voice(1, clip);
    voice.volume = 0.5f;
    backend->Start(voice);
    const int channel = backend->ChannelOf(1);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    // A volume of -1 asks SDL_mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(backend->PlayingBytes(1), kSecond);

    backend->SetVolume(1, 0.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    backend->Pause(1);
    EXPECT_EQ(Mix_Paused(channel), 1);
    backend->Resume(1);
    EXPECT_EQ(Mix_Paused(channel), 0);

    backend->Start(Voice(2, clip));
    EXPECT_NE(backend->ChannelOf(2), channel);
    backend->Stop(1, false);
    EXPECT_EQ(backend->ChannelOf(1), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(backend->CachedSoundCount(), 1u);  // both voices share one rendered tone
}

// The bytes left to play are (clip length - position) / pitch, with the last argument of SetPitch
// as the position in seconds. For the one-second tone, pitch 2 from 0 leaves half a second, pitch
// 1 from 0.5 also half, and a seek to 0.75 a quarter.
TEST_F(SdlMixerAudioBackendTest, PitchAndSeekRenderTheRightAmountOfSound) {
    auto clip = audiotest::Tone("beep", 1.0f);
    backend->Start(Voice(1, clip));
    backend->SetPitch(1, 2.0f, 0.0f);
    EXPECT_EQ(backend->PlayingBytes(1), kSecond / 2);
    backend->SetPitch(1, 1.0f, 0.5f);
    EXPECT_EQ(backend->PlayingBytes(1), kSecond / 2);
    backend->Seek(1, 0.75f);
    EXPECT_EQ(backend->PlayingBytes(1), kSecond / 4);
    backend->SetPitch(1, 0.0f, 0.75f);  // held: silent, still known
    EXPECT_EQ(backend->ChannelOf(1), -1);
    backend->SetPitch(1, 1.0f, 0.75f);
    EXPECT_GE(backend->ChannelOf(1), 0);
}

TEST_F(SdlMixerAudioBackendTest, ChannelsGrowWhenEveryOneIsBusy) {
    auto clip = audiotest::Tone("beep", 2.0f);
    for (engine::VoiceId id = 1; id <= 40; ++id) backend->Start(Voice(id, clip));
    // Checked in a second loop, after all 40 have started, so a voice that lost its channel to a
    // later one would show up.
    for (engine::VoiceId id = 1; id <= 40; ++id) EXPECT_GE(backend->ChannelOf(id), 0) << id;
}

TEST_F(SdlMixerAudioBackendTest, ARenderedToneIsDroppedOnceItsClipIsGone) {
    auto clip = audiotest::Tone("beep", 0.1f);
    backend->Start(Voice(1, clip));
    backend->Stop(1, true);
    backend->Update();
    EXPECT_EQ(backend->CachedSoundCount(), 1u);
    // Voice 1 is stopped, so this was the last owner of the clip; the cache must not keep it
    // alive, or the count below would stay at 1.
    clip.reset();
    backend->Update();
    EXPECT_EQ(backend->CachedSoundCount(), 0u);
}

TEST_F(SdlMixerAudioBackendTest, DrivesSourcesThroughTheAudioSystem) {
    testsupport::Headless h;
    auto& system = h.App().GetSystem<engine::AudioSystem>();
    // The system takes ownership, which leaves the fixture's pointer null for the rest of the
    // test.
    system.SetBackend(std::move(backend));
    EXPECT_EQ(system.Backend().Name(), "sdl-mixer");
    EXPECT_EQ(system.Recording(), nullptr);
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(audiotest::Tone("beep", 0.5f));
    source->SetPitch(2.0f);
    source->Play();
    // Half a second at pitch 2 takes 0.25 s, which is 15 frames of 1/60 s: still playing after 14,
    // done after one more.
    h.Frames(14);
    EXPECT_TRUE(source->IsPlaying());
    h.Frame();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SdlMixerAudioBackendTest, GivesTheClipLibraryRealFileLengths) {
    iotest::ScratchFolder folder;
    ASSERT_TRUE(engine::Files::WriteAllBytes(folder / "Sounds/Quarter.wav", Wav(44100, 11025)));
    testsupport::Headless h;
    auto& system = h.App().GetSystem<engine::AudioSystem>();
    system.SetBackend(std::move(backend));
    // The library is given the system, so a clip's length can come from the back end's decoding:
    // 11025 frames at 44100 per second are 0.25 s.
    engine::AudioClipLibrary library(folder.Path(), &system);
    auto clip = library.Load("Sounds/Quarter.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.001f);
    EXPECT_FALSE(clip->IsGenerated());
}

TEST(SdlMixerFallbackTest, NoDeviceMeansTheRecordingBackEndWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::LogCapture log;
    auto backend = engine::CreateWindowAudioBackend();
    // Restored before the first ASSERT, which would leave the function early and pass the bad
    // driver name on to later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "recording");
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("playing silently"), std::string::npos) << log.warnings[0];
}

}  // namespace
