// Sound requests wait for their clip and start in the first update of a later frame, in request order; the
// groups' agents and fades are driven from the same update on unscaled time.
#include "appfw/sound/SoundComponent.h"

#include <iterator>
#include <string>
#include <utility>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace appfw {

// Turns play requests into running sounds. PlaySound stores a Request under a new serial id and
// asks the loader for the clip; OnClipLoaded records the answer, and FrameworkUpdate passes
// answered requests from earlier frames to Complete, which has the named group pick an agent and
// then reports through the hook or, without one, the event component. Load, group and agent errors
// all end in Fail. The same serial id names the sound in both stages, first as a key in requests_
// and then on its agent, so StopSound looks in both places. A group must exist when PlaySound is
// called, or the request is refused.
SoundComponent::SoundComponent() : mixer_(std::make_unique<engine::AudioMixer>("Sound")) {}

SoundComponent::~SoundComponent() = default;

SoundComponent::ClipLoader SoundComponent::LibraryClipLoader(
    std::shared_ptr<engine::AudioClipLibrary> library) {
    return [library = std::move(library)](const std::string& assetName, int /*priority*/,
                                          const ClipLoaded& done) {
        std::string_view path = assetName;
        // "Assets/GameMain/NResources/ui/click" becomes "ui/click"; a name without the prefix
        // passes unchanged.
        if (path.starts_with(kAssetPrefix)) path.remove_prefix(kAssetPrefix.size());
        std::string error;
        std::shared_ptr<engine::AudioClip> clip = library->Load(path, &error);
        done(std::move(clip), error);
    };
}

const SoundComponent::ClipLoader& SoundComponent::Loader() {
    // Built on first use and kept; setting an empty loader clears it, so the next request builds
    // the default again.
    if (!loader_) {
        engine::Application* app = engine::Application::Current();
        // The audio system lets the window's back end measure real sound files.
        engine::AudioSystem* audio = app ? &app->GetSystem<engine::AudioSystem>() : nullptr;
        loader_ =
            LibraryClipLoader(std::make_shared<engine::AudioClipLibrary>(engine::Paths::AssetRoot(), audio));
    }
    return loader_;
}

