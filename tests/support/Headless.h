// Headless fixture: an application ticked at exactly 1/60 s with a seeded random source and scripted touches.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace testsupport {

class Headless {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Headless(uint32_t seed = 12345, std::string assetRoot = QV_TEST_ASSET_DIR);
    ~Headless();

    engine::Application& App() { return app_; }
    // Builds the framework root with every module over the given asset folder (default: the project's assets).
    engine::GameObject* BootFramework(const std::string& assetRoot = {});
    const std::string& AssetRoot() const { return assetRoot_; }

    void Frame() { app_.Tick(kFrame); }
    void Frames(int count);
    // Runs whole frames until at least this much unscaled time has passed.
    void Seconds(float seconds);
    // Frames (with a millisecond of wall time each, for loopback servers) until `done` holds; false after 10 s.
    bool FramesUntil(const std::function<bool()>& done);

    // Scripted pointer input; takes effect at the next frame's input phase.
    void Down(int finger, engine::Vector2 pixel);
    void Move(int finger, engine::Vector2 pixel);
    void Up(int finger, engine::Vector2 pixel);
    // Press and release at one point, over two frames.
    void Tap(engine::Vector2 pixel, int finger = 0);

private:
    engine::Application app_;
    std::string assetRoot_;
};

}  // namespace testsupport
