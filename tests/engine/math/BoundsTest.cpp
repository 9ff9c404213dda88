/*
 * Checks an axis-aligned box that is built from a centre and a full size but stores half sizes as
 * extents. The tests derive its corners, compare boxes for contact, and then grow one box step by
 * step, so each expectation in the last test builds on the box left by the step before.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::Vector3;

TEST(BoundsTest, ConstructedFromCentreAndFullSize) {
    const Bounds b{{1.0f, 1.0f, 0.0f}, {2.0f, 4.0f, 0.0f}};
    EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(b.size(), Vector3(2.0f, 4.0f, 0.0f));
    EXPECT_EQ(b.min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 3.0f, 0.0f));
}

TEST(BoundsTest, ContainsAndIntersectsAreInclusive) {
    const Bounds b{Vector3::zero(), {2.0f, 2.0f, 2.0f}};
    EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(b.Contains(Vector3::zero()));
    EXPECT_FALSE(b.Contains({1.01f, 0.0f, 0.0f}));
    // This box spans x from 1 to 3 and meets the first at exactly 1. The next one starts at 1.5
    // and misses it.
    EXPECT_TRUE(b.Intersects(Bounds{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds{{2.5f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));
    // Flat boxes (zero depth) still meet.
    EXPECT_TRUE(Bounds(Vector3::zero(), {2.0f, 2.0f, 0.0f}).Intersects(Bounds({1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f})));
}

TEST(BoundsTest, EncapsulateAndSetMinMax) {
    Bounds b{Vector3::zero(), Vector3::zero()};
    b.Encapsulate(Vector3{2.0f, -2.0f, 0.0f});
    EXPECT_EQ(b.min(), Vector3(0.0f, -2.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 0.0f, 0.0f));
    // The added box covers x 4 to 6 and y and z -1 to 1. Joined with the current box, each axis
    // keeps the lower minimum and the higher maximum.
    b.Encapsulate(Bounds{{5.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(b.min(), Vector3(0.0f, -2.0f, -1.0f));
    EXPECT_EQ(b.max(), Vector3(6.0f, 1.0f, 1.0f));
    b.SetMinMax({-1.0f, -1.0f, -1.0f}, {3.0f, 1.0f, 1.0f});
    EXPECT_EQ(b.center, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.extents, Vector3(2.0f, 1.0f, 1.0f));
    // Expand adds to the full size, not to the extents: 4 by 2 by 2 becomes 6 by 4 by 4, one unit
    // more on each side.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(6.0f, 4.0f, 4.0f));
}

}  // namespace