bool SoundComponent::AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                                   float volume, int agentCount) {
    // All refusals come before any object or mixer group is created, so a failed call leaves
    // nothing behind.
    if (name.empty()) {
        engine::Log::Error("Sound group name is invalid.");
        return false;
    }
    if (HasSoundGroup(name)) {
        engine::Log::Error("Sound group '" + name + "' already exists.");
        return false;
    }
    if (!HasOwner()) {
        engine::Log::Error("Sound group '" + name + "' needs the sound component to be on an object.");
        return false;
    }
    if (agentCount < 0) {
        engine::Log::Error("Sound group '" + name + "' cannot have a negative agent count.");
        // The group is still created, but while it has no agents, sounds sent to it fail with
        // SoundGroupHasNoAgent.
        agentCount = 0;
    }
    engine::GameObject* holder = engine::GameObject::Create("Sound Group - " + name, &transform());
    auto* helper = holder->AddComponent<SoundGroupHelper>();
    // The mixer group must be in place before the SoundGroup is built, since its constructor
    // writes volume and mute there and each agent added below is routed to it.
    helper->SetMixerGroup(&mixer_->AddGroup(name));
    auto group = std::make_unique<SoundGroup>(name, *helper, avoidBeingReplacedBySamePriority, mute, volume);
    for (int i = 0; i < agentCount; ++i) {
        engine::GameObject* agentObject = engine::GameObject::Create(
            "Sound Agent - " + name + " - " + std::to_string(i), &holder->transform());
        group->AddSoundAgent(*agentObject->AddComponent<engine::AudioSource>());
    }
    // Agents keep the address of their group; holding groups by unique_ptr keeps it fixed when the
    // vector grows.
    groups_.push_back(std::move(group));
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const {
    std::vector<SoundGroup*> out;
    out.reserve(groups_.size());
    for (const auto& group : groups_) out.push_back(group.get());
    return out;
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                              int priority, const PlaySoundParams& params, std::any userData) {
    // Ids start at 1, because 0 marks a free agent.
    const int serialId = ++serial_;
    Request request;
    request.assetName = soundAssetName;
    request.groupName = soundGroupName;
    request.params = params;
    request.userData = std::move(userData);
    request.frame = engine::Time::FrameCount();
    request.requestedAt = engine::Time::UnscaledTime();

    const SoundGroup* group = GetSoundGroup(soundGroupName);
    if (group == nullptr || group->SoundAgentCount() == 0) {
        // Reported with the loads of the next frame, like every other outcome.
        request.refused = true;
        request.answered = true;
        request.errorCode = group == nullptr ? PlaySoundErrorCode::SoundGroupNotExist
                                             : PlaySoundErrorCode::SoundGroupHasNoAgent;
        request.error = group == nullptr ? "Sound group '" + soundGroupName + "' does not exist."
                                         : "Sound group '" + soundGroupName + "' has no sound agent.";
        requests_.emplace(serialId, std::move(request));
        return serialId;
    }
    // Stored before the loader is called: a loader that answers inside the call would otherwise
    // find no request, and its clip would be dropped.
    requests_.emplace(serialId, std::move(request));

    // The loader may answer at once or in any later frame, possibly after this component is gone.
    engine::Handle<SoundComponent> self(this);
    // This priority goes only to the loader; the contest for an agent uses params.priority.
    Loader()(soundAssetName, priority,
             [self, serialId](std::shared_ptr<const engine::AudioClip> clip, const std::string& error) {
                 if (SoundComponent* component = self.Get())
                     component->OnClipLoaded(serialId, std::move(clip), error);
             });
    return serialId;
}

void SoundComponent::OnClipLoaded(int serialId, std::shared_ptr<const engine::AudioClip> clip,
                                  const std::string& error) {
    const auto it = requests_.find(serialId);
    if (it == requests_.end() || it->second.answered) return;  // stopped while loading, or answered twice
    Request& request = it->second;
    request.answered = true;
    request.clip = std::move(clip);
    // A null clip is kept as a failure until a later update, so errors are not reported from
    // inside the loader's callback.
    if (!request.clip) {
        request.errorCode = PlaySoundErrorCode::LoadAssetFailure;
        request.error = error.empty() ? "Can not load sound asset '" + request.assetName + "'." : error;
    }
}

void SoundComponent::FrameworkUpdate(float /*elapse*/, float realElapse) {
    const int frame = engine::Time::FrameCount();
    std::vector<int> due;
    for (const auto& [serialId, request] : requests_) {
        // A request made in frame 10 is due from frame 11 on, even if its clip arrived at once.
        // Map order is id order, so the answered requests complete in request order; one that is
        // still loading does not hold back later ones.
        if (request.answered && request.frame < frame) due.push_back(serialId);
    }
    // A hook may stop or queue sounds: each due request is looked up again before it completes.
    for (const int serialId : due) {
        const auto it = requests_.find(serialId);
        if (it == requests_.end()) continue;
        // Taken out of the map before completing, so a hook sees the sound as no longer loading
        // and a StopSound from it reaches the agent.
        Request request = std::move(it->second);
        requests_.erase(it);
        Complete(serialId, request);
    }
    // Runs after the starts, so a new sound's fade-in already advances by this frame's elapsed
    // time.
    for (const auto& group : groups_) group->Update(realElapse);
}

void SoundComponent::Complete(int serialId, Request& request) {
    if (request.refused || !request.clip) {
        Fail(serialId, request, request.errorCode, request.error);
        return;
    }
    SoundGroup* group = GetSoundGroup(request.groupName);
    if (group == nullptr) {
        Fail(serialId, request, PlaySoundErrorCode::SoundGroupNotExist,
             "Sound group '" + request.groupName + "' does not exist.");
        return;
    }
    PlaySoundErrorCode code = PlaySoundErrorCode::Unknown;
    std::string message;
    SoundAgent* agent =
        group->PlaySound(serialId, request.assetName, std::move(request.clip), request.params, code, message);
    if (agent == nullptr) {
        Fail(serialId, request, code, message);
        return;
    }
    // Covers the wait for a later frame as well as the load: asked for at 5.0 s and started at 5.3
    // s gives 0.3.
    const float duration = engine::Time::UnscaledTime() - request.requestedAt;
    if (onSuccess_) {
        onSuccess_(serialId, request.assetName, *agent, duration, request.userData);
    } else if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this, PlaySoundSuccessEventArgs::Create(serialId, request.assetName, agent, duration,
                                                             std::move(request.userData)));
    }
}

