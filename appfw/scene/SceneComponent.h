// Scene module: loads and unloads engine scenes by asset name, answered by the load-scene events.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "appfw/base/FrameworkComponent.h"

namespace appfw {

class SceneComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(SceneComponent)
public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::Resource; }
    void FrameworkUpdate(float elapse, float realElapse) override;

    // Loads additively in the next frame; a scene already loaded or loading is refused (logged).
    void LoadScene(const std::string& sceneAssetName, int priority = 0, std::any userData = {});
    bool UnloadScene(const std::string& sceneAssetName);
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    const std::vector<std::string>& LoadedSceneAssetNames() const { return loaded_; }

    // "Assets/.../Scenes/Menu.scene" → "Menu".
    static std::string SceneNameOf(const std::string& sceneAssetName);

private:
    struct Request {
        std::string assetName;
        std::any userData;
    };
    std::vector<Request> loading_;
    std::vector<std::string> loaded_;
};

}  // namespace appfw
