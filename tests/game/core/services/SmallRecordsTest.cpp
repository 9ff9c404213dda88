// First-time flags and named time stamps on the game clock.
#include <gtest/gtest.h>

#include "game/core/services/PlayerFirstBehaviorData.h"
#include "game/core/services/ProfileRecords.h"
#include "game/core/services/TimeStampManager.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

// Reading a flag uses it up, so a second call in the same place answers false. The resets on both
// sides keep the singleton from carrying used flags between tests.
TEST(PlayerFirstBehaviorData, EachFlagReadsTrueOnce) {
    PlayerFirstBehaviorData::ResetInstance();
    auto& flags = PlayerFirstBehaviorData::Instance();
    EXPECT_TRUE(flags.FirstChooseGame());
    EXPECT_FALSE(flags.FirstChooseGame());
    // Still true after the first flag was used, so the flags don't share their state.
    EXPECT_TRUE(flags.FirstInHome());
    EXPECT_TRUE(flags.FirstQuitMidwayGame());
    EXPECT_TRUE(flags.FirstCompleteGame());
    EXPECT_FALSE(flags.FirstCompleteGame());
    PlayerFirstBehaviorData::ResetInstance();
}

TEST(TimeStampManager, IntervalsCountGameTimeSinceTheStamp) {
    testsupport::Headless headless;
    TimeStampManager::ResetInstance();
    auto& stamps = TimeStampManager::Instance();
    int whole = 0;
    float exact = 0.0f;
    EXPECT_FALSE(stamps.TryGetIntervalTime("CHICKENS", whole));
    // Without a stamp the call fails and sets the output to the largest int, which reads as very
    // long ago.
    EXPECT_EQ(whole, 2147483647);
    EXPECT_FALSE(stamps.TryGetIntervalFloatTime("CHICKENS", exact));
    // A float can't hold 2147483647 exactly; the nearest value is 2147483648.
    EXPECT_FLOAT_EQ(exact, 2147483648.0f);
    // Moves the clock off zero first. Counted from the start instead of the stamp, 784 frames
    // would give 13 whole seconds.
    headless.Frames(10);
    stamps.AddTimeStamp("CHICKENS");
    headless.Frames(774);  // 12.9 s
    ASSERT_TRUE(stamps.TryGetIntervalTime("CHICKENS", whole));
    // The whole-second form cuts the fraction off: 12.9 becomes 12, not 13.
    EXPECT_EQ(whole, 12);
    ASSERT_TRUE(stamps.TryGetIntervalFloatTime("CHICKENS", exact));
    EXPECT_NEAR(exact, 12.9f, 0.001f);
    // Adding the same name again moves the stamp to the present, so the interval starts over at 0.
    stamps.AddTimeStamp("CHICKENS");
    ASSERT_TRUE(stamps.TryGetIntervalTime("CHICKENS", whole));
    EXPECT_EQ(whole, 0);
    TimeStampManager::ResetInstance();
}

TEST(ProfileRecords, StartAsTheirPartsSay) {
    BabyBox box;
    EXPECT_EQ(box.BoxState, std::vector<bool>(3, false));
    GameData data;
    EXPECT_EQ(data.mapEntityID, 0);
    EXPECT_EQ(data.gameInfo, nullptr);
}

}  // namespace
}  // namespace QV::Main
