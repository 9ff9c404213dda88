// Voice bookkeeping. Transitions reach the back end the moment they are asked for (so a recording keeps call
// order); time, natural ends and volume changes are settled once per frame in the Late phase.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Slack for a clip end, so a run of float frame deltas that lands a hair short still ends on its frame.
constexpr double kEndSlack = 1e-6;
}  // namespace

// The pause state is read once here because the onPause callback only reports later changes; a
// system built while the app is paused would otherwise start its voices running.
AudioSystem::AudioSystem(Application& app)
    : app_(app), backend_(std::make_unique<RecordingAudioBackend>()), appPaused_(app.IsPaused()) {
    app.RegisterPhase(FramePhase::Late, this);
    pauseToken_ = app.onPause.Add([this](bool paused) {
        appPaused_ = paused;
        ApplyHolds();
    });
}

AudioSystem::~AudioSystem() {
    // The callback captures this, so it has to be removed before the object goes.
    app_.onPause.Remove(pauseToken_);
    // Passing false reports a voice as cut off; true is kept for voices that reach their clip's
    // end in Advance.
    for (const Voice& v : voices_) backend_->Stop(v.id, false);
    voices_.clear();
}

void AudioSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Late) return;
    // Voices are settled before the back end updates, so its Update works with this frame's stops,
    // pitches and loops.
    Advance();
    backend_->Update();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // The old back end is silenced before it is replaced. Voices keep their ids, positions and
    // held state, so later calls by id reach the same voice in the new one.
    for (const Voice& v : voices_) backend_->Stop(v.id, false);
    backend_ = std::move(backend);
    for (Voice& v : voices_) {
        const AudioSource* source = v.source.Get();
        if (!source) continue;  // dropped at the next update
        AudioVoice described = Describe(v, *source);
        // The sent fields must match what the new back end is told, or Advance would compare
        // against values only the old one had.
        v.sentVolume = described.volume;
        v.sentPitch = described.pitch;
        v.sentLoop = described.loop;
        backend_->Start(described);
        if (v.held) backend_->Pause(v.id);
    }
}

RecordingAudioBackend* AudioSystem::Recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

void AudioSystem::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    ApplyHolds();
}

void AudioSystem::SetListenerVolume(float volume) {
    // std::clamp passes NaN through, so non-finite input becomes 0 first. Playing voices pick the
    // new volume up in the next Advance.
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

AudioVoice AudioSystem::Describe(const Voice& voice, const AudioSource& source) const {
    AudioVoice out;
    out.id = voice.id;
    out.clip = voice.clip;
    if (const AudioMixerGroup* group = source.OutputAudioMixerGroup()) out.group = group->Name();
    out.volume = EffectiveVolume(source, voice.volumeScale);
    out.pitch = source.Pitch();
    out.time = static_cast<float>(voice.time);
    // A one-shot never loops, even when its source does.
    out.loop = !voice.oneShot && source.Loop();
    out.oneShot = voice.oneShot;
    out.priority = source.Priority();
    out.spatialBlend = source.SpatialBlend();
    return out;
}

void AudioSystem::Play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                       bool oneShot) {
    if (!clip) return;
    // A source has at most one main voice, which PlaybackTime and Seek rely on; one-shots are left
    // to overlap.
    if (!oneShot) Stop(source, true);
    Voice v;
    v.id = nextVoice_++;
    v.source = Handle<AudioSource>(&source);
    v.clip = std::move(clip);
    // There is no upper limit here: a scale above 1 can make up for a quiet source, and
    // EffectiveVolume clamps the final product.
    v.volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    v.oneShot = oneShot;
    // A new voice is not paused by its source, so only the listener or app pause can hold it.
    v.held = Paused();
    AudioVoice described = Describe(v, source);
    v.sentVolume = described.volume;
    v.sentPitch = described.pitch;
    v.sentLoop = described.loop;
    voices_.push_back(v);
    backend_->Start(described);
    // Start carries no pause state, so a held voice is started and then paused. The order matters,
    // since the back end only knows the id after Start.
    if (v.held) backend_->Pause(v.id);
}

