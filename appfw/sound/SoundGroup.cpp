// Agent choice and the group's level, which lives on the group's mixer group.
#include "appfw/sound/SoundGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace appfw {

// Keeps a set of agents and decides which of them takes a new sound: the first free one, or else
// the weakest busy one if the new sound may displace it. Volume and mute are stored here and
// pushed to the mixer group by ApplyLevel, so a change is heard on the agents routed there. The
// owner has to call Update regularly, since that advances fades and frees agents whose sounds have
// ended.
SoundGroup::SoundGroup(std::string name, SoundGroupHelper& helper, bool avoidBeingReplacedBySamePriority,
                       bool mute, float volume)
    : name_(std::move(name)), helper_(&helper), avoidSamePriority_(avoidBeingReplacedBySamePriority) {
    // Assigned directly first: SetVolume calls ApplyLevel, which writes both values at once.
    mute_ = mute;
    SetVolume(volume);
}

engine::AudioMixerGroup* SoundGroup::MixerGroup() const {
    const SoundGroupHelper* helper = helper_.Get();
    return helper ? helper->MixerGroup() : nullptr;
}

void SoundGroup::SetMute(bool mute) {
    mute_ = mute;
    ApplyLevel();
}

void SoundGroup::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyLevel();
}

void SoundGroup::ApplyLevel() {
    // Without a mixer group the values are only remembered.
    if (engine::AudioMixerGroup* mixer = MixerGroup()) {
        mixer->SetVolume(volume_);
        mixer->SetMute(mute_);
    }
}

SoundAgent* SoundGroup::Agent(int index) const {
    if (index < 0 || index >= SoundAgentCount()) return nullptr;
    return agents_[static_cast<size_t>(index)].get();
}

SoundAgent* SoundGroup::FindAgent(int serialId) const {
    if (serialId == 0) return nullptr;
    for (const auto& agent : agents_) {
        // An ended sound keeps its id until the next Update, so the busy test stops it from being
        // found.
        if (agent->SerialId() == serialId && agent->IsBusy()) return agent.get();
    }
    return nullptr;
}

void SoundGroup::AddSoundAgent(engine::AudioSource& source) {
    source.SetOutputAudioMixerGroup(MixerGroup());
    agents_.push_back(std::make_unique<SoundAgent>(*this, source));
}

SoundAgent* SoundGroup::PlaySound(int serialId, const std::string& assetName,
                                  std::shared_ptr<const engine::AudioClip> clip,
                                  const PlaySoundParams& params, PlaySoundErrorCode& error,
                                  std::string& message) {
    if (agents_.empty()) {
        error = PlaySoundErrorCode::SoundGroupHasNoAgent;
        message = "Sound group '" + name_ + "' has no sound agent.";
        return nullptr;
    }
    SoundAgent* chosen = nullptr;
    for (const auto& agent : agents_) {
        if (!agent->IsBusy()) {
            chosen = agent.get();
            break;
        }
    }
    if (chosen == nullptr) {
        SoundAgent* weakest = nullptr;
        for (const auto& agent : agents_) {
            // Lowest priority first, then the oldest start. With priorities 5, 3, 3 and start
            // orders 7, 9, 8, the third agent is the weakest.
            if (weakest == nullptr || agent->Priority() < weakest->Priority() ||
                (agent->Priority() == weakest->Priority() && agent->StartOrder() < weakest->StartOrder())) {
                weakest = agent.get();
            }
        }
        // Against a weakest priority of 3, a new sound of 4 wins and one of 2 is refused; one of 3
        // wins only when avoidSamePriority_ is false.
        const bool outranks = weakest->Priority() < params.priority ||
                              (weakest->Priority() == params.priority && !avoidSamePriority_);
        if (!outranks) {
            error = PlaySoundErrorCode::IgnoredDueToLowPriority;
            message = "Sound group '" + name_ + "' has no agent a sound of priority " +
                      std::to_string(params.priority) + " may take.";
            return nullptr;
        }
        chosen = weakest;
    }
    // nextOrder_ rises even if Play fails; a gap does not matter, as orders are only compared with
    // each other.
    if (!chosen->Play(serialId, assetName, std::move(clip), params, nextOrder_++)) {
        error = PlaySoundErrorCode::Unknown;
        message = "Sound agent of group '" + name_ + "' has lost its audio source.";
        return nullptr;
    }
    return chosen;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (const auto& agent : agents_) {
        if (agent->IsBusy()) agent->Stop(fadeOutSeconds);
    }
}

void SoundGroup::Update(float realElapse) {
    for (const auto& agent : agents_) agent->Update(realElapse);
}

}  // namespace appfw
