// Weighted choices, random ranges, the plane point under the screen centre, angles and path lengths.
#include "framework/core/QVMath.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/Headless.h"

namespace {

using QV::QVMath;

// Checks the random choices and the small geometry helpers. The random source is global, so the
// fixture clears scripted draws and sets a fixed seed before each of its tests. Exact cases push a
// scripted value between 0 and 1 and expect one particular index; the statistical test and the
// range loop use the seeded generator instead. The last test also builds a headless engine and a
// main camera to turn a screen position into a world point.
class QVMathTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::ClearScripted();
        engine::Random::SetSeed(7);
    }
    // Draws that a test pushed but did not use would otherwise be handed to later code that asks
    // for a random number.
    void TearDown() override { engine::Random::ClearScripted(); }
};

TEST_F(QVMathTest, IntWeightsTable) {
    struct Case {
        std::vector<int> weights;
        std::vector<float> draws;  // scripted u values
        std::vector<int> expected;
    };
    // With weights 1, 1, 2 the total is 4, so index 0 covers draws below 0.25, index 1 those below
    // 0.5, and index 2 the rest up to and including 1. Entries of weight 0 are not chosen even at
    // the ends of the range, and a list without any weight gives -1.
    const Case cases[] = {
        {{0, 5, 0}, {0.0f, 0.5f, 0.999f, 1.0f}, {1, 1, 1, 1}},
        {{0, 0}, {0.5f}, {-1}},
        {{}, {0.5f}, {-1}},
        {{1, 1, 2}, {0.0f, 0.25f, 0.5f, 0.74f, 0.75f, 1.0f}, {0, 1, 2, 2, 2, 2}},
        {{3}, {1.0f}, {0}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            // Cleared before each push, so that a value left unread by one case cannot shift the
            // next.
            engine::Random::ClearScripted();
            engine::Random::PushScripted(c.draws[i]);
            EXPECT_EQ(QVMath::WeightRandom(std::span<const int>(c.weights)), c.expected[i]) << "draw " << c.draws[i];
        }
    }
}

TEST_F(QVMathTest, FloatWeightsIncludingADrawOfTheTotal) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    // With weights 1, 2, 0 the total is 3. A draw of 0.5 lands at 1.5, past the first weight of 1,
    // and gives index 1.
    const Case cases[] = {
        {{1.0f, 2.0f, 0.0f}, 1.0f, 1},  // a draw of exactly the total: the last index with weight, not -1
        {{1.0f, 2.0f, 0.0f}, 0.0f, 0},
        {{1.0f, 2.0f, 0.0f}, 0.5f, 1},
        {{0.0f, 0.0f}, 0.5f, -1},
        {{}, 0.5f, -1},
        {{0.0f, 4.0f}, 0.0f, 1},
    };
    for (const auto& c : cases) {
        engine::Random::ClearScripted();
        engine::Random::PushScripted(c.draw);
        EXPECT_EQ(QVMath::WeightRandom(std::span<const float>(c.weights)), c.expected) << c.draw;
    }
}

TEST_F(QVMathTest, WeightsFollowTheirShareOverManyDraws) {
    const std::array<int, 3> weights{1, 1, 2};
    std::array<int, 3> counts{};
    constexpr int kDraws = 8000;
    // Indexing with the result directly relies on a positive total, as -1 would become a huge
    // index.
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(QVMath::WeightRandom(std::span<const int>(weights)))];
    // A tolerance of 0.03 is 240 of the 8000 draws, more than five standard deviations for each of
    // these shares.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.25, 0.03);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.25, 0.03);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.5, 0.03);
}

TEST_F(QVMathTest, SelectorFormsAndRanges) {
    struct Item {
        int weight;
    };
    const std::vector<Item> items{{0}, {0}, {9}};
    // The selector is wrapped in a named std::function type to pick the int or the float overload,
    // as a bare lambda could convert to either. Only the last item has weight, so each form must
    // return 2 whatever is drawn.
    EXPECT_EQ(QVMath::WeightRandom<Item>(std::span<const Item>(items), std::function<int(const Item&)>([](const Item& i) { return i.weight; })), 2);
    EXPECT_EQ(QVMath::WeightRandom<Item>(std::span<const Item>(items),
                                         std::function<float(const Item&)>([](const Item& i) { return float(i.weight); })),
              2);
    EXPECT_EQ(QV::WeightRandomUtility::WeightRandomPI<Item>(std::span<const Item>(items), [](const Item& i) { return i.weight; }), 2);
    // Equal ends leave nothing to choose and return that value.
    EXPECT_EQ(QVMath::RandomRange(4, 4), 4);
    for (int i = 0; i < 100; ++i) {
        const int r = QVMath::RandomRange(3);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 3);
    }
    // A scripted draw of 1 selects the top of the range.
    engine::Random::PushScripted(1.0f);
    EXPECT_FLOAT_EQ(QVMath::RandomFloatRange(2.0f, 5.0f), 5.0f);  // both ends included
}

TEST_F(QVMathTest, AnglesDistancesAndTheScreenCentre) {
    // The angle is that of the direction from the first point to the second, in degrees: straight
    // up is 90, straight left 180.
    EXPECT_FLOAT_EQ(QVMath::Atan2({0, 0, 0}, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(QVMath::Atan2({0, 0, 0}, {-1, 0, 0}), 180.0f);
    const std::array<engine::Vector3, 3> path{engine::Vector3{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The lengths of the segments are added: 5 for the 3-4-5 step, then 2 along z. A single point
    // has no segment and gives 0.
    EXPECT_FLOAT_EQ(QVMath::Distance(std::span<const engine::Vector3>(path)), 7.0f);
    EXPECT_FLOAT_EQ(QVMath::Distance(std::span<const engine::Vector3>(path.data(), 1)), 0.0f);

    testsupport::Headless h;
    engine::Camera::CreateMain();
    // Half the width and height is the middle of the screen, which for the default main camera
    // lies over the world origin. The small tolerance allows for rounding in the projection.
    const engine::Vector3 centre = QVMath::GetWorldPos({engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
}

}  // namespace
