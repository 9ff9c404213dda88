/*
 * Checks that an outline is split into convex counter-clockwise pieces of 3 to 8 points whose
 * areas add up to that of the outline. Helpers build round and star-shaped outlines and measure
 * the results independently of the code under test. Outlines that enclose no area must give an
 * empty list.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::DecomposeConvex;
using engine::Vector2;

// The shoelace sum is positive for counter-clockwise points and negative for clockwise ones: the
// unit square gives 1 or -1.
float Area(const std::vector<Vector2>& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) twice += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
    return twice * 0.5f;
}

// Each corner must turn left or go straight, so a clockwise polygon fails. The small negative
// limit forgives rounding on nearly straight corners.
bool Convex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

std::vector<Vector2> RegularPolygon(int n, float r) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Every second point lies at radius 0.4, which makes an inward corner, so 6 spikes give 12 points.
std::vector<Vector2> Star(int spikes) {
    std::vector<Vector2> p;
    for (int i = 0; i < spikes * 2; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(spikes);
        const float r = i % 2 ? 0.4f : 1.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        size_t maxPieces;
    };
    // Each cut adds two shared corners, so two pieces of 8 points cover only 14 outline corners.
    // The 16-gon therefore needs three.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"U shape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"16-gon", RegularPolygon(16, 1.0f), 3},
        {"star", Star(6), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = DecomposeConvex(c.outline);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), c.maxPieces);
        float total = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(Convex(piece));
            EXPECT_GT(Area(piece), 0.0f);
            total += Area(piece);
        }
        // The clockwise square has a negative area while its pieces are positive, hence the
        // absolute value.
        EXPECT_NEAR(total, std::fabs(Area(c.outline)), 1e-4f);
    }
}

TEST(ConvexDecompositionTest, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(DecomposeConvex({}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {0, 0}, {0, 0}, {0, 0}}).empty());
}

}  // namespace
