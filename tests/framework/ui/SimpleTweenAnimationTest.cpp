// Animation settings: their defaults, and the open hook's line on the debug-gated log.
#include "framework/ui/SimpleTweenAnimation.h"

#include <gtest/gtest.h>

#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV {
namespace {

// Steps one animation through the shut and then the open debug gate. A null argument to Open is
// enough for the hook to write its line.
TEST(SimpleTweenAnimationTest, DefaultsAndTheOpenLine) {
    SimpleTweenAnimation animation;
    EXPECT_FLOAT_EQ(animation.time, 0.5f);
    EXPECT_EQ(animation.ease, engine::Ease::OutBack);

    testing::RegistryScope registry;
    QVConfigComponent config;
    testing::FakePlatform platform;
    testsupport::LogCapture log;
    animation.Init();
    animation.Open(nullptr);
    EXPECT_TRUE(log.lines.empty()) << "the debug gate is shut";
    // The gate opens only after the config, the platform and its debug flag are all in place.
    GameEntryBase::SetQVConfig(&config);
    GameEntryBase::SetPlatformLink(&platform);
    platform.debug = true;
    animation.Open(nullptr);
    animation.Close();
    // Of all the calls, only the second Open leaves a line; Close adds none even with the gate
    // open.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("Open In SimpleTweenAnimation"), std::string::npos);
}

}  // namespace
}  // namespace QV
