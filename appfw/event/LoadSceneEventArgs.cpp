// Pooled factories of the load scene events.
#include "appfw/event/LoadSceneEventArgs.h"

#include <utility>

namespace appfw {

// Supplies the four events of a scene load: success, failure, progress and a loaded dependency.
// All follow one pattern: Create acquires an instance from ReferencePool, overwrites every field
// and returns it, while Clear puts the fields back to the defaults declared in the header. The two
// lists of fields have to stay in step, or a reused object would show values of an earlier scene.
LoadSceneSuccessEventArgs* LoadSceneSuccessEventArgs::Create(std::string_view sceneAssetName,
                                                             std::any userData) {
    auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    e->sceneAssetName.assign(sceneAssetName);
    // userData is already this function's own copy, so moving it on avoids copying the held object
    // again.
    e->userData = std::move(userData);
    return e;
}

void LoadSceneSuccessEventArgs::Clear() {
    sceneAssetName.clear();
    userData.reset();
}

LoadSceneFailureEventArgs* LoadSceneFailureEventArgs::Create(std::string_view sceneAssetName,
                                                             std::string_view errorMessage,
                                                             std::any userData) {
    auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->sceneAssetName.assign(sceneAssetName);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void LoadSceneFailureEventArgs::Clear() {
    sceneAssetName.clear();
    errorMessage.clear();
    userData.reset();
}

LoadSceneUpdateEventArgs* LoadSceneUpdateEventArgs::Create(std::string_view sceneAssetName, float progress,
                                                           std::any userData) {
    auto* e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
    e->sceneAssetName.assign(sceneAssetName);
    // Stored as given, with no clamping; the 0 to 1 range is up to the caller.
    e->progress = progress;
    e->userData = std::move(userData);
    return e;
}

void LoadSceneUpdateEventArgs::Clear() {
    sceneAssetName.clear();
    progress = 0.0f;
    userData.reset();
}

// The two counts travel together so that a listener can work out the share done, for instance 3 of
// 12 as 0.25; neither is checked here, so a listener that divides has to allow for a totalCount of
// 0.
LoadSceneDependencyAssetEventArgs* LoadSceneDependencyAssetEventArgs::Create(
    std::string_view sceneAssetName, std::string_view dependencyAssetName, int loadedCount, int totalCount,
    std::any userData) {
    auto* e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
    e->sceneAssetName.assign(sceneAssetName);
    e->dependencyAssetName.assign(dependencyAssetName);
    e->loadedCount = loadedCount;
    e->totalCount = totalCount;
    e->userData = std::move(userData);
    return e;
}

void LoadSceneDependencyAssetEventArgs::Clear() {
    sceneAssetName.clear();
    dependencyAssetName.clear();
    loadedCount = 0;
    totalCount = 0;
    userData.reset();
}

}  // namespace appfw
