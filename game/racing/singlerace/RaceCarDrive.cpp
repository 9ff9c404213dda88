// The car's drive on fixed steps.
#include "game/racing/singlerace/RaceCarDrive.h"

#include <algorithm>
#include <cmath>

namespace QV::Main {

namespace {
// Simulates one car from throttle presses and elapsed time. Press and Release set the state,
// Advance cuts time into fixed steps, and Step moves the car, counts laps, turns a spin and runs
// the overheat clock in that order. Calls return Events, merged over the steps of one Advance, so
// a caller learns what happened but not in which step. Place must come before driving, since it
// supplies the path and the first target.
constexpr float kRad2Deg = 57.29577951308232f;
constexpr float kReached = 0.001f;
}  // namespace

void RaceCarDrive::Events::Add(const Events& e) {
    moved = moved || e.moved;
    stopped = stopped || e.stopped;
    spun = spun || e.spun;
    spinEnded = spinEnded || e.spinEnded;
    // Flags merge, but laps add up, so two counted within one Advance are both reported.
    laps += e.laps;
    finished = finished || e.finished;
}

void RaceCarDrive::Place(const std::vector<engine::Vector3>* way, int startIndex) {
    // The path is kept by pointer, so it must outlive its use here. The lap count isn't touched;
    // callers set it with SetFinishTurns.
    wayPoints = way;
    const int count = way != nullptr ? static_cast<int>(way->size()) : 0;
    startIndex = count > 0 ? std::clamp(startIndex, 0, count - 1) : 0;
    position = count > 0 ? (*way)[static_cast<size_t>(startIndex)] : engine::Vector3{};
    rotationZ = -90.0f;
    targetRotationZ = -90.0f;
    m_IsTurn = false;
    spinLeft = 0.0f;
    halted = false;
    m_CurrentState = CarState::Stop;
    m_IsTimer = false;
    m_IsMove = false;
    m_IsDown = false;
    m_Time = 0.0f;
    m_NextIndex = startIndex;
    // Needs position and m_NextIndex set first: it steps to the row after the start and aims from
    // where the car stands.
    NextPos();
    m_IsCheck = false;
    CarSpeed = 0.0f;
    acceleration = 0.0f;
    carry = 0.0f;
}

void RaceCarDrive::NextPos() {
    const int count = wayPoints != nullptr ? static_cast<int>(wayPoints->size()) : 0;
    if (count < 2) return;
    m_NextIndex += 1;
    // The last row is never a target. With 5 rows the targets run 1, 2, 3, 0 and round again.
    if (m_NextIndex >= count - 1) m_NextIndex = 0;
    const engine::Vector3 target = (*wayPoints)[static_cast<size_t>(m_NextIndex)];
    const float dx = target.x - position.x, dy = target.y - position.y;
    // Angle 0 faces +y and turns counterclockwise: a target straight along +x gives atan2 = 90
    // degrees, so -90, the angle Place starts with.
    targetRotationZ = -std::atan2(dx, dy) * kRad2Deg;
}

RaceCarDrive::Events RaceCarDrive::OnMove() {
    Events e;
    e.moved = true;
    // A quick re-press at speed 12 carries on from 12, while one at 9 starts over from 2.5.
    if (CarSpeed < kKeepSpeed) CarSpeed = kStartSpeed;
    acceleration = kAcceleration;
    return e;
}

RaceCarDrive::Events RaceCarDrive::OnStop() {
    Events e;
    e.stopped = true;
    // m_IsMove stays set so that Step can roll the car out: from speed 10 at -50 it takes 0.2 s.
    acceleration = kBraking;
    return e;
}

float RaceCarDrive::Heat() const {
    // The clock is zeroed when the spin begins, so the division would show a cold car here.
    if (m_IsTurn) return 1.0f;
    return std::clamp(m_Time / kOverheat, 0.0f, 1.0f);
}

void RaceCarDrive::Halt() {
    halted = true;
    m_IsMove = false;
    m_IsTimer = false;
    m_IsDown = false;
    m_IsTurn = false;
    spinLeft = 0.0f;
    CarSpeed = 0.0f;
    acceleration = 0.0f;
    m_CurrentState = CarState::Stop;
}

RaceCarDrive::Events RaceCarDrive::Press() {
    if (Finished() || halted) return {};
    // Noted even during a spin, because Step looks at it when the spin ends to decide whether to
    // drive off.
    m_IsDown = true;
    if (m_IsTurn) return {};
    m_IsMove = true;
    if (m_CurrentState == CarState::Move) return {};
    m_CurrentState = CarState::Move;
    m_IsTimer = true;
    return OnMove();
}

RaceCarDrive::Events RaceCarDrive::Release() {
    if (Finished() || halted) return {};
    m_IsDown = false;
    if (m_CurrentState == CarState::Stop) return {};
    m_CurrentState = CarState::Stop;
    m_IsTimer = false;
    return OnStop();
}

RaceCarDrive::Events RaceCarDrive::CarRotate() {
    Events e;
    e.spun = true;
    m_IsMove = false;
    CarSpeed = 0.0f;
    acceleration = 0.0f;
    m_IsTurn = true;
    spinLeft = kSpinTime;
    spinFrom = rotationZ;
    return e;
}

RaceCarDrive::Events RaceCarDrive::Advance(float dt) {
    Events all;
    // Written this way round, the test turns away NaN as well as zero and negative time.
    if (!(dt > 0.0f)) return all;
    carry += dt;
    // A step is taken when the carried time reaches it (within rounding of the fixed frame time).
    while (carry >= kStep - 1e-6f) {
        carry -= kStep;
        all.Add(Step());
    }
    // The tolerance may take a step slightly early and leave a tiny negative remainder.
    if (carry < 0.0f) carry = 0.0f;
    return all;
}

RaceCarDrive::Events RaceCarDrive::Step() {
    Events e;
    const float dt = kStep;
    if (m_IsMove && wayPoints != nullptr && wayPoints->size() >= 2) {
        CarSpeed += acceleration * dt;
        // Braking ends at zero and drops its acceleration, or the car would run backwards.
        if (CarSpeed < 0.0f) {
            CarSpeed = 0.0f;
            acceleration = 0.0f;
        }
        const engine::Vector3 target = (*wayPoints)[static_cast<size_t>(m_NextIndex)];
        const float dx = target.x - position.x, dy = target.y - position.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        const float step = CarSpeed * dt;
        // At most one row per step: the rest of the step is dropped on arrival.
        if (dist <= step) {
            position = target;
        } else if (dist > 0.0f) {
            position.x += dx / dist * step;
            position.y += dy / dist * step;
        }
        // Wraps the difference to the shorter way round: from -170 to 170 it is 340, then 880 mod
        // 360 = 160, less 180 = -20.
        float diff = std::fmod(targetRotationZ - rotationZ + 540.0f, 360.0f) - 180.0f;
        // Turns by a share of what is left. At speed 15 that is half per step, and from 30 up it
        // snaps to the target.
        rotationZ += diff * std::clamp(dt * CarSpeed * 2.0f, 0.0f, 1.0f);
        const float rx = target.x - position.x, ry = target.y - position.y;
        if (std::sqrt(rx * rx + ry * ry) < kReached) NextPos();
    }
    // Lap zone: armed in the lower part of the track, counted in the upper right.
    if (position.y < -2.0f) m_IsCheck = true;
    if (m_IsCheck && position.y >= 1.0f && position.x >= 4.25f) {
        finishTurns = FinishTurns() + 1;
        // Disarmed at once, so waiting in the zone counts one lap until the car has been below -2
        // again.
        m_IsCheck = false;
        e.laps = 1;
        if (Finished()) e.finished = true;
    }
    if (Finished()) {
        m_IsMove = false;
        m_IsTimer = false;
    }
    if (m_IsTurn) {
        spinLeft -= dt;
        rotationZ = spinFrom + 360.0f * std::clamp(1.0f - spinLeft / kSpinTime, 0.0f, 1.0f);
        if (spinLeft <= 1e-6f) {
            m_IsTurn = false;
            e.spinEnded = true;
            // Back to the exact starting angle, so spins don't pile up 360 degrees each.
            rotationZ = spinFrom;
            if (m_IsDown && !Finished()) {
                m_IsMove = true;
                m_IsTimer = true;
                e.Add(OnMove());
                // The button may have been let go and pressed again during the spin, leaving Stop;
                // without Move here the next Release would be ignored.
                m_CurrentState = CarState::Move;
            }
        }
    }
    if (m_IsTimer) {
        m_Time += dt;
        if (m_Time >= kOverheat - 1e-5f) {
            m_IsTimer = false;
            m_Time = 0.0f;
            e.Add(CarRotate());
        }
    } else {
        // Cooling is six times as fast as heating: 3 s on the clock are gone in 0.5 s.
        m_Time = std::max(0.0f, m_Time - kCoolRate * dt);
    }
    return e;
}

}  // namespace QV::Main
