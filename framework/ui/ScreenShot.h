// A behaviour templates carry to save a screen capture as a PNG file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace QV {

class ScreenShot : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShot)
public:
    ScreenShot() = default;
    ScreenShot(const ScreenShot& other) = default;

    // Captures the screen (as last rendered) to Path, a name inside the capture folder
    // ("{read-write}/CacheImage", as UIUtils' captures), at SuperSize times its resolution. An empty Path, an
    // absolute one or one leaving the folder is logged and nothing is written; a Path without ".png" gets it
    // appended (and keeps it). SuperSize is held to 1..kMaxSuperSize with a warning.
    void Shot();

    static constexpr std::int32_t kMaxSuperSize = 3;

    std::string Path;
    std::int32_t SuperSize = 1;
};

// Registers the prefab name "ScreenShot" ({"Path": ..., "SuperSize": ...}); safe to call more than once.
void RegisterScreenShotPrefabTypes();

}  // namespace QV
