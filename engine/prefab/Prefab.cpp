// Templates live under one inactive persistent holder, so they never awake, update or draw.
#include "engine/prefab/Prefab.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Builds template trees under a shared inactive holder and copies them on request. Build creates
// the root as a child of that holder, so the callback fills a tree that is already inactive. A
// Prefab keeps only a handle to its root, which is why each use checks for null first.
constexpr std::string_view kHolderName = "[prefab templates]";
Handle<GameObject> g_holder;

}  // namespace

GameObject& Prefab::Holder() {
    // A holder waiting to be destroyed counts as gone, since new templates placed under it would
    // be destroyed with it.
    if (GameObject* holder = g_holder.Get(); holder && !holder->IsDestroyPending()) return *holder;
    GameObject* holder = GameObject::Create(std::string(kHolderName));
    holder->SetActive(false);
    GameObject::DontDestroyOnLoad(holder);
    g_holder = holder;
    return *holder;
}

Prefab::Prefab(GameObject* root, std::string label) : root_(root), label_(std::move(label)) {}

Prefab::~Prefab() {
    GameObject* root = root_.Get();
    // Without a current application the template is left alone.
    if (root && Application::Current()) GameObject::Destroy(root);
}

std::unique_ptr<Prefab> Prefab::Build(std::string name, const std::function<void(GameObject& root)>& build,
                                      std::string label) {
    if (!Application::Current()) {
        Log::Error("Prefab::Build needs a running application.");
        return nullptr;
    }
    GameObject* root = GameObject::Create(std::move(name), &Holder().transform());
    if (build) build(*root);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Prefab>(new Prefab(root, std::move(label)));
}

const GameObject* Prefab::Find(std::string_view path) const {
    const GameObject* root = root_.Get();
    if (!root) return nullptr;
    Transform* found = root->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

GameObject* Prefab::Instantiate(Transform* parent, bool worldPositionStays) const {
    const GameObject* root = root_.Get();
    if (!root) {
        Log::Error("Prefab::Instantiate: the template of \"" + label_ + "\" is gone.");
        return nullptr;
    }
    return GameObject::Instantiate(*root, parent, worldPositionStays);
}

}  // namespace engine
