// The game's physics layers (names from Constant::Layer) and which of them collide, registered at start.
#pragma once

#include <string_view>

namespace QV {

class PhysicsLayers {
public:
    // First layer index the game's names take; 0..7 keep the engine's built-in names.
    static constexpr int FirstGameLayer = 8;
    // The game's layer names in index order, from FirstGameLayer up.
    static constexpr std::string_view Names[] = {"Table", "TTHole",  "blade1",     "blade2",
                                                 "Wall",  "IceBall", "ThroughWall"};

    // Names the layers and applies the collision matrix to the current physics world (when there is one):
    // every pair collides except the two bridge levels, "Wall" (upper) and "ThroughWall" (lower).
    // Safe to call again, and again for each new application.
    static void Register();
    // Index of a game layer name, or -1.
    static int IndexOf(std::string_view name);
};

}  // namespace QV
