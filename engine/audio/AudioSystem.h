// The audio service: advances every playing voice on unscaled time, ends the ones that ran out, and pushes
// starts, stops, pauses and volume changes to the back end (recording by default; the window picks SDL
// mixer).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Action.h"
#include "engine/core/Application.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioClip;
class AudioSource;
class RecordingAudioBackend;

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Application& app);
    ~AudioSystem() override;
    void RunPhase(FramePhase phase) override;

    AudioBackend& Backend() { return *backend_; }
    // Replaces the output; voices already playing carry over at their position.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The back end if it is the recording one, else null.
    RecordingAudioBackend* Recording();

    bool Paused() const { return listenerPaused_ || appPaused_; }
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    size_t VoiceCount() const { return voices_.size(); }

    // The source side (AudioSource calls these).
    void Play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
    void Stop(const AudioSource& source, bool mainOnly);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    float PlaybackTime(const AudioSource& source) const;
    void Seek(const AudioSource& source, float seconds);
    float EffectiveVolume(const AudioSource& source, float volumeScale) const;

private:
    struct Voice {
        VoiceId id = 0;
        Handle<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        double time = 0.0;  // double: thousands of frame deltas must still add up to the clip length
        bool oneShot = false;
        bool paused = false;      // by the source
        bool held = false;        // pause state the back end has
        float sentVolume = 0.0f;  // last volume the back end has
        float sentPitch = 1.0f;
        bool sentLoop = false;
    };

    void Advance();
    void ApplyHolds();
    AudioVoice Describe(const Voice& voice, const AudioSource& source) const;

    Application& app_;
    Action<bool>::Token pauseToken_ = 0;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;  // in start order
    VoiceId nextVoice_ = 1;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    bool appPaused_ = false;
};

}  // namespace engine
