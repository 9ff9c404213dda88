// Scene module.
#include "appfw/scene/SceneComponent.h"

#include <algorithm>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace appfw {

std::string SceneComponent::SceneNameOf(const std::string& sceneAssetName) {
    size_t slash = sceneAssetName.find_last_of('/');
    std::string name = slash == std::string::npos ? sceneAssetName : sceneAssetName.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    return std::find(loaded_.begin(), loaded_.end(), sceneAssetName) != loaded_.end();
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
    return std::any_of(loading_.begin(), loading_.end(),
                       [&](const Request& r) { return r.assetName == sceneAssetName; });
}

void SceneComponent::LoadScene(const std::string& sceneAssetName, int, std::any userData) {
    if (sceneAssetName.empty() || SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName)) {
        engine::Log::Error("Scene asset '" + sceneAssetName + "' is invalid, being loaded or already loaded.");
        return;
    }
    loading_.push_back({sceneAssetName, std::move(userData)});
}

bool SceneComponent::UnloadScene(const std::string& sceneAssetName) {
    if (!SceneIsLoaded(sceneAssetName)) {
        engine::Log::Warning("Scene asset '" + sceneAssetName + "' is not loaded.");
        return false;
    }
    std::erase(loaded_, sceneAssetName);
    engine::Application::Current()->Scenes().UnloadScene(SceneNameOf(sceneAssetName));
    return true;
}

void SceneComponent::FrameworkUpdate(float, float) {
    if (loading_.empty()) return;
    std::vector<Request> requests;
    requests.swap(loading_);
    auto* events = GameFramework::Get<EventComponent>();
    for (Request& r : requests) {
        engine::Application::Current()->Scenes().LoadSceneAdditive(SceneNameOf(r.assetName));
        loaded_.push_back(r.assetName);
        if (events) {
            events->Fire(this, LoadSceneUpdateEventArgs::Create(r.assetName, 1.0f, r.userData));
            events->Fire(this, LoadSceneSuccessEventArgs::Create(r.assetName, r.userData));
        }
    }
}

}  // namespace appfw
