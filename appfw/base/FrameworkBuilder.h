// Builds the framework root ("GameFramework") with every module, wired to each other, in a fixed order.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace appfw {

struct FrameworkOptions {
    std::string assetRoot;           // on-disk folder standing for "Assets/GameMain/NResources/"
    bool editorResourceMode = false;  // editor mode reads assets straight from the asset root
};

class FrameworkBuilder {
public:
    // Creates the root object (kept across scene loads) and its modules; returns the root.
    static engine::GameObject* Build(const FrameworkOptions& options);
};

}  // namespace appfw
