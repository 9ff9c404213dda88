// Turns a seat's stick into a force, a velocity or a turn on a physics body, once per fixed step.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Rigidbody2D;
}

namespace QV::Main {

enum class StickDrive : int {
    Force,     // pushes along the stick: strength is the force at full tilt; the push stops at maxSpeed (0: no cap)
    Velocity,  // moves along the stick: strength is the speed at full tilt
    Turn,      // turns toward the stick at turnRate and moves forward at strength times the tilt
};

struct StickTuning {
    StickDrive drive = StickDrive::Velocity;
    float strength = 5.0f;
    float maxSpeed = 0.0f;
    // Degrees per second.
    float turnRate = 360.0f;
    // Tilt below it counts as centred; above it the tilt is rescaled to 0..1.
    float deadZone = 0.15f;
};

class StickDriver {
public:
    explicit StickDriver(StickTuning tuning = {}) : tuning_(tuning) {}

    const StickTuning& Tuning() const { return tuning_; }
    // The stick without its dead zone, rescaled so the zone's edge is 0 and full tilt 1.
    static engine::Vector2 Shape(engine::Vector2 stick, float deadZone);
    // A heading (degrees, counter-clockwise from +x) one step later: toward the stick, at most turnRate*dt.
    float NextHeading(float heading, engine::Vector2 stick, float dt) const;
    // One fixed step of dt seconds on the body.
    void Drive(engine::Rigidbody2D& body, engine::Vector2 stick, float dt) const;

private:
    StickTuning tuning_;
};

}  // namespace QV::Main
