// A named set of sound agents sharing one volume, one mute and one mixer group; a full group hands an agent
// to a more important sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appfw/sound/PlaySoundEventArgs.h"
#include "appfw/sound/SoundAgent.h"
#include "appfw/sound/SoundGroupHelper.h"

namespace appfw {

class SoundGroup {
public:
    SoundGroup(std::string name, SoundGroupHelper& helper, bool avoidBeingReplacedBySamePriority, bool mute,
               float volume);
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& Name() const { return name_; }
    // Null once the holder object is gone.
    SoundGroupHelper* Helper() const { return helper_.Get(); }
    engine::AudioMixerGroup* MixerGroup() const;

    // When set, a sound of equal priority does not take a busy agent.
    bool AvoidBeingReplacedBySamePriority() const { return avoidSamePriority_; }
    void SetAvoidBeingReplacedBySamePriority(bool avoid) { avoidSamePriority_ = avoid; }
    // Both apply to the sounds playing now, at once.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1

    int SoundAgentCount() const { return static_cast<int>(agents_.size()); }
    SoundAgent* Agent(int index) const;
    // The agent holding this sound, or null.
    SoundAgent* FindAgent(int serialId) const;

    // The component's side.
    void AddSoundAgent(engine::AudioSource& source);
    // A free agent, else the least important busy one (oldest on ties) if the new sound outranks it; null
    // with the reason otherwise.
    SoundAgent* PlaySound(int serialId, const std::string& assetName,
                          std::shared_ptr<const engine::AudioClip> clip, const PlaySoundParams& params,
                          PlaySoundErrorCode& error, std::string& message);
    void StopAllLoadedSounds(float fadeOutSeconds);
    void Update(float realElapse);

private:
    void ApplyLevel();

    std::string name_;
    engine::Handle<SoundGroupHelper> helper_;
    std::vector<std::unique_ptr<SoundAgent>> agents_;
    uint64_t nextOrder_ = 1;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool avoidSamePriority_ = false;
};

}  // namespace appfw