void AudioSystem::Stop(const AudioSource& source, bool mainOnly) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // With mainOnly the source's one-shots play on; without it they are stopped too.
        if (it->source.Get() == &source && (!mainOnly || !it->oneShot)) {
            backend_->Stop(it->id, false);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& v : voices_) {
        // One-shots of the source are paused along with its main voice.
        if (v.source.Get() == &source) v.paused = paused;
    }
    ApplyHolds();
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    // Only the source's own pause counts. A voice held by the listener or app pause still reports
    // as playing, and so does a one-shot.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source.Get() == &source && !v.paused; });
}

float AudioSystem::PlaybackTime(const AudioSource& source) const {
    for (const Voice& v : voices_) {
        if (v.source.Get() == &source && !v.oneShot) return static_cast<float>(v.time);
    }
    return 0.0f;
}

void AudioSystem::Seek(const AudioSource& source, float seconds) {
    for (Voice& v : voices_) {
        if (v.source.Get() != &source || v.oneShot) continue;
        const float length = v.clip->Length();
        // The position is kept within the clip, and a non-finite one goes to the start: in a 2 s
        // clip, 5 becomes 2 and -1 becomes 0.
        const float t = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
        v.time = t;
        backend_->Seek(v.id, t);
        return;
    }
}

float AudioSystem::EffectiveVolume(const AudioSource& source, float volumeScale) const {
    float v = source.Mute() ? 0.0f : source.Volume() * volumeScale;
    if (const AudioMixerGroup* group = source.OutputAudioMixerGroup()) v *= group->EffectiveVolume();
    // The clamp comes last, so loud sources keep their headroom: volume 0.8 with scale 2 and
    // listener volume 0.5 gives 0.8, where clamping before the listener volume would give 0.5.
    return std::clamp(v * listenerVolume_, 0.0f, 1.0f);
}

void AudioSystem::ApplyHolds() {
    const bool listener = Paused();
    for (Voice& v : voices_) {
        const bool held = v.paused || listener;
        // Only a change of the combined state is sent. A voice paused by its source stays held
        // while the listener pause comes and goes, and the back end hears nothing.
        if (held == v.held) continue;
        v.held = held;
        if (held) {
            backend_->Pause(v.id);
        } else {
            backend_->Resume(v.id);
        }
    }
}

void AudioSystem::Advance() {
    const double dt = Time::UnscaledDeltaTime();
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        const AudioSource* source = v.source.Get();
        if (!source) {
            backend_->Stop(v.id, false);
            // Erasing moves the next voice into slot i, so the index stays put, and v must not be
            // used after this.
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float pitch = source->Pitch();
        // Time counts clip seconds, not real ones: a 0.02 s frame at pitch 2 adds 0.04.
        if (!v.held) v.time += dt * pitch;
        const double length = v.clip->Length();
        if (v.time + kEndSlack >= length) {
            // A zero-length clip ends even when looping, which also keeps fmod from dividing by
            // zero.
            if (!v.oneShot && source->Loop() && length > 0.0) {
                // The overshoot is kept: 2.05 in a 2 s clip becomes 0.05. No call is made for the
                // wrap, as the back end repeats the sound by itself.
                v.time = std::fmod(v.time, length);
                // A time that was short of the end by less than the slack comes through fmod
                // unchanged, so it is set to 0 here or it would wrap again next frame.
                if (v.time + kEndSlack >= length) v.time = 0.0;
            } else {
                backend_->Stop(v.id, true);
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        // Loop and pitch changes carry the current position, so a back end that has to restart the
        // sound can go on from there.
        if (const bool loop = !v.oneShot && source->Loop(); loop != v.sentLoop) {
            v.sentLoop = loop;
            backend_->SetLoop(v.id, loop, static_cast<float>(v.time));
        }
        if (pitch != v.sentPitch) {
            v.sentPitch = pitch;
            backend_->SetPitch(v.id, pitch, static_cast<float>(v.time));
        }
        const float volume = EffectiveVolume(*source, v.volumeScale);
        if (std::fabs(volume - v.sentVolume) > 1e-6f) {
            v.sentVolume = volume;
            backend_->SetVolume(v.id, volume);
        }
        ++i;
    }
}

}  // namespace engine
