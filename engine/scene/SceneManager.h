// Scenes: named sets of root objects; one active scene plus the persistent one that survives loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    bool IsUnloading() const { return unloading_; }

private:
    friend class SceneManager;
    std::string name_;
    std::vector<GameObject*> roots_;
    bool unloading_ = false;  // kept until its destroyed roots are gone
};

class SceneManager {
public:
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();  // destroys every object at once
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *scenes_[0]; }
    // Destroys the active scene's roots at the end of the frame and makes a new empty scene active.
    Scene& LoadScene(std::string name);
    // Adds a scene next to the loaded ones; it becomes active.
    Scene& LoadSceneAdditive(std::string name);
    bool UnloadScene(std::string_view name);
    Scene* GetScene(std::string_view name);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

    // The manager of the current application.
    static SceneManager& Current();
    static void AddRoot(GameObject* object, Scene* scene = nullptr);
    static void RemoveRoot(GameObject* object);
    static int RootIndex(const GameObject* object);
    static void SetRootIndex(GameObject* object, int index);
    static void MoveToPersistent(GameObject* object);

    // Deletes every object now, running their disable and destroy hooks (application teardown).
    void DestroyAllNow();
    // Drops unloaded scenes whose objects are gone (end of frame).
    void CollectUnloaded();

private:
    void BeginUnload(Scene& scene);
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* active_ = nullptr;
};

}  // namespace engine
