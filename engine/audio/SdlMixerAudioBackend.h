// The window's audio output over SDL2_mixer: one mixer channel per playing voice, chunks decoded from sound
// files or rendered from tone descriptions, pitch by resampling.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
public:
    // The device format every chunk is converted to.
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // Opens the audio device; null when there is none, with the reason in `failure` (logged as a warning
    // when that is null). One instance at a time: SDL_mixer's channels are process-wide.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string* failure = nullptr);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl-mixer"; }
    void Start(const AudioVoice& voice) override;
    void Stop(VoiceId id, bool finished) override;
    void Pause(VoiceId id) override;
    void Resume(VoiceId id) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetPitch(VoiceId id, float pitch, float time) override;
    void Seek(VoiceId id, float time) override;
    void SetLoop(VoiceId id, bool loop, float time) override;
    void Update() override;
    bool Decodes() const override { return true; }
    std::optional<DecodedSound> Decode(const std::string& filePath) override;

    // Inspection for tests: the mixer channel a voice sounds on (-1 when silent), and its chunk's byte
    // length.
    int ChannelOf(VoiceId id) const;
    uint32_t PlayingBytes(VoiceId id) const;
    size_t CachedSoundCount() const { return sounds_.size(); }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> pcm;                 // a tone's samples (the chunk points into them)
        std::weak_ptr<const AudioClip> toneClip;  // a tone is dropped once its clip is gone
    };
    struct Playing {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* view = nullptr;  // this voice's own chunk over the sound's (or resampled) bytes
        std::vector<uint8_t> resampled;
        int channel = -1;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool loopPending = false;  // played from a position once; loops from the start when that ends
    };

    SdlMixerAudioBackend() = default;
    Sound* SoundFor(const std::shared_ptr<const AudioClip>& clip);
    Sound* FileSound(const std::string& filePath);
    void Launch(Playing& playing, float time);
    void Halt(Playing& playing);
    bool Sounding(const Playing& playing) const;

    std::map<std::string, Sound> sounds_;  // "file:<path>" or "tone:<clip instance id>"
    std::map<VoiceId, Playing> playing_;
    std::set<std::string> failedFiles_;  // reported once each
    bool warnedChannels_ = false;
};

// The back end a window run uses: SDL mixer, or the silent recording one (with one warning) when no device
// opens.
std::unique_ptr<AudioBackend> CreateWindowAudioBackend();

}  // namespace engine
