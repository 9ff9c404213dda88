// Mixer groups are owned by their mixer; sources refer to them by handle, so a destroyed mixer reads as no
// group.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// Builds a tree of volume groups that a mixer owns in one flat list, with plain parent pointers
// forming the tree. Master is created first and stays at the front, and a new group without a
// usable parent hangs under it. Since a parent must already exist in the same mixer, chains end at
// Master and the volume walk terminates.
AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : Object(std::move(name)), mixer_(&mixer), parent_(parent) {}

void AudioMixerGroup::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioMixerGroup::EffectiveVolume() const {
    float v = 1.0f;
    // Volumes of 0.5 here and 0.8 on the parent, with Master at 1, give 0.4; a mute anywhere on
    // the way up gives 0.
    for (const AudioMixerGroup* g = this; g; g = g->parent_) v *= g->mute_ ? 0.0f : g->volume_;
    return v;
}

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr)));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent && &parent->Mixer() != this) {
        Log::Error("Audio: group '" + name + "' cannot hang under '" + parent->Name() +
                   "' of another mixer; using Master");
        parent = nullptr;
    }
    if (!parent) parent = groups_.front().get();
    // Each group has its own allocation, so references and parent pointers stay valid when the
    // list grows.
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent)));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->Name() == name) return g.get();
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> out;
    out.reserve(groups_.size());
    for (const auto& g : groups_) out.push_back(g.get());
    return out;
}

}  // namespace engine
