// Spinning-hammer cars rules.
#include "game/arcade/rotatehammer/RotateHammerRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "framework/core/Constant.h"

namespace QV::Main {

// Holds the arithmetic and decisions of the hammer game as functions that keep no state, so the
// same inputs give the same answer. Angles are degrees about z with 0 pointing up, and HeadingOf
// and Up are inverses that the turning relies on. Contacts are judged from a collider's tag and
// its owner's seat. Pickup spots come from a random stream the caller passes in, so drawing one
// advances that stream.
bool RotateHammerRules::ItemOfName(std::string_view name, ItemType& type) {
    for (size_t i = 0; i < ItemNameDic.size(); ++i) {
        if (ItemNameDic[i] == name) {
            // The index in ItemNameDic is the enum value, so the array and ItemType must keep the
            // same order. On an unknown name the output is left untouched.
            type = static_cast<ItemType>(i);
            return true;
        }
    }
    return false;
}

float RotateHammerRules::HeadingOf(engine::Vector2 d) {
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    // The negated x makes angles grow counterclockwise from up: direction (1, 0) gives -90, and
    // Up(-90) gives (1, 0) back.
    return std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg;
}

engine::Vector2 RotateHammerRules::Up(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

float RotateHammerRules::TurnToward(float degrees, engine::Vector2 direction, float dt) {
    // LerpAngle takes the shorter way round. A zero direction has heading 0, so passing one turns
    // the car toward up rather than holding its angle.
    float next = engine::Mathf::LerpAngle(degrees, HeadingOf(direction), kTurnFactor * dt);
    // Brings the result back into the range above -180 up to 180. From 170 toward heading -170
    // with dt 0.2 the factor is 0.9, the step reaches 188, and that is stored as -172.
    next = std::fmod(next, 360.0f);
    if (next > 180.0f) next -= 360.0f;
    if (next <= -180.0f) next += 360.0f;
    return next;
}

engine::Vector2 RotateHammerRules::Clamp(engine::Vector2 p) {
    return {std::clamp(p.x, -kArenaHalfWidth, kArenaHalfWidth), std::clamp(p.y, -kArenaHalfHeight, kArenaHalfHeight)};
}

RotateHammerRules::Contact RotateHammerRules::OnBody(std::string_view tag, int owner, int self) {
    // A car's own hammer never hurts it; a bump of two bodies does nothing.
    if (tag == Constant::Tag::EnemyBullet) return owner >= 0 && owner != self ? Contact::Hit : Contact::Nothing;
    if (tag == Constant::Tag::EnemySpeaceWar) return Contact::Pickup;
    return Contact::Nothing;
}

bool RotateHammerRules::HammerStrikes(std::string_view tag, int owner, int self) {
    // Mirrors OnBody from the hammer's side: the same owner test, so one strike hurts the other
    // car and spins up this hammer.
    return tag == Constant::Tag::Player && owner >= 0 && owner != self;
}

bool RotateHammerRules::IsNearPlayer(engine::Vector2 point, std::span<const engine::Vector2> cars) {
    for (const engine::Vector2 c : cars) {
        const engine::Vector2 d = point - c;
        // Squared lengths avoid a root; a spot exactly kNearPlayer away does not count as near.
        if (d.x * d.x + d.y * d.y < kNearPlayer * kNearPlayer) return true;
    }
    return false;
}

engine::Vector2 RotateHammerRules::GetRandomPos(engine::RandomStream& random) {
    // x is drawn before y; swapping the draws would give other spots for the same stream state.
    const float x = random.Range(m_Xlimit.x, m_Xlimit.y);
    const float y = random.Range(m_Ylimit.x, m_Ylimit.y);
    return {x, y};
}

engine::Vector2 RotateHammerRules::GetRandomItemPos(engine::RandomStream& random,
                                                    std::span<const engine::Vector2> cars) {
    engine::Vector2 best{0.0f, 0.0f};
    // Below any squared distance, so the first rejected draw becomes the fallback even if it lies
    // exactly on a car.
    float bestSq = -1.0f;
    for (int i = 0; i < kMaxItemTries; ++i) {
        const engine::Vector2 p = GetRandomPos(random);
        // With no cars this returns the first draw, so the distance search below runs with at
        // least one car.
        if (!IsNearPlayer(p, cars)) return p;
        float nearestSq = std::numeric_limits<float>::max();
        for (const engine::Vector2 c : cars) {
            const engine::Vector2 d = p - c;
            nearestSq = std::min(nearestSq, d.x * d.x + d.y * d.y);
        }
        if (nearestSq > bestSq) {
            bestSq = nearestSq;
            best = p;
        }
    }
    return best;
}

engine::Vector2 RotateHammerRules::DirectionTo(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Coinciding points have no direction, and dividing by the zero length would give NaN.
    if (length <= 0.0f) return {0.0f, 0.0f};
    return {d.x / length, d.y / length};
}

}  // namespace QV::Main
