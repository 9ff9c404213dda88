// Clocks of the current application: scaled and unscaled time, deltas, the fixed step, frame count.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
    float deltaTime = 0.0f;          // scaled frame delta
    float unscaledDeltaTime = 0.0f;  // real frame delta
    float time = 0.0f;               // scaled time since start (stands still at time scale 0)
    float unscaledTime = 0.0f;
    float realtimeSinceStartup = 0.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    float fixedTime = 0.0f;
    float timeScale = 1.0f;
    int maxStepsPerFrame = 5;
    int frameCount = 0;
    bool inFixedStep = false;
    double stepAccumulator = 0.0;
};

class Time {
public:
    // Inside a fixed-step hook this is the step length, so "speed × frame time" code works there too.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();  // scaled
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float FixedTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // 0 pauses scaled clocks, steps, tweens, timers and waits
    static int FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
