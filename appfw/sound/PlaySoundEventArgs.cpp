// Pooled factories of the sound events, and the error code names their messages use.
#include "appfw/sound/PlaySoundEventArgs.h"

#include <utility>

namespace appfw {

const char* PlaySoundErrorCodeName(PlaySoundErrorCode code) {
    switch (code) {
        case PlaySoundErrorCode::SoundGroupNotExist:
            return "SoundGroupNotExist";
        case PlaySoundErrorCode::SoundGroupHasNoAgent:
            return "SoundGroupHasNoAgent";
        case PlaySoundErrorCode::LoadAssetFailure:
            return "LoadAssetFailure";
        case PlaySoundErrorCode::IgnoredDueToLowPriority:
            return "IgnoredDueToLowPriority";
        case PlaySoundErrorCode::Unknown:
            break;
    }
    return "Unknown";
}

PlaySoundSuccessEventArgs* PlaySoundSuccessEventArgs::Create(int serialId, std::string_view soundAssetName,
                                                             SoundAgent* soundAgent, float duration,
                                                             std::any userData) {
    auto* e = ReferencePool::Acquire<PlaySoundSuccessEventArgs>();
    e->serialId = serialId;
    e->soundAssetName.assign(soundAssetName);
    e->soundAgent = soundAgent;
    e->duration = duration;
    e->userData = std::move(userData);
    return e;
}

void PlaySoundSuccessEventArgs::Clear() {
    serialId = 0;
    soundAssetName.clear();
    soundAgent = nullptr;
    duration = 0.0f;
    userData.reset();
}

PlaySoundFailureEventArgs* PlaySoundFailureEventArgs::Create(int serialId, std::string_view soundAssetName,
                                                             std::string_view soundGroupName,
                                                             const PlaySoundParams& playSoundParams,
                                                             PlaySoundErrorCode errorCode,
                                                             std::string_view errorMessage,
                                                             std::any userData) {
    auto* e = ReferencePool::Acquire<PlaySoundFailureEventArgs>();
    e->serialId = serialId;
    e->soundAssetName.assign(soundAssetName);
    e->soundGroupName.assign(soundGroupName);
    e->playSoundParams = playSoundParams;
    e->errorCode = errorCode;
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void PlaySoundFailureEventArgs::Clear() {
    serialId = 0;
    soundAssetName.clear();
    soundGroupName.clear();
    playSoundParams = {};
    errorCode = PlaySoundErrorCode::Unknown;
    errorMessage.clear();
    userData.reset();
}

PlaySoundUpdateEventArgs* PlaySoundUpdateEventArgs::Create(int serialId, std::string_view soundAssetName,
                                                           std::string_view soundGroupName,
                                                           const PlaySoundParams& playSoundParams,
                                                           float progress, std::any userData) {
    auto* e = ReferencePool::Acquire<PlaySoundUpdateEventArgs>();
    e->serialId = serialId;
    e->soundAssetName.assign(soundAssetName);
    e->soundGroupName.assign(soundGroupName);
    e->playSoundParams = playSoundParams;
    e->progress = progress;
    e->userData = std::move(userData);
    return e;
}

void PlaySoundUpdateEventArgs::Clear() {
    serialId = 0;
    soundAssetName.clear();
    soundGroupName.clear();
    playSoundParams = {};
    progress = 0.0f;
    userData.reset();
}

PlaySoundDependencyAssetEventArgs* PlaySoundDependencyAssetEventArgs::Create(
    int serialId, std::string_view soundAssetName, std::string_view soundGroupName,
    const PlaySoundParams& playSoundParams, std::string_view dependencyAssetName, int loadedCount,
    int totalCount, std::any userData) {
    auto* e = ReferencePool::Acquire<PlaySoundDependencyAssetEventArgs>();
    e->serialId = serialId;
    e->soundAssetName.assign(soundAssetName);
    e->soundGroupName.assign(soundGroupName);
    e->playSoundParams = playSoundParams;
    e->dependencyAssetName.assign(dependencyAssetName);
    e->loadedCount = loadedCount;
    e->totalCount = totalCount;
    e->userData = std::move(userData);
    return e;
}

void PlaySoundDependencyAssetEventArgs::Clear() {
    serialId = 0;
    soundAssetName.clear();
    soundGroupName.clear();
    playSoundParams = {};
    dependencyAssetName.clear();
    loadedCount = 0;
    totalCount = 0;
    userData.reset();
}

}  // namespace appfw
