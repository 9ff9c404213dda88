// Bumper boats rules.
#include "game/arcade/bumpership/BumperShipRules.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "game/core/pieces/FatBoyMotion.h"

namespace QV::Main {

namespace {

// Holds the match rules as static functions and constants that keep nothing between calls: the
// caller passes in hit points, cycle counts and rolls, and random draws come from its own stream.
// A computer boat's steering runs from AiDirection through DirectionTo to TurnToward, and the zero
// vector DirectionTo gives for coinciding points is what TurnToward takes as "keep the heading".
// The punch and spike functions move to a second stage once their counter reaches a threshold.
constexpr std::array<int, 2> kPair02{0, 2};
constexpr std::array<int, 2> kPair13{1, 3};
constexpr std::array<int, 4> kAllFists{0, 1, 2, 3};

}  // namespace

float BumperShipRules::PushStrength(std::string_view tag, float playerForce, float wallForce) {
    if (tag == Constant::Tag::Player) return playerForce;
    if (tag == Constant::Tag::Cage) return playerForce + 2.0f;
    return wallForce;
}

BumperShipRules::Hit BumperShipRules::KnifeHit(int hp) {
    Hit hit;
    hit.hp = hp - 1;
    hit.sinks = hit.hp <= 0;
    // Buoys go from the highest index down: 5 points become 4 and hide buoy 3, 2 become 1 and hide
    // buoy 0. The kBuoys test keeps a larger hp from giving an index past the last buoy.
    hit.buoyToHide = hit.hp > 0 && hit.hp - 1 < kBuoys ? hit.hp - 1 : -1;
    return hit;
}

std::span<const int> BumperShipRules::FistGroup(int fistOutTimes, float roll) {
    if (fistOutTimes < 5) return roll < 0.5f ? std::span<const int>(kPair02) : std::span<const int>(kPair13);
    return roll < 0.6f ? std::span<const int>(kPair02) : std::span<const int>(kAllFists);
}

float BumperShipRules::SpikeWait(int spikeTimes) {
    return spikeOutWaits[spikeTimes < kSpikeCalmCycles ? 0 : 1];
}

int BumperShipRules::SpikeOutNum(int spikeTimes) {
    return spikeOutNums[spikeTimes < kSpikeCalmCycles ? 0 : 1];
}

int BumperShipRules::PickSpikes(engine::RandomStream& random, int num, std::array<int, spikesCount>& out) {
    // A refused draw leaves `out` untouched, so the caller must rely on the returned count. Asking
    // for all ten is refused too.
    if (num <= 0 || num >= spikesCount) {
        QVDebug::Error("BumperShip: cannot draw " + std::to_string(num) + " of " +
                       std::to_string(spikesCount) + " spikes");
        return 0;
    }
    // A partial shuffle: the first `num` of a shuffled index list, in drawing order.
    std::array<int, spikesCount> pool{};
    for (int i = 0; i < spikesCount; ++i) pool[static_cast<size_t>(i)] = i;
    for (int i = 0; i < num; ++i) {
        // Starting at i keeps earlier picks out of reach, which makes the ids distinct; j may
        // equal i, and the entry then stays where it is.
        const int j = random.Range(i, spikesCount);
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(j)]);
        out[static_cast<size_t>(i)] = pool[static_cast<size_t>(i)];
    }
    return num;
}

float BumperShipRules::AiWait(engine::RandomStream& random) {
    return m_AiWaits[static_cast<size_t>(random.Range(0, static_cast<int>(m_AiWaits.size())))];
}

engine::Vector2 BumperShipRules::AiDirection(engine::RandomStream& random, engine::Vector2 from) {
    const engine::Vector2 target = random.InsideUnitCircle() * kAiTargetRadius;
    return DirectionTo(from, target);
}

engine::Vector2 BumperShipRules::DirectionTo(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) return {0.0f, 0.0f};
    return {d.x / length, d.y / length};
}

float BumperShipRules::TurnToward(float degrees, engine::Vector2 direction, float dt) {
    if (direction.x == 0.0f && direction.y == 0.0f) return degrees;
    // The step is a share of the remaining angle: a dt of 0.02 gives 8 * 0.02 = 0.16 of it.
    float next = engine::Mathf::LerpAngle(degrees, FatBoyMotion::FacingOf(direction), kTurnFactor * dt);
    // Folds the angle into the range above -180 up to 180, so 190 becomes -170 and -180 becomes
    // 180.
    next = std::fmod(next, 360.0f);
    if (next > 180.0f) next -= 360.0f;
    if (next <= -180.0f) next += 360.0f;
    return next;
}

}  // namespace QV::Main
