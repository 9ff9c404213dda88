// Headless fixture implementation.
#include "tests/support/Headless.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "appfw/base/FrameworkBuilder.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace testsupport {

// Advances the application in fixed ticks, so what a test sees follows from the seed and the
// scripted touches rather than from the machine's speed. Frames, Seconds, Tap and FramesUntil all
// step through Frame, and only FramesUntil also looks at the wall clock. The random source is
// global, so the constructor drops scripted values as well as setting the seed.
Headless::Headless(uint32_t seed, std::string assetRoot) : assetRoot_(std::move(assetRoot)) {
    engine::Random::SetSeed(seed);
    engine::Random::ClearScripted();
}

Headless::~Headless() = default;

engine::GameObject* Headless::BootFramework(const std::string& assetRoot) {
    return appfw::FrameworkBuilder::Build({assetRoot.empty() ? assetRoot_ : assetRoot, false});
}

void Headless::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool Headless::FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so one that already holds costs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Headless::Seconds(float seconds) {
    // The small subtraction absorbs float rounding, which could otherwise add a frame: 0.5 s gives
    // just under 30 and so 30 frames, while 0.51 s gives 30.6 and so 31.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
    Frames(frames);
}

void Headless::Down(int finger, engine::Vector2 pixel) { app_.GetInput().PushDown(finger, pixel); }
void Headless::Move(int finger, engine::Vector2 pixel) { app_.GetInput().PushMove(finger, pixel); }
void Headless::Up(int finger, engine::Vector2 pixel) { app_.GetInput().PushUp(finger, pixel); }

void Headless::Tap(engine::Vector2 pixel, int finger) {
    Down(finger, pixel);
    // Without this frame the press and the release would reach the same input phase.
    Frame();
    Up(finger, pixel);
    Frame();
}

}  // namespace testsupport
