// Clip assets by asset path, loaded once from the asset root and shared.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationClipLibrary {
public:
    // The clip at a path under Paths::AssetRoot() ("Animations/countdown.json"); null (logged) when the path
    // escapes the root, the file is missing or malformed. Failures are not cached, so a fixed file loads
    // later.
    static std::shared_ptr<AnimationClip> Get(std::string_view assetPath);
    // Puts a clip under a path (tests, generated clips); replaces what was there.
    static void Add(std::string assetPath, std::shared_ptr<AnimationClip> clip);
    static bool Contains(std::string_view assetPath);
    static void Clear();
};

}  // namespace engine
