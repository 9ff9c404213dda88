// A component that plays clips on its object: its own clip (loopable) plus fire-and-forget one-shots,
// routed to a mixer group. Playback state lives in the AudioSystem; the source holds settings.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // A copy (Instantiate) takes the settings, never the playing sounds.
    AudioSource(const AudioSource& other) = default;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Switching to a different clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return pitch_; }
    // 0..3; the clip plays in length / pitch seconds (0 holds it).
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    int Priority() const { return priority_; }
    void SetPriority(int priority);  // 0 (most important) .. 256, default 128
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }  // silent but still playing
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 = 2D .. 1 = 3D
    bool PlayOnAwake() const { return playOnAwake_; }
    // Plays the clip each time the source becomes active and enabled.
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioMixerGroup* OutputAudioMixerGroup() const { return output_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = Handle<AudioMixerGroup>(group); }

    // Starts the clip from the beginning (restarting it when playing or paused).
    void Play();
    // Plays another clip once over whatever plays, at volume × volumeScale; Stop and Pause include it.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot plays and is not paused; the listener-wide pause keeps it true.
    bool IsPlaying() const;
    // Position of the clip in seconds (0 when not playing); setting it seeks.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);
    // The volume the clip is heard at: volume (0 when muted) × group chain × listener volume.
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Queries and stops never create the system: no system means nothing plays.
    AudioSystem* System(bool create) const;

    std::shared_ptr<const AudioClip> clip_;
    Handle<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    int priority_ = 128;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
};

}  // namespace engine
