// A mixer: a tree of named groups under "Master"; a group's volume multiplies down to its children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    AudioMixer& Mixer() const { return *mixer_; }
    AudioMixerGroup* Parent() const { return parent_; }  // null for Master

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Own volume (0 when muted) times every ancestor's.
    float EffectiveVolume() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    float volume_ = 1.0f;
    bool mute_ = false;
};

class AudioMixer final : public Object {
public:
    explicit AudioMixer(std::string name = "AudioMixer");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& Master() const { return *groups_.front(); }
    // A new group under `parent` (Master when null or when it belongs to another mixer).
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // The first group with this name, in creation order; null when none.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // Every group, Master first, in creation order.
    std::vector<AudioMixerGroup*> Groups() const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
