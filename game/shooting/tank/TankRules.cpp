// Tank battle rules.
#include "game/shooting/tank/TankRules.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace QV::Main {

// Pure calculations for headings, turret targets and the computer's moves, with no scene and no
// state kept between calls. HeadingOf and Up are inverses that share one convention: 0 degrees
// points up and positive angles turn counter-clockwise.
float TankRules::StartHeading(int seat, bool computer) {
    if (computer) return 180.0f;
    return (seat % 2 == 0) ? 0.0f : 180.0f;
}

float TankRules::HeadingOf(engine::Vector2 d) {
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    // The direction (1, 0) gives -90, and Up(-90) gives (1, 0) back.
    return std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg;
}

engine::Vector2 TankRules::Up(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

float TankRules::TurnToward(float degrees, float target, float factor, float dt) {
    float next = engine::Mathf::LerpAngle(degrees, target, factor * dt);
    // Brings the result into the range above -180 up to 180. From 179 toward -161 with a step of
    // 0.1, the turn passes through 181 and returns -179.
    next = std::fmod(next, 360.0f);
    if (next > 180.0f) next -= 360.0f;
    if (next <= -180.0f) next += 360.0f;
    return next;
}

int TankRules::Nearest(int self, std::span<const engine::Vector2> positions, std::span<const bool> inPlay) {
    if (self < 0 || self >= static_cast<int>(positions.size())) return -1;
    const engine::Vector2 at = positions[static_cast<size_t>(self)];
    int best = -1;
    float bestSq = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        // Entries beyond the end of inPlay count as in play.
        if (i == self || (i < static_cast<int>(inPlay.size()) && !inPlay[static_cast<size_t>(i)])) continue;
        const engine::Vector2 d = positions[static_cast<size_t>(i)] - at;
        const float sq = d.x * d.x + d.y * d.y;
        // The strict comparison gives a tie to the lower seat.
        if (sq < bestSq) {
            bestSq = sq;
            best = i;
        }
    }
    return best;
}

TankRules::Plan TankRules::Replan(engine::Vector2 move, int nowHP, float r, engine::Vector2 direction) {
    const bool stopped = move.x == 0.0f && move.y == 0.0f;
    // With r at 0.3 a moving tank with 8 hit points sets off anew, while one with 5 stops.
    if (stopped || r < TurnChance(nowHP)) return {UnitOf(direction), true};
    return {{0.0f, 0.0f}, false};
}

engine::Vector2 TankRules::UnitOf(engine::Vector2 p) {
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    if (length <= 1e-5f) return {0.0f, 0.0f};
    return {p.x / length, p.y / length};
}

}  // namespace QV::Main
