// Gunslinger duel rules.
#include "game/shooting/gunslinger/GunslingerDuelRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace QV::Main {

// Works out the duel's rules from arguments and constants alone, so nothing is remembered between
// calls. The caller keeps heading and speed and feeds them back into the next step; team -1 means
// no team and never shields a target.
int GunslingerDuelRules::TeamOf(int seat, int gameMode) {
    if (gameMode != kTwoVsTwo || seat < 0 || seat > 3) return -1;
    return kTeams[static_cast<size_t>(seat)];
}

engine::Vector2 GunslingerDuelRules::Facing(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

float GunslingerDuelRules::Spin(float degrees, float direction, float dt) {
    float next = degrees + kRotaSpeed * direction * dt;
    next = std::fmod(next, 360.0f);
    // Keeps the heading in (-180, 180]: 179 with direction 1 and dt 0.02 gives 182, which becomes
    // -178.
    if (next > 180.0f) next -= 360.0f;
    if (next <= -180.0f) next += 360.0f;
    return next;
}

float GunslingerDuelRules::Accelerate(float nowSpeed, float dt) {
    const float d = kMovingSpeed - nowSpeed;
    // From rest with dt 0.02 the speed becomes 3.6 × 0.08 = 0.288; the clamp prevents overshooting
    // when dt exceeds 0.25.
    if (d > 0.1f) nowSpeed += d * std::clamp(dt * 4.0f, 0.0f, 1.0f);
    return nowSpeed;
}

bool GunslingerDuelRules::CanHit(int shooterSeat, int shooterTeam, int targetSeat, int targetTeam) {
    if (shooterSeat == targetSeat) return false;
    if (shooterTeam >= 0 && shooterTeam == targetTeam) return false;
    return true;
}

bool GunslingerDuelRules::BulletExpired(engine::Vector2 position, float age) {
    return age >= kBulletLifetime || std::fabs(position.x) > kArenaHalfWidth ||
           std::fabs(position.y) > kArenaHalfHeight;
}

GunslingerDuelRules::Winner GunslingerDuelRules::ChackWinner(std::span<const int> s, int gameMode) {
    auto at = [&](int i) { return i < static_cast<int>(s.size()) ? s[static_cast<size_t>(i)] : 0; };
    if (gameMode == kTwoVsTwo) {
        if (at(0) + at(3) < at(1) + at(2)) return {{1, 2}};
        return {{0, 3}};
    }
    int best = 0;
    // Strictly greater, so scores 2, 5, 5, 1 give seat 1.
    for (int seat = 1; seat < 4; ++seat)
        if (at(seat) > at(best)) best = seat;
    return {{best}};
}

}  // namespace QV::Main
