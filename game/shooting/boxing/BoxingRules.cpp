// Boxing ring rules.
#include "game/shooting/boxing/BoxingRules.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace QV::Main {

// Works out the ring's geometry and the computer's decisions from plain values, with no scene and
// no state but the Brain passed in. Headings are degrees about z with 0 pointing up; HeadingOf and
// Up convert both ways, and the turn, punch and knock-back build on that convention.
BoxingRules::Timing BoxingRules::TimingOf(int seat) {
    static constexpr std::array<Timing, 3> kSeats{Timing{0.9f, 0.5f, 0.1f}, Timing{1.1f, 0.4f, 0.2f},
                                                  Timing{1.2f, 0.5f, 0.3f}};
    if (seat < 1 || seat > 3) return {};
    return kSeats[static_cast<size_t>(seat - 1)];
}

float BoxingRules::HeadingOf(engine::Vector2 d) {
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    // x is negated because angles grow anticlockwise from up: (1, 0) gives -90, and Up(-90) gives
    // (1, 0) back.
    return std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg;
}

engine::Vector2 BoxingRules::Up(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

float BoxingRules::TurnToward(float degrees, engine::Vector2 d, float dt) {
    if (d.SqrMagnitude() < 1e-10f) return degrees;
    // At dt 0.02 the share is 0.32, so a gap of 90 degrees closes by 28.8.
    float next = engine::Mathf::LerpAngle(degrees, HeadingOf(d), dt * kTurnRate);
    // Keeps the heading above -180 and up to 180; 190 becomes -170. fmod keeps the sign, hence a
    // test for each side.
    next = std::fmod(next, 360.0f);
    if (next > 180.0f) next -= 360.0f;
    if (next <= -180.0f) next += 360.0f;
    return next;
}

engine::Vector2 BoxingRules::KnockTarget(engine::Vector2 at, engine::Vector2 fistUp) {
    return at + fistUp.Normalized() * kPunchedForce;
}

engine::Vector2 BoxingRules::FallTarget(engine::Vector2 at, engine::Vector2 ringCentre) {
    return at + (at - ringCentre).Normalized() * kFallDistance;
}

bool BoxingRules::PunchLands(engine::Vector2 at, engine::Vector2 up, engine::Vector2 other) {
    // Straight ahead this covers centres from 0.4 to 1.4 away; a boxer standing closer than that
    // is missed.
    return engine::Vector2::Distance(at + up.Normalized() * kFistReach, other) <= kFistRadius;
}

BoxingRules::Act BoxingRules::Think(Brain& b, engine::Vector2 at, engine::Vector2 up,
                                    std::optional<engine::Vector2> target, float dt) {
    Act act;
    if (!target) return act;
    const engine::Vector2 d = (*target - at).Normalized();
    // At most one change of state per call, tested on the timer before this step's dt is added.
    if (b.state == BoxingAIState::None && b.timer > b.timing.atkTime) {
        b.state = BoxingAIState::Moving;
    } else if (b.state == BoxingAIState::Waiting && b.timer > b.timing.atkWaitTime) {
        b.state = BoxingAIState::Punching;
    } else if (b.state == BoxingAIState::Moving &&
               engine::Vector2::Distance(*target, at + up.Normalized()) < b.timing.atkRange) {
        b.state = BoxingAIState::Waiting;
        b.timer = 0.0f;
    }
    b.timer += dt;
    if (b.state == BoxingAIState::Punching) {
        act.punch = true;
        b.timer = 0.0f;
        b.state = BoxingAIState::None;
    } else if (b.state == BoxingAIState::Moving) {
        // The direction eases toward the target, by 0.16 of the gap at dt 0.02, and is kept
        // between chases.
        b.moveDir = b.moveDir + (d - b.moveDir) * engine::Mathf::Clamp01(kFollowSpeed * dt);
        act.move = b.moveDir;
    }
    return act;
}

}  // namespace QV::Main
