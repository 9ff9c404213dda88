// What the audio system drives: voices started, stopped, paused and re-levelled; one implementation per
// output.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;

// One playing sound as the back end receives it; volume is already multiplied through groups and listener.
struct AudioVoice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    std::string group;  // mixer group name, empty when routed nowhere
    float volume = 1.0f;
    float pitch = 1.0f;
    float time = 0.0f;  // start position in the clip, seconds
    bool loop = false;
    bool oneShot = false;
    int priority = 128;
    float spatialBlend = 0.0f;
};

// What decoding a sound file told about it.
struct DecodedSound {
    float length = 0.0f;
    int channels = 2;
    int frequency = 44100;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    virtual void Start(const AudioVoice& voice) = 0;
    // `finished`: the voice reached its end by itself rather than being stopped.
    virtual void Stop(VoiceId id, bool finished) = 0;
    virtual void Pause(VoiceId id) = 0;
    virtual void Resume(VoiceId id) = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    // `time` is where the voice is now, so a back end that renders pitch by resampling can pick up there.
    virtual void SetPitch(VoiceId id, float pitch, float time) = 0;
    virtual void Seek(VoiceId id, float time) = 0;
    // The source's loop flag changed while its clip plays.
    virtual void SetLoop(VoiceId /*id*/, bool /*loop*/, float /*time*/) {}
    // Once per frame, after the system pushed the frame's changes.
    virtual void Update() {}
    // Whether Decode reads sound files at all (headless never decodes audio).
    virtual bool Decodes() const { return false; }
    // The real length of a sound file; nullopt when it cannot be read or this back end does not decode.
    virtual std::optional<DecodedSound> Decode(const std::string& /*filePath*/) { return std::nullopt; }
};

}  // namespace engine
