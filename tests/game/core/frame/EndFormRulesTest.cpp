/*
 * Checks the end form's reward and advertisement rules as plain functions, without a form or a
 * scene. A reward is a base amount times a multiplier picked by play time. The two press rules
 * advance a counter that the caller owns and passes in, so the cycle lives in that variable.
 */
#include "game/core/frame/EndFormRules.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

using QV::Main::EndFormRules;

TEST(EndFormRulesTest, RewardGrowsWithPlayTime) {
    struct Case {
        int seconds;
        float multiplier;
        int low;
        int high;
    };
    // The steps lie at 30 and 60 seconds: at 29 a base of 20 pays 20, at 30 it pays 30.
    const Case cases[] = {{0, 1.0f, 20, 40},  {29, 1.0f, 20, 40}, {30, 1.5f, 30, 60}, {45, 1.5f, 30, 60},
                          {59, 1.5f, 30, 60}, {60, 2.0f, 40, 80}, {600, 2.0f, 40, 80}};
    for (const Case& c : cases) {
        const float m = EndFormRules::MultiplierFor(c.seconds, 1.0f);
        EXPECT_FLOAT_EQ(m, c.multiplier) << c.seconds;
        EXPECT_EQ(EndFormRules::Reward(20, m), c.low) << c.seconds;
        EXPECT_EQ(EndFormRules::Reward(40, m), c.high) << c.seconds;
    }
    // Truncated toward zero; a negative time keeps the multiplier.
    EXPECT_EQ(EndFormRules::Reward(21, 1.5f), 31);
    EXPECT_FLOAT_EQ(EndFormRules::MultiplierFor(-1, 1.5f), 1.5f);
}

TEST(EndFormRulesTest, DrawsCoverTwentyToFortyInclusive) {
    // A fixed seed makes the 2000 draws repeatable.
    engine::Random::SetSeed(3);
    int low = 1000, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const int r = EndFormRules::DrawReward(1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 20);
    EXPECT_EQ(high, 40);
}

TEST(EndFormRulesTest, AgainShowsAnInterstitialOnTheSecondFifthAndEighth) {
    int count = 1;  // the run-time state's start value
    std::vector<int> shown;
    for (int press = 1; press <= 9; ++press) {
        if (EndFormRules::AgainShowsInterstitial(count)) shown.push_back(press);
    }
    EXPECT_EQ(shown, std::vector<int>({2, 5, 8}));
}

TEST(EndFormRulesTest, NextShowsAnInterstitialEveryFourth) {
    // Starting at 0, the fourth press is the first to show one.
    int count = 0;
    std::vector<int> shown;
    for (int press = 1; press <= 12; ++press) {
        if (EndFormRules::NextShowsInterstitial(count)) shown.push_back(press);
    }
    EXPECT_EQ(shown, std::vector<int>({4, 8, 12}));
}

}  // namespace
