#include "engine/platform/WindowBackend.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"
#include "tests/window/WindowGameTest.h"

namespace {

using namespace engine;

// Needs a display (the test command starts Xvfb when it is installed). It sits with the window tests so it
// never opens its window while theirs holds the focus.
class WindowBackendTest : public windowtest::WindowGameTest {};

TEST_F(WindowBackendTest, OpensShowsOneFrameAndQuits) {
    testsupport::Headless h;
    Camera::CreateMain();
    auto* sr = GameObject::Create("ball")->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::CreateShape("ball", {100, 100}, SpriteShape::Circle, Color::red()));

    auto backend = std::make_unique<WindowBackend>();
    ASSERT_TRUE(backend->Open("partygames test", Screen::Width(), Screen::Height()));
    WindowBackend* window = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    window->PumpEvents(h.App());
    h.Frame();
    EXPECT_EQ(window->PresentedFrames(), 1);
    h.App().Quit();
    EXPECT_TRUE(h.App().QuitRequested());
}

}  // namespace
