// Expected tries of a growing chance, and the run that a bad rate text stops.
#include "framework/core/GrowChanceExpectationCalculater.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

// Runs one calculator component through several settings; fields that are not set again carry over
// to the next case. The expectation adds up each try number times the chance that the first
// success falls on that try, and the chance grows after each miss.
TEST(GrowChanceExpectationCalculaterTest, Expectations) {
    testsupport::Headless h;
    auto* tool = engine::GameObject::Create("tool")->AddComponent<QV::GrowChanceExpectationCalculater>();
    tool->SMinRate = "1";
    tool->CalculateExpectation();
    EXPECT_DOUBLE_EQ(tool->Expectation, 1.0);

    tool->SMinRate = "0.5";
    tool->SGrowRate = "0";
    // At a constant 0.5 the sum of n * 0.5^n tends to 2; after 200 tries the rest is far below the
    // tolerance.
    tool->MaxCaculateTimes = 200;
    tool->CalculateExpectation();
    EXPECT_NEAR(tool->Expectation, 2.0, 1e-9);

    tool->SMinRate = "0.25";
    tool->SGrowRate = "0.25";
    tool->CalculateExpectation();
    // 1·0.25 + 2·0.75·0.5 + 3·0.75·0.5·0.75 + 4·0.75·0.5·0.25·1
    EXPECT_NEAR(tool->Expectation, 0.25 + 0.75 + 0.84375 + 0.375, 1e-9);

    tool->SGrowRate = "fast";
    tool->CalculateExpectation();
    EXPECT_NEAR(tool->Expectation, 2.21875, 1e-9);  // unchanged

    tool->SGrowRate = "0";
    // With no tries allowed the result is 0, not the 2.21875 left from before.
    tool->MaxCaculateTimes = 0;
    tool->CalculateExpectation();
    EXPECT_EQ(tool->Expectation, 0.0);
}

}  // namespace
