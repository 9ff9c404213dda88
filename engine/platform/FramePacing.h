// How long the window loop waits after a frame so that frames come at the game's target frame rate.
#pragma once

#include <chrono>

namespace engine {

class FramePacing {
public:
    static constexpr int kDefaultFrameRate = 60;
    // 1/fps; a rate of 0 or less (no target set) paces at the default 60.
    static std::chrono::nanoseconds FrameLength(int targetFrameRate);
    // What is left of the frame after `spent`; zero when the frame already took longer.
    static std::chrono::nanoseconds Remaining(std::chrono::nanoseconds spent, int targetFrameRate);
};

}  // namespace engine
