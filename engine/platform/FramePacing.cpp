// Frame length and the wait that is left of it.
#include "engine/platform/FramePacing.h"

namespace engine {

std::chrono::nanoseconds FramePacing::FrameLength(int targetFrameRate) {
    const int fps = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    return std::chrono::nanoseconds(1'000'000'000LL / fps);
}

std::chrono::nanoseconds FramePacing::Remaining(std::chrono::nanoseconds spent, int targetFrameRate) {
    const std::chrono::nanoseconds length = FrameLength(targetFrameRate);
    return spent < length ? length - spent : std::chrono::nanoseconds(0);
}

}  // namespace engine
