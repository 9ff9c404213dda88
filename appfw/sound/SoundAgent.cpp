// Agent playback: the source's own volume carries volume-in-group × fade, the group's level sits on its mixer
// group, so a change of either is heard at once. Fades run on unscaled time so a paused game still fades.
#include "appfw/sound/SoundAgent.h"

#include <algorithm>
#include <cmath>

#include "appfw/sound/SoundGroup.h"

namespace appfw {
namespace {

// Plays one sound at a time on an audio source and runs its fades as a small state machine. A
// nonzero serialId_ marks the agent as held: Play sets it, and Release clears it after a stop, a
// finished stop fade or the natural end of the clip. Stop, Pause and Resume act at once for a
// zero, negative or non-finite fade time; otherwise they call Fade, and Update carries out the
// step named in after_ when the fade completes. Update must therefore run regularly, or delayed
// stops and pauses never happen.
float Unit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// The engine ranks sources with 0 as most important; the framework ranks by a higher value.
int SourcePriority(int priority) {
    // Priority 0 maps to 128, 10 to 118, and anything from 128 up to 0.
    return std::clamp(128 - priority, 0, 256);
}

}  // namespace

SoundAgent::SoundAgent(SoundGroup& group, engine::AudioSource& source) : group_(&group), source_(&source) {}

bool SoundAgent::IsBusy() const {
    if (serialId_ == 0) return false;
    const engine::AudioSource* source = source_.Get();
    // The paused flag counts on its own, so a paused sound keeps its agent whatever the source
    // reports.
    return source != nullptr && (paused_ || source->IsPlaying());
}

bool SoundAgent::IsPlaying() const {
    return IsBusy() && !paused_;
}

float SoundAgent::Length() const {
    const engine::AudioSource* source = source_.Get();
    // IsBusy is false for a lost source, so it must be tested before source is dereferenced.
    return IsBusy() && source->Clip() ? source->Clip()->Length() : 0.0f;
}

float SoundAgent::PlaybackTime() const {
    const engine::AudioSource* source = source_.Get();
    return source ? source->PlaybackTime() : 0.0f;
}

void SoundAgent::SetMuteInSoundGroup(bool mute) {
    muteInGroup_ = mute;
    ApplyVolume();
}

void SoundAgent::SetVolumeInSoundGroup(float volume) {
    volumeInGroup_ = Unit(volume);
    ApplyVolume();
}

bool SoundAgent::Play(int serialId, std::string assetName, std::shared_ptr<const engine::AudioClip> clip,
                      const PlaySoundParams& params, uint64_t order) {
    engine::AudioSource* source = source_.Get();
    if (source == nullptr || !clip) return false;
    // The old sound is cut without a fade, and Release drops its pause and fade state before the
    // new values are stored.
    source->Stop();
    Release();
    serialId_ = serialId;
    assetName_ = std::move(assetName);
    priority_ = params.priority;
    order_ = order;
    volumeInGroup_ = Unit(params.volumeInSoundGroup);
    muteInGroup_ = params.muteInSoundGroup;
    const bool fadeIn = std::isfinite(params.fadeInSeconds) && params.fadeInSeconds > 0.0f;
    fade_ = fadeIn ? 0.0f : 1.0f;

    source->SetClip(std::move(clip));
    source->SetLoop(params.loop);
    source->SetPitch(params.pitch);
    source->SetPriority(SourcePriority(params.priority));
    source->SetSpatialBlend(params.spatialBlend);
    source->SetOutputAudioMixerGroup(group_->MixerGroup());
    // The level is set before Play, so a sound that fades in starts silent instead of at full
    // volume.
    ApplyVolume();
    source->Play();
    if (params.time > 0.0f) source->SetPlaybackTime(params.time);
    if (fadeIn) Fade(1.0f, params.fadeInSeconds, AfterFade::None);
    return true;
}

void SoundAgent::Stop(float fadeOutSeconds) {
    if (serialId_ == 0) return;
    // A paused sound is silent already: a fade-out would only hold the agent longer.
    if (paused_ || !std::isfinite(fadeOutSeconds) || fadeOutSeconds <= 0.0f) {
        if (engine::AudioSource* source = source_.Get()) source->Stop();
        Release();
        return;
    }
    Fade(0.0f, fadeOutSeconds, AfterFade::Stop);
}

bool SoundAgent::Pause(float fadeOutSeconds) {
    // A fade-in may be interrupted, but a running stop or pause fade is left to finish.
    if (!IsBusy() || paused_ || (fading_ && after_ != AfterFade::None)) return false;
    if (!std::isfinite(fadeOutSeconds) || fadeOutSeconds <= 0.0f) {
        fading_ = false;
        paused_ = true;
        source_->Pause();
        return true;
    }
    Fade(0.0f, fadeOutSeconds, AfterFade::Pause);
    return true;
}

bool SoundAgent::Resume(float fadeInSeconds) {
    // A pause still fading out can be turned round: at fade 0.4 it climbs from 0.4 to 1, whereas a
    // sound already paused restarts from 0.
    const bool pausing = fading_ && after_ == AfterFade::Pause;
    if (!IsBusy() || (!paused_ && !pausing)) return false;
    if (paused_) {
        paused_ = false;
        fade_ = 0.0f;
        source_->UnPause();
    }
    if (std::isfinite(fadeInSeconds) && fadeInSeconds > 0.0f) {
        Fade(1.0f, fadeInSeconds, AfterFade::None);
    } else {
        fading_ = false;
        fade_ = 1.0f;
        ApplyVolume();
    }
    return true;
}

void SoundAgent::Update(float realElapse) {
    if (serialId_ != 0 && !IsBusy()) {
        Release();
        return;
    }
    if (!fading_ || paused_) return;
    fadeElapsed_ += std::max(realElapse, 0.0f);
    // fadeLength_ is above zero here because callers check the time before Fade. A 2 s fade-in
    // after 0.5 s gives t = 0.25, so a volume in group of 0.8 reaches the source as 0.2.
    const float t = std::min(fadeElapsed_ / fadeLength_, 1.0f);
    fade_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    ApplyVolume();
    if (t < 1.0f) return;
    fading_ = false;
    const AfterFade after = after_;
    after_ = AfterFade::None;
    if (after == AfterFade::Stop) {
        source_->Stop();
        Release();
    } else if (after == AfterFade::Pause) {
        paused_ = true;
        source_->Pause();
    }
}

void SoundAgent::Fade(float to, float seconds, AfterFade after) {
    fadeFrom_ = fade_;
    fadeTo_ = to;
    fadeLength_ = seconds;
    fadeElapsed_ = 0.0f;
    after_ = after;
    fading_ = true;
    ApplyVolume();
}

void SoundAgent::Release() {
    // Only bookkeeping is reset; callers stop the source themselves if it may still be sounding.
    serialId_ = 0;
    assetName_.clear();
    priority_ = 0;
    paused_ = false;
    fading_ = false;
    after_ = AfterFade::None;
    fade_ = 1.0f;
}

void SoundAgent::ApplyVolume() {
    engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    source->SetVolume(volumeInGroup_ * fade_);
    source->SetMute(muteInGroup_);
}

}  // namespace appfw
