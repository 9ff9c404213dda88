/*
 * Checks the shared random source, separate random streams, and the scripted values that tests can
 * queue in place of real draws. A queued value lies between 0 and 1 and is used up before the
 * generator is asked, so a single draw can be given an exact expected result. The shared source is
 * global state, so the fixture clears the queue and sets a fixed seed before each test. That also
 * makes the statistical checks repeatable.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::Random;
using engine::Vector2;
using engine::Vector3;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScripted();
        Random::SetSeed(12345);
    }
    void TearDown() override {
        Random::ClearScripted();
        // Drops the hook set by CaptureLog, which captures this fixture. It does no harm in tests
        // that never set one.
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
    }
    // Called only by the tests that expect errors; it also raises the echo level, so the expected
    // errors are not echoed.
    void CaptureLog() {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([this](std::string_view m, std::string_view, engine::LogType t) {
            logged.push_back({std::string(m), t});
        });
    }
    struct Line {
        std::string message;
        engine::LogType type;
    };
    std::vector<Line> logged;
};

TEST_F(RandomTest, MatchesTheReferenceGenerator) {
    // The numbers follow xoshiro128**, whose output is rotl(s1 * 5, 7) * 9. With s1 = 2 that is
    // 10, then 1280, then 11520. The step then sets s1 to 2 ^ (3 ^ 1) = 0, hence the second output
    // of 0.
    Random::SetState({{1u, 2u, 3u, 4u}});
    const std::array<std::uint32_t, 4> expected{11520u, 0u, 5927040u, 70819200u};
    for (std::uint32_t e : expected) EXPECT_EQ(Random::NextUInt(), e);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    Random::SetSeed(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 16; ++i) first.push_back(Random::NextUInt());
    Random::SetSeed(42);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Random::NextUInt(), first[i]);
    Random::SetSeed(43);
    int same = 0;
    for (int i = 0; i < 16; ++i) same += Random::NextUInt() == first[i];
    // Two different sequences may still agree once by chance, so one match is let through.
    EXPECT_LT(same, 2);
}

// A game's own stream and the cosmetic stream never move each other or the shared source.
TEST_F(RandomTest, StreamsAreIndependentAndRepeatForTheirSeed) {
    engine::RandomStream rules(7);
    engine::RandomStream again(7);
    const Random::State shared = Random::GetState();
    const Random::State cosmetic = Random::Cosmetic().GetState();
    std::vector<int> draws;
    for (int i = 0; i < 32; ++i) {
        draws.push_back(rules.Range(0, 100));
        Random::Cosmetic().Value();  // an effect drawing between the rules' draws
    }
    for (int i = 0; i < 32; ++i) EXPECT_EQ(again.Range(0, 100), draws[i]) << i;
    EXPECT_EQ(Random::GetState(), shared);
    EXPECT_NE(Random::Cosmetic().GetState(), cosmetic);

    // Scripted values stay per stream.
    rules.PushScripted(0.5f);
    // Both queues are filled before either is read: 0.5 of 10 gives 5 from the stream, 0.25 of 8
    // gives 2 from the shared source.
    Random::PushScripted(0.25f);
    EXPECT_EQ(rules.Range(0, 10), 5);
    EXPECT_EQ(Random::Range(0, 8), 2);
    EXPECT_EQ(rules.ScriptedCount(), 0);
    EXPECT_EQ(Random::ScriptedCount(), 0);
    // The cosmetic stream outlives the test and SetUp does not reseed it, so it is put back here.
    Random::Cosmetic().SetSeed(Random::kCosmeticSeed);
}

TEST_F(RandomTest, StateSaveAndRestore) {
    Random::NextUInt();
    const Random::State saved = Random::GetState();
    const float a = Random::Value(), b = Random::Value();
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST_F(RandomTest, AllZeroStateIsRejected) {
    CaptureLog();
    // From all zeros this kind of generator would return zero for ever, so the state is refused
    // with an error.
    Random::SetState({{0u, 0u, 0u, 0u}});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, engine::LogType::Error);
    EXPECT_NE(Random::GetState(), (Random::State{{0u, 0u, 0u, 0u}}));
    // One draw may be zero by chance; two in a row would point to a stuck generator.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt(), 0u);
}

TEST_F(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int v = Random::Range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[static_cast<std::size_t>(v)];
    }
    for (int c : counts) {
        // 60000 draws over six values average 10000 each; the band of 600 either way is more than
        // six standard deviations.
        EXPECT_GT(c, 9400);
        EXPECT_LT(c, 10600);
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-3, -1);
        ASSERT_TRUE(v == -3 || v == -2) << v;
    }
}

TEST_F(RandomTest, IntRangeDegenerateAndExtremeSpans) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range returns its minimum rather than failing.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(7, 8), 7);
    for (int i = 0; i < 100; ++i) {
        // The span here is 2^32 - 1, which does not fit in an int, so it has to be worked out in a
        // wider or unsigned type.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST_F(RandomTest, ScriptedIntMapping) {
    struct Case {
        float u;
        int min, max, expected;
    };
    // The result is min + floor(u * (max - min)), held below max: 0.75 on [1, 5) gives 1 + 3 = 4,
    // and 1.0 on [20, 40) gives 39 instead of 40.
    const Case cases[] = {
        {0.0f, 0, 4, 0},    {0.24f, 0, 4, 0},  {0.25f, 0, 4, 1}, {0.5f, 0, 4, 2},     {0.999f, 0, 4, 3},
        {1.0f, 0, 4, 3},    {0.5f, 20, 40, 30}, {1.0f, 20, 40, 39}, {0.0f, -5, 5, -5}, {0.75f, 1, 5, 4},
        {0.3f, 9, 9, 9},    {1.0f, 9, 3, 9},
    };
    for (const Case& c : cases) {
        Random::PushScripted(c.u);
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected) << c.u << " [" << c.min << "," << c.max << ")";
        EXPECT_EQ(Random::ScriptedCount(), 0);  // one value per call, also for an empty range
    }
}

TEST_F(RandomTest, FloatRangeIsInclusiveAtBothEnds) {
    struct Case {
        float u, min, max, expected;
    };
    // Reversed bounds are allowed for floats: 0 still gives the first argument and 1 the second,
    // so (5, 1) runs downwards. The comparison is exact, so the upper end may not be missed or
    // passed by rounding.
    const Case cases[] = {
        {0.0f, 0.1f, 0.7f, 0.1f}, {1.0f, 0.1f, 0.7f, 0.7f},   {0.5f, -2.0f, 2.0f, 0.0f},
        {1.0f, -3.3f, 9.9f, 9.9f}, {1.0f, 5.0f, 1.0f, 1.0f}, {0.0f, 5.0f, 1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        Random::PushScripted(c.u);
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected) << c.u;
    }
    Random::PushScripted(1.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGeneratorResumes) {
    Random::SetSeed(7);
    const float g1 = Random::Value(), g2 = Random::Value();
    // Seeding again rewinds the generator, so g1 and g2 are what it must give once the queue is
    // empty.
    Random::SetSeed(7);
    Random::PushScripted(0.25f);
    Random::PushScripted(0.75f);
    EXPECT_EQ(Random::ScriptedCount(), 2);
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0.0f, 4.0f), 3.0f);
    EXPECT_EQ(Random::Value(), g1);  // scripted draws left the generator untouched
    EXPECT_EQ(Random::Value(), g2);

    Random::PushScripted(0.5f);
    Random::ClearScripted();
    EXPECT_EQ(Random::ScriptedCount(), 0);

    Random::PushScripted(0.0f);
    Random::PushScripted(1.0f);
    EXPECT_EQ(Random::NextUInt(), 0u);
    // A scripted 0 to 1 is spread over the full 32 bits, so 1.0 gives the largest value and does
    // not wrap to 0.
    EXPECT_EQ(Random::NextUInt(), 0xFFFFFFFFu);
}

TEST_F(RandomTest, ScriptedValuesOutsideTheUnitIntervalAreClamped) {
    CaptureLog();
    Random::PushScripted(1.5f);
    Random::PushScripted(-0.5f);
    // NaN has no nearest end, so it becomes 0; each of the three bad values logs its own message.
    Random::PushScripted(NAN);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 0.0f);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[2].type, engine::LogType::Error);
}

TEST_F(RandomTest, CircleAndSpherePoints) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::OnUnitCircle().Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f + 1e-6f);
        const engine::Quaternion q = Random::Rotation();
        // A rotation must have unit length, and the dot product of a quaternion with itself is its
        // squared length.
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Scripted: angle first (counter-clockwise from +x), then radius.
    Random::PushScripted(0.25f);
    Random::PushScripted(1.0f);
    Random::PushScripted(0.7f);
    EXPECT_EQ(Random::InsideUnitCircle(), Vector2(0.0f, 1.0f));
    // A quarter turn at radius 1 gives (0, 1). The 0.7 is left over, which shows that a point
    // takes exactly two values and is not drawn again until it fits.
    EXPECT_EQ(Random::ScriptedCount(), 1);
    Random::ClearScripted();
    Random::PushScripted(0.5f);
    EXPECT_EQ(Random::OnUnitCircle(), Vector2(-1.0f, 0.0f));
    for (float u : {0.0f, 0.5f, 1.0f}) Random::PushScripted(u);
    EXPECT_EQ(Random::InsideUnitSphere(), Vector3(0.0f, 0.0f, -1.0f));
    // A sphere point uses exactly three values, so none are left. Changing how many a shape takes
    // would shift the later draws of every seeded sequence.
    EXPECT_EQ(Random::ScriptedCount(), 0);
}

}  // namespace
