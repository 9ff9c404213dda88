// The framework's sound module: sound groups of agents, sounds played by asset name with an asynchronous clip
// load, stop/pause/resume with unscaled fades, and the play events.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/base/FrameworkComponent.h"
#include "appfw/sound/PlaySoundEventArgs.h"
#include "appfw/sound/PlaySoundParams.h"
#include "appfw/sound/SoundAgent.h"
#include "appfw/sound/SoundGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"

namespace appfw {

class SoundComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(SoundComponent)
public:
    // A stop without a fade-out asked for ends the sound at once.
    static constexpr float kDefaultFadeOutSeconds = 0.0f;
    // Asset names may carry the project's asset prefix; the clip library sees the path below it.
    static constexpr std::string_view kAssetPrefix = "Assets/GameMain/NResources/";

    // Hands the loaded clip back, or null and the reason. May run inside the load request or any time later.
    using ClipLoaded =
        std::function<void(std::shared_ptr<const engine::AudioClip> clip, const std::string& error)>;
    // Starts loading a clip by asset name (the resource component fits here).
    using ClipLoader = std::function<void(const std::string& assetName, int priority, ClipLoaded done)>;
    using PlaySoundSuccessHook =
        std::function<void(int serialId, const std::string& assetName, SoundAgent& agent, float duration,
                           const std::any& userData)>;
    using PlaySoundFailureHook =
        std::function<void(int serialId, const std::string& assetName, const std::string& groupName,
                           const PlaySoundParams& params, PlaySoundErrorCode errorCode,
                           const std::string& errorMessage, const std::any& userData)>;

    SoundComponent();
    ~SoundComponent() override;
    SoundComponent(const SoundComponent&) = delete;
    SoundComponent& operator=(const SoundComponent&) = delete;

    int FrameworkUpdateOrder() const override { return FrameworkOrder::Sound; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    void FrameworkShutdown() override;

    // Until one is set (or after an empty one), clips come from a clip library rooted at the asset root.
    void SetClipLoader(ClipLoader loader) { loader_ = std::move(loader); }
    // A loader over a clip library, answering inside the request; the asset prefix is stripped.
    static ClipLoader LibraryClipLoader(std::shared_ptr<engine::AudioClipLibrary> library);
    // When set, the hook is told instead of the event component.
    void SetPlaySoundSuccessHook(PlaySoundSuccessHook hook) { onSuccess_ = std::move(hook); }
    void SetPlaySoundFailureHook(PlaySoundFailureHook hook) { onFailure_ = std::move(hook); }
    // The mixer holding one group per sound group, under Master.
    engine::AudioMixer& Mixer() const { return *mixer_; }

    // A group with a holder object under this component's object and agentCount agents on objects under it;
    // false (logged) for an empty or taken name.
    bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority = false,
                       bool mute = false, float volume = 1.0f, int agentCount = 1);
    bool HasSoundGroup(std::string_view name) const { return GetSoundGroup(name) != nullptr; }
    SoundGroup* GetSoundGroup(std::string_view name) const;
    // In creation order.
    std::vector<SoundGroup*> GetAllSoundGroups() const;
    int SoundGroupCount() const { return static_cast<int>(groups_.size()); }

    // Queues a sound and returns its serial id; it starts (or fails, with the failure hook or event) in a
    // later frame's update, never inside this call.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {}, std::any userData = {});
    // Whether a loading or playing sound with this id was stopped.
    bool StopSound(int serialId, float fadeOutSeconds = kDefaultFadeOutSeconds);
    // Whether a playing sound was paused (after the fade-out) or a paused one resumed (fading in).
    bool PauseSound(int serialId, float fadeOutSeconds = 0.0f);
    bool ResumeSound(int serialId, float fadeInSeconds = 0.0f);
    // Loading sounds never start; their clips are dropped when they arrive.
    void StopAllLoadingSounds();
    void StopAllLoadedSounds(float fadeOutSeconds = kDefaultFadeOutSeconds);
    bool IsLoadingSound(int serialId) const;
    // In request order.
    std::vector<int> GetAllLoadingSoundSerialIds() const;
    // The agent holding a playing or paused sound, or null.
    SoundAgent* GetSoundAgent(int serialId) const;

private:
    struct Request {
        std::string assetName;
        std::string groupName;
        PlaySoundParams params;
        std::any userData;
        int frame = 0;             // frame of the request: it completes in a later one
        float requestedAt = 0.0f;  // unscaled time
        bool answered = false;
        bool refused = false;  // failed before loading (no group, no agent)
        PlaySoundErrorCode errorCode = PlaySoundErrorCode::Unknown;
        std::string error;
        std::shared_ptr<const engine::AudioClip> clip;
    };

    void OnClipLoaded(int serialId, std::shared_ptr<const engine::AudioClip> clip, const std::string& error);
    void Complete(int serialId, Request& request);
    void Fail(int serialId, const Request& request, PlaySoundErrorCode code, const std::string& message);
    const ClipLoader& Loader();

    std::unique_ptr<engine::AudioMixer> mixer_;
    std::vector<std::unique_ptr<SoundGroup>> groups_;
    std::map<int, Request> requests_;  // by serial id, which is request order
    int serial_ = 0;
    ClipLoader loader_;
    PlaySoundSuccessHook onSuccess_;
    PlaySoundFailureHook onFailure_;
};

}  // namespace appfw
