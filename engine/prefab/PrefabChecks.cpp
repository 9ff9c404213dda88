// Child-path checks over template or live trees.
#include "engine/prefab/PrefabChecks.h"

namespace engine {

// Resolves each path with Transform::Find and collects those that give null; an empty result means
// every path exists, and a missing path listed twice is reported twice. The prefab overload runs
// the same check from the template's root.
std::vector<std::string> PrefabChecks::FindMissingChildren(const GameObject& root,
                                                           const std::vector<std::string>& paths) {
    std::vector<std::string> missing;
    for (const std::string& path : paths) {
        if (!root.transform().Find(path)) missing.push_back(path);
    }
    return missing;
}

std::vector<std::string> PrefabChecks::FindMissingChildren(const Prefab& prefab,
                                                           const std::vector<std::string>& paths) {
    const GameObject* root = prefab.Root();
    if (!root) return paths;
    return FindMissingChildren(*root, paths);
}

}  // namespace engine
