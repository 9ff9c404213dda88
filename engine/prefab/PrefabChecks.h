// Asset checks on prefab trees: do the child paths a logic binds exist?
#pragma once

#include <string>
#include <vector>

#include "engine/prefab/Prefab.h"

namespace engine {

class PrefabChecks {
public:
    // The paths, relative to root ("Center/BtnPause"), that name no object; in the order given.
    static std::vector<std::string> FindMissingChildren(const GameObject& root,
                                                        const std::vector<std::string>& paths);
    // The same on a prefab's template; every path is missing when the template is gone.
    static std::vector<std::string> FindMissingChildren(const Prefab& prefab,
                                                        const std::vector<std::string>& paths);
};

}  // namespace engine
