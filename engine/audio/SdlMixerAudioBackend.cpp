// SDL_mixer plumbing. The audio thread only reads chunk memory; every chunk and buffer is created and freed
// here on the main thread, and a chunk is freed only through Mix_FreeChunk, which halts what plays it first.
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerFrame = SdlMixerAudioBackend::kChannels * 2;  // signed 16-bit stereo
constexpr int kMaxChannels = 256;
constexpr float kMinPitch = 0.1f;

// Linear-interpolated stereo 16-bit resampling: a pitch of 2 gives half the frames.
std::vector<uint8_t> Resample(const uint8_t* bytes, size_t frames, float pitch) {
    // Needs at least one frame and a pitch above zero, as frames - 1 is used below. Six frames at
    // pitch 1.5 give four, read at 0, 1.5, 3 and 4.5.
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<uint8_t> out(outFrames * kBytesPerFrame);
    std::vector<int16_t> in(frames * SdlMixerAudioBackend::kChannels);
    std::memcpy(in.data(), bytes, in.size() * sizeof(int16_t));
    std::vector<int16_t> result(outFrames * SdlMixerAudioBackend::kChannels);
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        const auto a = std::min(static_cast<size_t>(position), frames - 1);
        // Past the last frame there is nothing to blend with, so it is held: two frames at pitch
        // 0.5 are read at 0, 0.5, 1 and 1.5, and the last read uses frame 1 for both sides.
        const size_t b = std::min(a + 1, frames - 1);
        const double f = position - static_cast<double>(a);
        for (int c = 0; c < SdlMixerAudioBackend::kChannels; ++c) {
            const double sa = in[a * SdlMixerAudioBackend::kChannels + static_cast<size_t>(c)];
            const double sb = in[b * SdlMixerAudioBackend::kChannels + static_cast<size_t>(c)];
            result[i * SdlMixerAudioBackend::kChannels + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(sa + (sb - sa) * f));
        }
    }
    std::memcpy(out.data(), result.data(), out.size());
    return out;
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string* failure) {
    auto fail = [failure](std::string why) {
        if (failure != nullptr)
            *failure = std::move(why);
        else
            Log::Warning("Audio: " + why);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fail(std::string("no audio subsystem (") + SDL_GetError() + ")");
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so every chunk here is 44.1 kHz S16 stereo.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        fail(std::string("cannot open the audio device (") + SDL_GetError() + ")");
        // Undoes the init above, so a failed Open leaves the audio subsystem count as it found it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    // Missing decoders are no reason to fail: tones and the formats that did load still play.
    if ((Mix_Init(wanted) & wanted) != wanted) {
        Log::Warning(std::string("Audio: some decoders are missing (") + Mix_GetError() + ")");
    }
    // A starting size only; Launch adds channels when they run out.
    Mix_AllocateChannels(16);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Voices go first because their views point into the cached sounds' memory. The chunks are
    // freed next, and the device is closed last.
    for (auto& [id, playing] : playing_) Halt(playing);
    playing_.clear();
    for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerAudioBackend::Sound* SdlMixerAudioBackend::FileSound(const std::string& filePath) {
    const std::string key = "file:" + filePath;
    if (auto it = sounds_.find(key); it != sounds_.end()) return &it->second;
    // A file that failed once is not tried again, so a missing sound costs one load and one log
    // line however often it is played.
    if (failedFiles_.count(filePath)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
    if (!chunk) {
        failedFiles_.insert(filePath);
        Log::Error("Audio: cannot load '" + filePath + "' (" + Mix_GetError() + ")");
        return nullptr;
    }
    // Map nodes do not move, so the returned pointer stays valid while other sounds are added.
    Sound& sound = sounds_[key];
    sound.chunk = chunk;
    return &sound;
}

// The clip must not be null. File clips share one sound per path, while each generated clip has
// its own, keyed by instance id.
SdlMixerAudioBackend::Sound* SdlMixerAudioBackend::SoundFor(const std::shared_ptr<const AudioClip>& clipPtr) {
    const AudioClip& clip = *clipPtr;
    if (!clip.IsGenerated()) return FileSound(clip.FilePath());
    const std::string key = "tone:" + std::to_string(clip.InstanceId());
    if (auto it = sounds_.find(key); it != sounds_.end()) return &it->second;
    const std::vector<int16_t> samples = clip.Tone()->GeneratePcm(kFrequency, kChannels);
    if (samples.empty()) return nullptr;
    // The entry is made before the chunk because Mix_QuickLoad_RAW does not copy: the chunk points
    // into pcm, which must already be in its final place and must not be resized later.
    Sound& sound = sounds_[key];
    sound.pcm.resize(samples.size() * sizeof(int16_t));
    std::memcpy(sound.pcm.data(), samples.data(), sound.pcm.size());
    sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
    if (!sound.chunk) {
        Log::Error("Audio: cannot make a chunk for tone '" + clip.Name() + "' (" + Mix_GetError() + ")");
        // Without this, the next lookup would find an entry with a null chunk and return it as a
        // good sound.
        sounds_.erase(key);
        return nullptr;
    }
    sound.toneClip = clipPtr;  // weak: the cache must not keep a clip alive
    return &sound;
}

std::optional<DecodedSound> SdlMixerAudioBackend::Decode(const std::string& filePath) {
    // Loading goes through the cache, so measuring a file also makes it ready for its first Start.
    const Sound* sound = FileSound(filePath);
    if (!sound) return std::nullopt;
    DecodedSound out;
    // The chunk is already in the device format, at 4 * 44100 = 176400 bytes a second, so 352800
    // bytes are 2 s. Channels and frequency below are likewise the converted ones, not the file's.
    out.length = static_cast<float>(static_cast<double>(sound->chunk->alen) / (kBytesPerFrame * kFrequency));
    out.channels = kChannels;
    out.frequency = kFrequency;
    return out;
}

void SdlMixerAudioBackend::Halt(Playing& playing) {
    // The view is freed before resampled is cleared, since it may point into that buffer while the
    // audio thread reads it. Clip, volume, pitch, loop and paused are kept, so Launch can start
    // the voice again.
    if (playing.view) Mix_FreeChunk(playing.view);  // halts the channel if it still plays this view
    playing.view = nullptr;
    playing.resampled.clear();
    playing.channel = -1;
    playing.loopPending = false;
}

bool SdlMixerAudioBackend::Sounding(const Playing& playing) const {
    // A channel number alone proves nothing: once this sound ends, the mixer may give the channel
    // to another voice. Comparing the chunk keeps Pause or SetVolume from touching that one.
    // Mix_Playing is also nonzero for a paused channel, so Resume gets through.
    return playing.channel >= 0 && playing.view && Mix_GetChunk(playing.channel) == playing.view &&
           Mix_Playing(playing.channel) != 0;
}

// Rebuilds the voice's sound from its stored state at a position in clip seconds. Start, Seek,
// SetPitch, SetLoop and pending loops all come through here. On an early return the voice stays
// known but silent, with no view.
void SdlMixerAudioBackend::Launch(Playing& playing, float time) {
    Halt(playing);
    // Below kMinPitch the sound is an inaudible crawl whose resampled buffer would grow without bound:
    // silent, like a pitch of 0, until the pitch changes.
    if (!playing.clip || playing.pitch < kMinPitch) return;
    const Sound* sound = SoundFor(playing.clip);
    if (!sound) return;
    const size_t frames = sound->chunk->alen / kBytesPerFrame;
    // The position is rounded down to a whole frame, so the byte offset cannot split a sample: 1.5
    // s is frame 66150. A negative time starts at 0.
    const auto start = std::min(
        frames, static_cast<size_t>(std::max(0.0, std::floor(static_cast<double>(time) * kFrequency))));
    if (start >= frames) return;
    const uint8_t* from = sound->chunk->abuf + start * kBytesPerFrame;
    const size_t rest = frames - start;
    // At normal pitch the view points straight into the cached sound and nothing is copied;
    // otherwise the voice owns its resampled bytes. The mixer takes a non-const pointer, hence the
    // cast.
    if (playing.pitch == 1.0f) {
        playing.view =
            Mix_QuickLoad_RAW(const_cast<uint8_t*>(from), static_cast<Uint32>(rest * kBytesPerFrame));
    } else {
        // Only the part from the start position on is resampled, so time is applied before pitch.
        playing.resampled = Resample(from, rest, playing.pitch);
        if (playing.resampled.empty()) return;
        playing.view =
            Mix_QuickLoad_RAW(playing.resampled.data(), static_cast<Uint32>(playing.resampled.size()));
    }
    if (!playing.view) return;

    // From a position, a loop plays the rest once and then the whole clip round and round.
    const bool loopWhole = playing.loop && start == 0;
    // Looping a 2 s clip from 1.5 s plays the last 0.5 s once; Update then launches it at 0, where
    // it repeats in the mixer with a loop count of -1.
    playing.loopPending = playing.loop && start != 0;
    int channel = Mix_PlayChannel(-1, playing.view, loopWhole ? -1 : 0);
    // An argument of -1 only asks for the current count.
    const int allocated = Mix_AllocateChannels(-1);
    if (channel < 0 && allocated < kMaxChannels) {
        // Doubles from 16 up to 256 and tries once more; channels already playing are not
        // disturbed by the growth.
        Mix_AllocateChannels(std::min(kMaxChannels, allocated * 2));
        channel = Mix_PlayChannel(-1, playing.view, loopWhole ? -1 : 0);
    }
    if (channel < 0) {
        if (!warnedChannels_) {
            warnedChannels_ = true;
            Log::Warning("Audio: every mixer channel is busy; further sounds stay silent until one frees");
        }
        // Frees the view that found no channel; the voice stays in playing_, and a later Launch
        // can still make it sound.
        Halt(playing);
        return;
    }
    playing.channel = channel;
    // Volume belongs to the channel and stays from whatever played there before, so it is set on
    // every launch.
    Mix_Volume(channel, MixVolume(playing.volume));
    // A new sound starts running, so a voice that was moved or repitched while paused has to be
    // paused again.
    if (playing.paused) Mix_Pause(channel);
}

void SdlMixerAudioBackend::Start(const AudioVoice& voice) {
    // An id already in use is overwritten, and Launch halts its old sound first.
    Playing& playing = playing_[voice.id];
    playing.clip = voice.clip;
    playing.volume = voice.volume;
    playing.pitch = voice.pitch;
    playing.loop = voice.loop;
    playing.paused = false;
    Launch(playing, voice.time);
}

void SdlMixerAudioBackend::Stop(VoiceId id, bool /*finished*/) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    Halt(it->second);
    playing_.erase(it);
}

void SdlMixerAudioBackend::Pause(VoiceId id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    // The flag is kept even when nothing sounds, so a later Launch honours the pause. Volume is
    // stored the same way.
    it->second.paused = true;
    if (Sounding(it->second)) Mix_Pause(it->second.channel);
}

void SdlMixerAudioBackend::Resume(VoiceId id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    it->second.paused = false;
    if (Sounding(it->second)) Mix_Resume(it->second.channel);
}

void SdlMixerAudioBackend::SetVolume(VoiceId id, float volume) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    it->second.volume = volume;
    if (Sounding(it->second)) Mix_Volume(it->second.channel, MixVolume(volume));
}

void SdlMixerAudioBackend::SetPitch(VoiceId id, float pitch, float time) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    it->second.pitch = pitch;
    // The pitch is baked into the samples, so a change means a new buffer, started from the
    // caller's position. This also brings back a voice that was silent below kMinPitch.
    Launch(it->second, time);
}

