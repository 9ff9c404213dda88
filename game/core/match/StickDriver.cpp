// Stick to body: dead zone, then force, velocity or turn.
#include "game/core/match/StickDriver.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"

namespace QV::Main {

// Removes the dead zone from a stick and rescales the rest, giving the tilt that NextHeading and
// Drive both work from. Drive then applies it to the body as a force, a velocity or a turn.
engine::Vector2 StickDriver::Shape(engine::Vector2 stick, float deadZone) {
    const float length = stick.Magnitude();
    // Written as a negation so that a NaN length also reads as centred; the second test prevents a
    // division by zero when deadZone is negative.
    if (!(length > deadZone) || length <= 0.0f) return engine::Vector2::zero();
    // With a dead zone of 0.15, a length of 0.575 gives 0.425 / 0.85 = 0.5.
    const float tilt = engine::Mathf::Clamp01((length - deadZone) / (1.0f - deadZone));
    return stick / length * tilt;
}

float StickDriver::NextHeading(float heading, engine::Vector2 stick, float dt) const {
    const engine::Vector2 shaped = Shape(stick, tuning_.deadZone);
    // A centred stick has no direction, and Atan2 of zeros would pull the heading toward 0
    // degrees.
    if (shaped.SqrMagnitude() <= 0.0f) return heading;
    const float target = engine::Mathf::Atan2(shaped.y, shaped.x) * engine::Mathf::Rad2Deg;
    // Takes the short way round: from 170 toward -170 at 360 degrees per second, a step of 0.02 s
    // moves 7.2 degrees to 177.2.
    return engine::Mathf::MoveTowardsAngle(heading, target, tuning_.turnRate * dt);
}

void StickDriver::Drive(engine::Rigidbody2D& body, engine::Vector2 stick, float dt) const {
    const engine::Vector2 shaped = Shape(stick, tuning_.deadZone);
    switch (tuning_.drive) {
        case StickDrive::Force: {
            if (shaped.SqrMagnitude() <= 0.0f) break;
            const engine::Vector2 force = shaped * tuning_.strength;
            const engine::Vector2 v = body.Velocity();
            // Predicts the velocity after this step, to compare with the cap before pushing; the
            // mass floor avoids dividing by zero.
            const engine::Vector2 next = v + force * (dt / std::max(body.Mass(), 1e-4f));
            const float nextSpeed = next.Magnitude();
            // The push never takes the body past the cap; a knock from elsewhere may.
            const float cap = std::max(tuning_.maxSpeed, v.Magnitude());
            if (tuning_.maxSpeed > 0.0f && nextSpeed > cap) {
                body.SetVelocity(next / nextSpeed * cap);
            } else {
                body.AddForce(force);
            }
            break;
        }
        case StickDrive::Velocity:
            // Replaces the whole velocity, so a centred stick stops the body at once.
            body.SetVelocity(shaped * tuning_.strength);
            break;
        case StickDrive::Turn: {
            const float heading = body.Rotation();
            const float next = NextHeading(heading, stick, dt);
            // The spin that covers the heading change in one step: 7.2 degrees in 0.02 s is 360
            // per second. A dt of zero gives no spin.
            body.SetAngularVelocity(dt > 0.0f ? engine::Mathf::DeltaAngle(heading, next) / dt : 0.0f);
            const float rad = next * engine::Mathf::Deg2Rad;
            // Moves along the heading reached at the end of the step, not the one it began with.
            body.SetVelocity(engine::Vector2(engine::Mathf::Cos(rad), engine::Mathf::Sin(rad)) *
                             (tuning_.strength * shaped.Magnitude()));
            break;
        }
    }
}

}  // namespace QV::Main
