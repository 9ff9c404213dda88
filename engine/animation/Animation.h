// Named-clip player on an object: play, stop, rewind, is-playing, clip lengths, per-clip speed and wrap.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Component.h"

namespace engine {

// Playback of one named clip on an Animation.
class AnimationClipState {
public:
    AnimationClipState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
    float Length() const { return clip_->Length(); }
    bool IsPlaying() const { return playing_; }

    // Play time in seconds; it keeps growing across loops.
    float Time() const { return time_; }
    void SetTime(float time);
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    bool playing_ = false;
    bool fresh_ = false;  // started or moved since the last sample: the next pass samples without advancing
    ClipBinding binding_;
};

// Playback runs in the animation phase: a Play takes effect there (first sample at the start time, no
// advance), later passes advance by the scaled frame delta. A once clip samples its end, fires its end events
// and stops in the pass that reaches the end, so IsPlaying() is already false after that pass.
class Animation : public Component, public AnimationPlayer {
    ENGINE_COMPONENT(Animation)
public:
    Animation() = default;
    Animation(const Animation& other);  // clips and settings, not playback

    // Plays the default clip when the component becomes enabled. Off unless a prefab turns it on.
    bool playAutomatically = false;

    // Adds a clip under its own name (or `name`); the first clip added becomes the default one.
    // A name already present is replaced.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    // Adds the clip at an asset path; false (logged) when it cannot be loaded.
    bool AddClipAsset(std::string_view assetPath, std::string name = {});
    void RemoveClip(std::string_view name);
    size_t ClipCount() const { return states_.size(); }

    void SetDefaultClip(std::string_view name);
    const std::string& DefaultClipName() const { return defaultClip_; }
    AnimationClip* DefaultClip() const;

    // Starts a clip from its beginning and stops the others; a clip already playing continues.
    // False (logged) for an unknown name.
    bool Play();
    bool Play(std::string_view name);
    // Starts from the beginning even when already playing.
    bool Restart();
    bool Restart(std::string_view name);
    // Stops and rewinds; the pose stays where the last sample left it.
    void Stop();
    void Stop(std::string_view name);
    // Back to the start, playing or not.
    void Rewind();
    void Rewind(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Length from the clip asset; 0 (logged) for an unknown name or without a default clip.
    float GetClipLength(std::string_view name) const;
    float ClipLength() const;

    AnimationClipState* GetState(std::string_view name);
    const AnimationClipState* GetState(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AdvanceAnimation(float deltaTime) override;

private:
    void StartState(AnimationClipState& state);
    void StopState(AnimationClipState& state);
    void ReportMissing(std::string_view what, std::string_view name) const;

    std::vector<std::unique_ptr<AnimationClipState>> states_;
    // States removed or replaced while the pass runs live until it ends (their binding may be mid-write).
    std::vector<std::unique_ptr<AnimationClipState>> retired_;
    bool advancing_ = false;
    std::string defaultClip_;
    uint32_t controlSerial_ = 0;  // changes on every play/stop call, so queued events of a replaced play drop
};

}  // namespace engine
