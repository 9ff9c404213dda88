// Non-stop runner rules.
#include "game/racing/nonstop/NonStopRules.h"

#include <algorithm>

#include "engine/tween/Ease.h"

namespace QV::Main {

// Computes starting places, the board chain, speeds, jump rolls and jump scale from plain values.
// Only Boards keeps state; the other functions work on what the caller passes in.
engine::Vector2 NonStopRules::StartPlace(int seat, float minX) {
    constexpr std::array<float, 4> kY{-0.85f, 0.85f, -2.5f, 2.5f};
    return {minX - 1.5f, kY[static_cast<size_t>(std::clamp(seat, 0, 3))]};
}

void NonStopRules::Boards::Start(float firstX, float maxX) {
    nextX_ = firstX;
    maxX_ = maxX;
    inPlay_ = 0;
}

bool NonStopRules::Boards::Lay(int length, engine::RandomStream& random, Board& laid) {
    if (inPlay_ >= kMaxBoards) return false;
    if (length < 0) length = random.Range(kMinLength, kMaxLength + 1);
    laid.x = nextX_;
    laid.length = length;
    // One board in three gets index 3, its tags further in.
    laid.speedUpIndex = random.Range(0, 3) == 0 ? 3 : -1;
    laid.hideAt = maxX_ + nextX_ + static_cast<float>(length) + kHideBehind;
    // A board of length 8 at 0 puts the next at 9.8.
    nextX_ += kBoardSpacing + static_cast<float>(length);
    ++inPlay_;
    return true;
}

void NonStopRules::Advance(State& state, float& speed, float dt) {
    if (state == State::Rushing) {
        speed += std::clamp(kRushRate * dt, 0.0f, 1.0f) * (kMaxSpeed - speed);
        // The next test then already eases the speed in this same call. Below 8.1 a Running speed
        // stays as it is.
        if (speed > kMaxSpeed - 0.1f) state = State::Running;
    }
    if (state == State::Running && speed > kBaseSpeed + 0.1f)
        speed += std::clamp(kEaseRate * dt, 0.0f, 1.0f) * (kBaseSpeed - speed);
}

bool NonStopRules::RollJump(float& bound, engine::RandomStream& random) {
    const float roll = random.Range(0.0f, kRollTop);
    // A bound above 0.9 cannot fail, so a seat starting at 1.0 jumps surely about ten times; only
    // jumps lower it.
    if (roll > bound) return false;
    bound -= kRollFall;
    return true;
}

float NonStopRules::EaseCamera(float camSpeed, float fastest, float dt) {
    return camSpeed + std::clamp(dt, 0.0f, 1.0f) * (fastest - camSpeed);
}

bool NonStopRules::JumpScale(float t, float& scale) {
    if (t >= 2.0f * kJumpHalf) {
        scale = 1.0f;
        return false;
    }
    // Climbs from 0 to 1, then back: 0.13 s and 0.39 s both give 0.5.
    const float leg = t < kJumpHalf ? t / kJumpHalf : 2.0f - t / kJumpHalf;
    scale = 1.0f + (kJumpScale - 1.0f) * engine::Eases::Evaluate(engine::Eases::kDefault, std::max(leg, 0.0f));
    return true;
}

}  // namespace QV::Main