void SdlMixerAudioBackend::Seek(VoiceId id, float time) {
    auto it = playing_.find(id);
    if (it != playing_.end()) Launch(it->second, time);
}

void SdlMixerAudioBackend::SetLoop(VoiceId id, bool loop, float time) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    it->second.loop = loop;
    // The mixer fixes the repeat count when a sound starts, so changing it takes a relaunch.
    Launch(it->second, time);
}

void SdlMixerAudioBackend::Update() {
    for (auto& [id, playing] : playing_) {
        // A paused voice waits, and one whose launch failed has no view and is not retried each
        // frame. Launching from 0 clears loopPending, so this happens once per partial play.
        if (playing.loopPending && !playing.paused && playing.view && !Sounding(playing))
            Launch(playing, 0.0f);
    }
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        // Only tones own samples; file sounds have an empty pcm and stay cached until the back end
        // is destroyed.
        const bool tone = !it->second.pcm.empty();
        // Each playing voice holds its clip, so an expired clip means no voice's view still points
        // into these samples.
        if (tone && it->second.toneClip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = sounds_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlMixerAudioBackend::ChannelOf(VoiceId id) const {
    auto it = playing_.find(id);
    return it == playing_.end() ? -1 : it->second.channel;
}

uint32_t SdlMixerAudioBackend::PlayingBytes(VoiceId id) const {
    auto it = playing_.find(id);
    // This is the length after start position and pitch: a 1 s clip launched from 0 has 176400
    // bytes at pitch 1 and 88200 at pitch 2.
    return it == playing_.end() || !it->second.view ? 0u : it->second.view->alen;
}

std::unique_ptr<AudioBackend> CreateWindowAudioBackend() {
    std::string failure;
    // Passing a string keeps Open from logging the failure itself, so it is reported once, below.
    if (auto sdl = SdlMixerAudioBackend::Open(&failure)) return sdl;
    Log::Warning("Audio: " + failure + "; playing silently");
    return std::make_unique<RecordingAudioBackend>();
}

}  // namespace engine
