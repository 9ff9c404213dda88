// The duck stampede without a scene: lanes and start places, the spawn schedule (singles, then waves over
// three lanes, then over five), the water's lines and the computer's sidestep.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class DucksToWaterRules {
public:
    static constexpr std::array<float, 7> kDuckPos{-1.8f, -1.2f, -0.5f, 0.0f, 0.5f, 1.2f, 1.8f};
    static constexpr std::array<engine::Vector2, 4> kPlayerPos{
        engine::Vector2{4.8f, -0.6f}, engine::Vector2{4.8f, 0.6f}, engine::Vector2{4.8f, -1.7f},
        engine::Vector2{4.8f, 1.7f}};
    static constexpr int kBigOutDucksNum = 10;
    static constexpr int kYipaiOutDucksNum = 22;
    static constexpr int kYipaiMoreOutDucksNum = 35;
    static constexpr float kSingleGap = 0.5f;
    static constexpr float kWaveGapMin = 0.8f;
    static constexpr float kWaveGapMax = 1.0f;
    static constexpr float kDuckSpeed = 5.0f;
    static constexpr float kSplashX = 6.8f;
    static constexpr float kFallX = 7.5f;
    static constexpr float kAIStopX = -5.0f;
    static constexpr float kMoveSpeed = 5.0f;
    static constexpr float kAISpeed = kMoveSpeed - 1.5f;
    static constexpr float kKnockTime = 0.15f;
    static constexpr float kKnockSpeed = 2.0f;
    static constexpr float kRadius = 0.5f;
    static constexpr float kBigScale = 2.0f;
    static constexpr float kSprayLife = 1.0f;
    static constexpr float kDeadShrink = 0.5f;
    static constexpr std::string_view kDuckTag = "Duck";

    // One spawn event: the lanes it fills, whether its duck is big, and the wait before the next.
    struct SpawnEvent {
        std::array<int, 5> lanes{};
        int count = 0;
        bool big = false;
        float nextDelay = 0.0f;
    };
    // The event after ducksNum events so far. Singles: a lane (one draw), then for events past the tenth a
    // big-duck draw. Waves: the wait, then the side.
    static SpawnEvent Spawn(int ducksNum, engine::RandomStream& random);
    // A computer player's sidestep on a contact: towards the middle.
    static float SidestepFor(float y) { return y > 0.0f ? -0.5f : 0.5f; }
};

}  // namespace QV::Main
