/*
 * Checks the screen's default size, its orientation event and its reset with each new application,
 * which a Headless object sets up for the length of its scope.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Headless.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(ScreenTest, DefaultsToLandscape1280x720) {
    testsupport::Headless h;
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_FALSE(Screen::IsPortrait());
    EXPECT_GT(Screen::Dpi(), 0.0f);
}

TEST(ScreenTest, OrientationChangeNotifiesOnlyOnFlips) {
    testsupport::Headless h;
    std::vector<ScreenOrientation> seen;
    Screen::OrientationChanged().Add([&](ScreenOrientation o) { seen.push_back(o); });
    Screen::SetResolution(1920, 1080);  // still landscape
    Screen::SetResolution(1080, 1920);
    // A zero width leaves the size at 1080 x 1920 and sends no event, though 0 x 100 would be
    // portrait.
    Screen::SetResolution(0, 100);  // refused
    EXPECT_EQ(Screen::Width(), 1080);
    Screen::SetResolution(1280, 720);
    EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::Portrait, ScreenOrientation::Landscape}));
}

TEST(ScreenTest, EachApplicationHasItsOwnScreen) {
    {
        // Ends with the block, so the 640 x 480 set here must not reach the next application.
        testsupport::Headless h;
        Screen::SetResolution(640, 480);
    }
    testsupport::Headless h;
    EXPECT_EQ(Screen::Width(), 1280);
}

}  // namespace