void SoundComponent::Fail(int serialId, const Request& request, PlaySoundErrorCode code,
                          const std::string& message) {
    engine::Log::Error("Play sound failure, asset name '" + request.assetName + "', sound group name '" +
                       request.groupName + "', error code '" + PlaySoundErrorCodeName(code) +
                       "', error message '" + message + "'.");
    if (onFailure_) {
        onFailure_(serialId, request.assetName, request.groupName, request.params, code, message,
                   request.userData);
    } else if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this,
                     PlaySoundFailureEventArgs::Create(serialId, request.assetName, request.groupName,
                                                       request.params, code, message, request.userData));
    }
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    // Erasing a loading request cancels it without any report: a late clip finds no entry in
    // OnClipLoaded. A refused request is skipped, so its failure is still reported and this
    // returns false.
    if (const auto it = requests_.find(serialId); it != requests_.end() && !it->second.refused) {
        requests_.erase(it);
        return true;
    }
    if (SoundAgent* agent = GetSoundAgent(serialId)) {
        // With a fade-out the agent stays busy until its Update finishes the fade, so the sound
        // can still be found by its id.
        agent->Stop(fadeOutSeconds);
        return true;
    }
    return false;
}

bool SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
    SoundAgent* agent = GetSoundAgent(serialId);
    // The agent can refuse too, when the sound is already paused or is fading towards a stop or
    // pause.
    if (agent == nullptr || !agent->Pause(fadeOutSeconds)) {
        engine::Log::Warning("Can not pause sound '" + std::to_string(serialId) + "': it is not playing.");
        return false;
    }
    return true;
}

bool SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
    SoundAgent* agent = GetSoundAgent(serialId);
    // Also succeeds while a pause is still fading out, and then cancels it.
    if (agent == nullptr || !agent->Resume(fadeInSeconds)) {
        engine::Log::Warning("Can not resume sound '" + std::to_string(serialId) + "': it is not paused.");
        return false;
    }
    return true;
}

void SoundComponent::StopAllLoadingSounds() {
    for (auto it = requests_.begin(); it != requests_.end();) {
        it = it->second.refused ? std::next(it) : requests_.erase(it);
    }
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    for (const auto& group : groups_) group->StopAllLoadedSounds(fadeOutSeconds);
}

bool SoundComponent::IsLoadingSound(int serialId) const {
    const auto it = requests_.find(serialId);
    // Stays true after the clip has arrived, until the update that completes the request takes it
    // out of the map.
    return it != requests_.end() && !it->second.refused;
}

std::vector<int> SoundComponent::GetAllLoadingSoundSerialIds() const {
    std::vector<int> out;
    for (const auto& [serialId, request] : requests_) {
        if (!request.refused) out.push_back(serialId);
    }
    return out;
}

SoundAgent* SoundComponent::GetSoundAgent(int serialId) const {
    for (const auto& group : groups_) {
        if (SoundAgent* agent = group->FindAgent(serialId)) return agent;
    }
    return nullptr;
}

void SoundComponent::FrameworkShutdown() {
    // Loading sounds go first so that none of them can start afterwards. The default fade of zero
    // stops the playing ones at once, with no further update needed.
    StopAllLoadingSounds();
    StopAllLoadedSounds();
}

}  // namespace appfw
