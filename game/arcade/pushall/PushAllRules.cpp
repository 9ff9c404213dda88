// Ice-disk push-out rules.
#include "game/arcade/pushall/PushAllRules.h"

#include <cmath>

namespace QV::Main {

namespace {

// Turns rotations into directions and works out how long a computer seat spins before it dashes at
// the centre.
constexpr float kDeg = 57.29577951308232f;

}  // namespace

engine::Vector2 PushAllRules::Facing(float degrees) {
    const float r = degrees / kDeg;
    return {-std::sin(r), std::cos(r)};
}

float PushAllRules::SpinToCentre(engine::Vector2 facing, engine::Vector2 position, float sense) {
    if (facing.Magnitude() < 1e-6f || position.Magnitude() < 1e-6f) return 0.0f;
    const engine::Vector2 f = facing.Normalized();
    const engine::Vector2 to = (engine::Vector2{0.0f, 0.0f} - position).Normalized();
    // Counter-clockwise angle from the facing to the centre, in (-180, 180].
    const float ccw = std::atan2(f.x * to.y - f.y * to.x, f.x * to.x + f.y * to.y) * kDeg;
    float h = sense >= 0.0f ? ccw : -ccw;
    // Example: the centre lies 90 degrees counter-clockwise and the spin is clockwise, so -90
    // becomes 270, for which NextWait gives 270 / 210 = 1.29 s.
    if (h < 0.0f) h += 360.0f;
    // Adding 360 to a tiny negative can round to 360 itself; that counts as 0.
    return h >= 360.0f ? 0.0f : h;
}

float PushAllRules::NextWait(engine::Vector2 position, engine::Vector2 facing, float sense, bool peopleOut,
                             engine::RandomStream& random) {
    if (position.Magnitude() <= kAICentreNear || peopleOut) return random.Range(kAIWanderMin, kAIWanderMax);
    return SpinToCentre(facing, position, sense) / kRotaSpeed;
}

void PushAllRules::Bot::Start() {
    phase = Phase::Waiting;
    timer = kAIFirstWait;
}

}  // namespace QV::Main
