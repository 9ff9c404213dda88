// Source settings and the forwarding of playback to the audio system; a source that leaves the active
// hierarchy (or is destroyed) stops, so nothing keeps sounding from an object the game put away.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Holds a source's settings and hands playback requests to the current application's audio system,
// passing the source itself as the key. Setters only store clamped values, apart from a clip
// change, which also stops the old clip. Starting a sound needs an active, enabled source and a
// clip, and creates the system if necessary; stopping, pausing and seeking do nothing when no
// system exists yet. Enabling can start the clip, and disabling stops the source.
float Clamped(float value, float lo, float hi) {
    // Infinity also falls to the lower bound, so an infinite pitch becomes 0, not 3.
    return std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
}
}  // namespace

AudioSystem* AudioSource::System(bool create) const {
    Application* app = Application::Current();
    if (!app) return nullptr;
    return create ? &app->GetSystem<AudioSystem>() : app->FindSystem<AudioSystem>();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again returns early, so it does not interrupt what is playing.
    if (clip == clip_) return;
    if (AudioSystem* system = System(false)) system->Stop(*this, true);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, 0.0f, 3.0f);
}
void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamped(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
    // The name is only for the warnings below; a source without an owner shows as "?".
    const std::string owner = HasOwner() ? gameObject().Name() : std::string("?");
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: '" + owner + "' cannot play while its source is inactive or disabled");
        return;
    }
    if (!clip_) {
        Log::Warning("Audio: '" + owner + "' has no clip to play");
        return;
    }
    // The clip goes at scale 1 and not as a one-shot; PlayOneShot passes its own scale and true.
    if (AudioSystem* system = System(true)) system->Play(*this, clip_, 1.0f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    const std::string owner = HasOwner() ? gameObject().Name() : std::string("?");
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: '" + owner +
                     "' cannot play a one-shot while its source is inactive or disabled");
        return;
    }
    if (!clip) {
        Log::Warning("Audio: '" + owner + "' was asked for a one-shot without a clip");
        return;
    }
    if (AudioSystem* system = System(true)) system->Play(*this, std::move(clip), volumeScale, true);
}

void AudioSource::Stop() {
    if (AudioSystem* system = System(false)) system->Stop(*this, false);
}

void AudioSource::Pause() {
    if (AudioSystem* system = System(false)) system->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = System(false)) system->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = System(false);
    return system && system->IsPlaying(*this);
}

float AudioSource::PlaybackTime() const {
    AudioSystem* system = System(false);
    return system ? system->PlaybackTime(*this) : 0.0f;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (AudioSystem* system = System(false)) system->Seek(*this, seconds);
}

float AudioSource::EffectiveVolume() const {
    AudioSystem* system = System(true);
    // Without a current application only the source's own mute and volume count, leaving out the
    // group and the listener.
    return system ? system->EffectiveVolume(*this, 1.0f) : (mute_ ? 0.0f : volume_);
}

void AudioSource::OnEnable() {
    // Runs on each enable, not just the first, so a source switched off and on again plays from
    // the start.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
