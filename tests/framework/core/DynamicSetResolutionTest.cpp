// Resolution by memory class: level thresholds, the aspect fit, the one-pixel width change.
#include "framework/core/DynamicSetResolution.h"

#include <gtest/gtest.h>

#include "engine/io/DeviceInfo.h"
#include "engine/render/Screen.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Checks the path from memory size to screen size: the memory picks a level, the level picks a
// design size, the design is fitted to the screen's aspect, and the result is forced only when it
// is narrower than the screen. The screen size is shared by the whole process, so each test that
// fits a design sets it first.
TEST(DynamicSetResolutionTest, MemoryClasses) {
    appfw::testing::LogCapture log;
    // The limits belong to the lower class: 1024 still gives RAM5M, and 1025 is the first value of
    // RAM1G.
    const std::pair<int, RAMRunLevel> cases[] = {{512, RAMRunLevel::RAM5M},  {1024, RAMRunLevel::RAM5M},
                                                 {1025, RAMRunLevel::RAM1G}, {2048, RAMRunLevel::RAM1G},
                                                 {3072, RAMRunLevel::RAM2G}, {4096, RAMRunLevel::RAM3G}};
    for (const auto& [memory, level] : cases) {
        DynamicSetResolution resolution;
        resolution.CheckRAMRunLevel(memory);
        EXPECT_EQ(resolution.RAMLevel, level) << memory;
    }
    DynamicSetResolution large;
    // Entry 0 serves the Default level. The fractions are cut off, not rounded, so 640.9 becomes
    // 640.
    large.DesignList[0] = {640.9f, 480.2f};
    large.CheckRAMRunLevel(6144);
    EXPECT_EQ(large.RAMLevel, RAMRunLevel::Default);
    EXPECT_EQ(large.DesignWidth, 640);
    EXPECT_EQ(large.DesignHeight, 480);
}

class ForcedResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The memory class comes from /proc/meminfo; every level gets the same design so the test does not
        // care.
        for (auto& design : resolution.DesignList) design = {720, 1560};
    }
    testsupport::Headless h;
    appfw::testing::LogCapture log;
    DynamicSetResolution resolution;
};

TEST_F(ForcedResolutionTest, SameAspectNarrowerDesignIsForcedOnceAndKeptOnResume) {
    // 1080 by 2340 and 720 by 1560 both have the ratio 6 to 13, so the fit leaves the design as it
    // is.
    engine::Screen::SetResolution(1080, 2340);
    resolution.SetDesignContentScale();
    EXPECT_EQ(resolution.ScaleWidth, 720);
    EXPECT_EQ(resolution.ScaleHeight, 1560);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1560);
    // Counts the log lines that report a lowered resolution, which tells a real change from a call
    // that found nothing to do; the screen size alone could not show that.
    const auto forced = [this] {
        std::size_t n = 0;
        for (const auto& line : log.lines)
            n += line.message.find("强制降低分辨率") != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_EQ(forced(), 1u);
    for (int resume = 0; resume < 3; ++resume) {
        resolution.OnApplicationPause(true);
        resolution.OnApplicationPause(false);
    }
    EXPECT_EQ(resolution.ScaleWidth, 720) << "a resume does not move the width";
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(forced(), 1u) << "the screen still has the forced size, so nothing is set again";
    engine::Screen::SetResolution(1080, 2340);  // the system gave the full size back while paused
    resolution.OnApplicationPause(false);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1560);
    EXPECT_EQ(forced(), 2u);
}

TEST_F(ForcedResolutionTest, DesignWiderThanTheScreenForcesNothing) {
    // The screen's 640 is below the design's 720, so the scale width keeps its starting value of
    // 0.
    engine::Screen::SetResolution(640, 1386);
    resolution.SetDesignContentScale();
    EXPECT_EQ(resolution.ScaleWidth, 0);
    EXPECT_EQ(engine::Screen::Width(), 640);
}

TEST_F(ForcedResolutionTest, TallerScreenWidensTheDesignToItsAspect) {
    engine::Screen::SetResolution(1080, 1920);
    // Replaces the design from SetUp. The screen's ratio is 0.5625 and this design's is 0.45, so
    // the height is kept and the width has to grow.
    for (auto& design : resolution.DesignList) design = {540, 1200};
    resolution.SetDesignContentScale();
    EXPECT_EQ(resolution.ScaleWidth, 674);  // floor(0.5625 * 1200) = 675, made even
    EXPECT_EQ(resolution.ScaleHeight, 1200);
}

}  // namespace
}  // namespace QV
