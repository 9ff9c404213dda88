// Scene bookkeeping of root objects.
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

SceneManager::SceneManager() {
    scenes_.push_back(std::make_unique<Scene>(std::string(kPersistentSceneName)));
    scenes_.push_back(std::make_unique<Scene>("Main"));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() { DestroyAllNow(); }

void SceneManager::DestroyAllNow() {
    for (auto& scene : scenes_) {
        std::vector<GameObject*> roots = scene->roots_;
        for (GameObject* root : roots) GameObject::Destroy(root);
    }
    if (Application* app = Application::Current()) app->FlushDestroys();
    CollectUnloaded();
}

void SceneManager::BeginUnload(Scene& scene) {
    scene.unloading_ = true;
    std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) GameObject::Destroy(root);
}

void SceneManager::CollectUnloaded() {
    std::erase_if(scenes_, [](const std::unique_ptr<Scene>& s) { return s->unloading_ && s->roots_.empty(); });
}

Scene& SceneManager::LoadScene(std::string name) {
    for (size_t i = 1; i < scenes_.size(); ++i) BeginUnload(*scenes_[i]);
    return LoadSceneAdditive(std::move(name));
}

Scene& SceneManager::LoadSceneAdditive(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    active_ = scenes_.back().get();
    return *active_;
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (!scene || scene == scenes_[0].get()) return false;
    BeginUnload(*scene);
    if (scene == active_) {
        active_ = nullptr;
        for (auto& s : scenes_) {
            if (!s->unloading_ && s.get() != scenes_[0].get()) active_ = s.get();
        }
        if (!active_) LoadSceneAdditive("Main");
    }
    return true;
}

Scene* SceneManager::GetScene(std::string_view name) {
    for (auto& scene : scenes_) {
        if (!scene->unloading_ && scene->name_ == name) return scene.get();
    }
    return nullptr;
}

SceneManager& SceneManager::Current() { return Application::Current()->Scenes(); }

void SceneManager::AddRoot(GameObject* object, Scene* scene) {
    SceneManager& manager = Current();
    if (!scene) scene = &manager.ActiveScene();
    object->scene_ = scene;
    scene->roots_.push_back(object);
}

void SceneManager::RemoveRoot(GameObject* object) {
    Scene* scene = object->scene_;
    if (!scene) return;
    auto& roots = scene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    object->scene_ = nullptr;
}

int SceneManager::RootIndex(const GameObject* object) {
    if (!object->scene_) return 0;
    const auto& roots = object->scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), object) - roots.begin());
}

void SceneManager::SetRootIndex(GameObject* object, int index) {
    Scene* scene = object->scene_;
    if (!scene) return;
    auto& roots = scene->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), object));
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, object);
}

void SceneManager::MoveToPersistent(GameObject* object) {
    if (object->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    RemoveRoot(object);
    AddRoot(object, &Current().PersistentScene());
}

}  // namespace engine
