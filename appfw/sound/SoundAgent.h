// One voice of a sound group: an audio source on its own object, the sound it holds and that sound's fades.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "appfw/sound/PlaySoundParams.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace appfw {

class SoundGroup;

class SoundAgent {
public:
    SoundAgent(SoundGroup& group, engine::AudioSource& source);
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    SoundGroup& Group() const { return *group_; }
    // Null once the agent's object is gone.
    engine::AudioSource* Source() const { return source_.Get(); }

    // The sound it holds (0 and empty when free).
    int SerialId() const { return serialId_; }
    const std::string& SoundAssetName() const { return assetName_; }
    int Priority() const { return priority_; }
    // Holds a sound: playing, paused, or fading out; a sound that ran to its end frees the agent.
    bool IsBusy() const;
    bool IsPlaying() const;
    bool IsPaused() const { return IsBusy() && paused_; }
    float Length() const;        // the clip's length in seconds, 0 when free
    float PlaybackTime() const;  // position in the clip

    bool MuteInSoundGroup() const { return muteInGroup_; }
    void SetMuteInSoundGroup(bool mute);
    float VolumeInSoundGroup() const { return volumeInGroup_; }
    void SetVolumeInSoundGroup(float volume);  // 0..1

    // The group's side. `order` ranks agents of equal priority when one must be replaced (oldest first).
    bool Play(int serialId, std::string assetName, std::shared_ptr<const engine::AudioClip> clip,
              const PlaySoundParams& params, uint64_t order);
    void Stop(float fadeOutSeconds);
    // False when there is nothing to pause or resume.
    bool Pause(float fadeOutSeconds);
    bool Resume(float fadeInSeconds);
    // Advances fades by unscaled seconds and frees the agent once its sound ended.
    void Update(float realElapse);
    uint64_t StartOrder() const { return order_; }

private:
    enum class AfterFade { None, Stop, Pause };

    void Fade(float to, float seconds, AfterFade after);
    void Release();
    void ApplyVolume();

    SoundGroup* group_;
    engine::Handle<engine::AudioSource> source_;
    int serialId_ = 0;
    std::string assetName_;
    int priority_ = 0;
    uint64_t order_ = 0;
    float volumeInGroup_ = 1.0f;
    bool muteInGroup_ = false;
    bool paused_ = false;
    // The fade multiplies the volume in group; it stays at 1 when no fade runs.
    float fade_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    AfterFade after_ = AfterFade::None;
    bool fading_ = false;
};

}  // namespace appfw
