/*
 * Checks that a rectangle built from position and size agrees with its derived edges, and that
 * containment and overlap treat its borders as specified. Each test builds its own values, so no
 * state or order links them.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;

TEST(RectTest, EdgesCentreAndSize) {
    const Rect r{1.0f, 2.0f, 4.0f, 6.0f};
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3.0f, 5.0f));
    EXPECT_EQ(r.size(), Vector2(4.0f, 6.0f));
    EXPECT_EQ(r.position(), Vector2(1.0f, 2.0f));
    // MinMaxRect takes xMin, yMin, xMax, yMax, so 5 and 8 are edges here, while the four-float
    // constructor takes width 4 and height 6.
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), r);
    EXPECT_EQ(Rect(Vector2{1.0f, 2.0f}, Vector2{4.0f, 6.0f}), r);
}

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    const Rect r{0.0f, 0.0f, 2.0f, 2.0f};
    EXPECT_TRUE(r.Contains({0.0f, 0.0f}));
    EXPECT_TRUE(r.Contains({1.0f, 1.999f}));
    // Leaving out the max edges means a point on the line between two adjacent rectangles belongs
    // to just one.
    EXPECT_FALSE(r.Contains({2.0f, 1.0f}));
    EXPECT_FALSE(r.Contains({1.0f, 2.0f}));
    EXPECT_FALSE(r.Contains({-0.001f, 1.0f}));
    // A negative size covers the mirrored area.
    EXPECT_TRUE(Rect(2.0f, 2.0f, -2.0f, -2.0f).Contains({1.0f, 1.0f}));
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    const Rect a{0.0f, 0.0f, 2.0f, 2.0f};
    EXPECT_TRUE(a.Overlaps({1.0f, 1.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(a.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(a.Overlaps({2.0f, 0.0f, 2.0f, 2.0f}));  // touching
    EXPECT_FALSE(a.Overlaps({3.0f, 3.0f, 1.0f, 1.0f}));
}

}  // namespace
