// Layer names and the collision matrix of the game.
#include "framework/core/PhysicsLayers.h"

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "framework/core/Constant.h"

namespace QV {
namespace {

// Layer pairs that never touch.
struct IgnoredPair {
    std::string_view a, b;
};
// Both names must appear in PhysicsLayers::Names, or IndexOf turns them into -1.
constexpr IgnoredPair kIgnored[] = {{Main::Constant::Layer::BridgeUp, Main::Constant::Layer::BridgeDown}};

}  // namespace

void PhysicsLayers::Register() {
    int index = FirstGameLayer;
    for (std::string_view name : Names) engine::Layers::SetLayerName(index++, std::string(name));
    // The names above are set even without a world; the matrix needs one.
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    if (world == nullptr) return;
    // Visits each unordered pair once, a layer with itself included. This reset must come before
    // the ignored pairs, or it would switch their collisions on again.
    for (int a = 0; a < engine::Layers::kCount; ++a) {
        for (int b = a; b < engine::Layers::kCount; ++b) world->SetLayerCollision(a, b, true);
    }
    for (const IgnoredPair& pair : kIgnored)
        world->SetLayerCollision(IndexOf(pair.a), IndexOf(pair.b), false);
}

// Counts in step with Register, so "Table" is 8 and "ThroughWall" is 14.
int PhysicsLayers::IndexOf(std::string_view name) {
    int index = FirstGameLayer;
    for (std::string_view n : Names) {
        if (n == name) return index;
        ++index;
    }
    return -1;
}

}  // namespace QV
