// Surface values of a collider: friction and bounciness (restitution).
#pragma once

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    friend bool operator==(const PhysicsMaterial2D&, const PhysicsMaterial2D&) = default;
};

}  // namespace engine
