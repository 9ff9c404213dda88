// Events of the scene component: a scene loaded, failed, progressed, or loaded one of its dependencies.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

// A scene finished loading.
class LoadSceneSuccessEventArgs final : public GameEventArgs {
  public:
    // Computed at compile time from the string, so EventIdOf has to stay usable in constant
    // expressions. Being static, the id can be named without an instance.
    static constexpr int EventId = EventIdOf("appfw.LoadSceneSuccessEventArgs");
    static LoadSceneSuccessEventArgs* Create(std::string_view sceneAssetName, std::any userData);
    // Gives the same id through a GameEventArgs pointer, when the concrete type is not known.
    int Id() const override { return EventId; }
    void Clear() override;

    // An owned copy rather than a view, so the event stays valid after the caller's string is
    // gone.
    std::string sceneAssetName;
    // Can hold an object of any copyable type; a reader has to ask std::any_cast for the exact
    // type that was stored.
    std::any userData;
};

// A scene could not be loaded.
class LoadSceneFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadSceneFailureEventArgs");
    static LoadSceneFailureEventArgs* Create(std::string_view sceneAssetName, std::string_view errorMessage,
                                             std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string sceneAssetName;
    // Belongs to the failure event alone; the success event has no counterpart.
    std::string errorMessage;
    std::any userData;
};

// Loading progress of a scene, 0 to 1.
class LoadSceneUpdateEventArgs final : public GameEventArgs {
  public:
    // Has its own string, which keeps progress events distinct from the success and failure events
    // of the same scene.
    static constexpr int EventId = EventIdOf("appfw.LoadSceneUpdateEventArgs");
    static LoadSceneUpdateEventArgs* Create(std::string_view sceneAssetName, float progress,
                                            std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string sceneAssetName;
    // The initial value matches what Clear restores, so new and reused instances start out alike.
    float progress = 0.0f;
    std::any userData;
};

// One asset a scene depends on has loaded.
class LoadSceneDependencyAssetEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadSceneDependencyAssetEventArgs");
    static LoadSceneDependencyAssetEventArgs* Create(std::string_view sceneAssetName,
                                                     std::string_view dependencyAssetName, int loadedCount,
                                                     int totalCount, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string sceneAssetName;
    std::string dependencyAssetName;
    // Read together with totalCount; both start at 0, and Create does not enforce that loadedCount
    // stays within totalCount.
    int loadedCount = 0;
    int totalCount = 0;
    std::any userData;
};

}  // namespace appfw
