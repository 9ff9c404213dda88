/*
 * Checks a charge counter: when it is full, what share it reports, and what its resets keep.
 */
#include "game/core/pieces/SkillProp.h"

#include <gtest/gtest.h>

namespace {

using QV::Main::SkillProp;

TEST(SkillPropTest, ChargesUpToTheLimit) {
    SkillProp s(3);
    for (int n = 0; n <= 4; ++n) {
        s.CurNum = n;
        EXPECT_EQ(s.CanSkill(), n >= 3) << n;
    }
    s.CurNum = 1;
    EXPECT_FLOAT_EQ(s.SkillNowCD(), 1.0f / 3.0f);
}

TEST(SkillPropTest, ZeroLimitReportsNoProgress) {
    SkillProp s(0);
    s.CurNum = 2;
    // A limit of 0 or below gives 0 rather than a division.
    EXPECT_EQ(s.SkillNowCD(), 0.0f);
    s.ResetMax(-1);
    EXPECT_EQ(s.SkillNowCD(), 0.0f);
}

TEST(SkillPropTest, ResetsKeepNegativeCounts) {
    SkillProp s(3);
    s.CurNum = 4;
    s.Reset(5);
    EXPECT_EQ(s.CurNum, 0);
    EXPECT_EQ(s.MaxNum, 5);
    s.CurNum = -1;
    // Reset cleared the 4 above but leaves -1 here; ResetMax keeps the count.
    s.Reset();
    EXPECT_EQ(s.CurNum, -1);
    s.CurNum = 2;
    s.ResetMax(7);
    EXPECT_EQ(s.CurNum, 2);
    EXPECT_EQ(s.MaxNum, 7);
}

}  // namespace
