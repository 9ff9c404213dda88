// Events of the sound component: a sound started, could not start, or reported loading progress.
#pragma once

#include "appfw/event/GameEventArgs.h"
#include "appfw/sound/PlaySoundParams.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

// Why a sound could not play.
enum class PlaySoundErrorCode {
    Unknown = 0,
    SoundGroupNotExist,
    SoundGroupHasNoAgent,
    LoadAssetFailure,
    IgnoredDueToLowPriority,
};

const char* PlaySoundErrorCodeName(PlaySoundErrorCode code);

class SoundAgent;  // owned by its sound group; the args only point at it during delivery

// A sound finished loading and plays on an agent.
class PlaySoundSuccessEventArgs final : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("appfw.PlaySoundSuccessEventArgs");
    static PlaySoundSuccessEventArgs* Create(int serialId, std::string_view soundAssetName,
                                             SoundAgent* soundAgent, float duration, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string soundAssetName;
    SoundAgent* soundAgent = nullptr;
    float duration = 0.0f;  // seconds from the request to the start
    std::any userData;
};

// A sound could not play (unknown group, clip missing, group full of more important sounds).
class PlaySoundFailureEventArgs final : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("appfw.PlaySoundFailureEventArgs");
    static PlaySoundFailureEventArgs* Create(int serialId, std::string_view soundAssetName,
                                             std::string_view soundGroupName,
                                             const PlaySoundParams& playSoundParams,
                                             PlaySoundErrorCode errorCode, std::string_view errorMessage,
                                             std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string soundAssetName;
    std::string soundGroupName;
    PlaySoundParams playSoundParams;
    PlaySoundErrorCode errorCode = PlaySoundErrorCode::Unknown;
    std::string errorMessage;
    std::any userData;
};

// Loading progress of a sound's clip, for loaders that report it.
class PlaySoundUpdateEventArgs final : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("appfw.PlaySoundUpdateEventArgs");
    static PlaySoundUpdateEventArgs* Create(int serialId, std::string_view soundAssetName,
                                            std::string_view soundGroupName,
                                            const PlaySoundParams& playSoundParams, float progress,
                                            std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string soundAssetName;
    std::string soundGroupName;
    PlaySoundParams playSoundParams;
    float progress = 0.0f;  // 0..1
    std::any userData;
};

// One dependency of a sound's clip loaded, for loaders that report it.
class PlaySoundDependencyAssetEventArgs final : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("appfw.PlaySoundDependencyAssetEventArgs");
    static PlaySoundDependencyAssetEventArgs* Create(int serialId, std::string_view soundAssetName,
                                                     std::string_view soundGroupName,
                                                     const PlaySoundParams& playSoundParams,
                                                     std::string_view dependencyAssetName, int loadedCount,
                                                     int totalCount, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string soundAssetName;
    std::string soundGroupName;
    PlaySoundParams playSoundParams;
    std::string dependencyAssetName;
    int loadedCount = 0;
    int totalCount = 0;
    std::any userData;
};

}  // namespace appfw
