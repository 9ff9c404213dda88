// Scene-free movement of the shared character.
#include "game/core/pieces/FatBoyMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace QV::Main {

using engine::Mathf;
using engine::Vector2;

// Moves a character by plain numbers, with no scene object: MoveLerp turns the facing and steps
// along it, and KnockFrom sets up a push that StepKnock plays out. While a push lasts, MoveLerp
// does nothing.
Vector2 FatBoyMotion::Rotate(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float FatBoyMotion::FacingOf(Vector2 direction) {
    // Angles grow counter-clockwise from up, hence the negated x: right (1, 0) gives -90, which
    // Rotate turns back into right.
    return std::atan2(-direction.x, direction.y) * Mathf::Rad2Deg;
}

Vector2 FatBoyMotion::Up() const { return Rotate({0.0f, 1.0f}, facing); }

void FatBoyMotion::MoveLerp(Vector2 direction, float speed, float dt) {
    if (Knocked()) return;
    if (direction.SqrMagnitude() > 1.0f) direction = direction.Normalized();
    moving = direction.SqrMagnitude() > 1e-8f;
    if (!moving) return;
    facing = Mathf::LerpAngle(facing, FacingOf(direction), dt * kTurnRate);
    pos += Up() * (direction.Magnitude() * dt * speed);
}

bool FatBoyMotion::StepKnock(float dt) {
    if (!Knocked()) return false;
    // The last step uses only the time left, so long frames do not overshoot the distance.
    const float used = std::min(dt, knockLeft);
    pos += knockVelocity * used;
    knockLeft -= used;
    moving = false;
    return true;
}

void FatBoyMotion::KnockFrom(Vector2 other, float distance) {
    Vector2 away = (pos - other).Normalized();
    // Two bodies on the same spot have no direction between them, so the push goes right.
    if (away.SqrMagnitude() == 0.0f) away = {1.0f, 0.0f};
    knockVelocity = away * (distance / kKnockSeconds);
    knockLeft = kKnockSeconds;
}

}  // namespace QV::Main
