/*
 * Checks a grid path search from its coordinates up to whole routes. Init lays a grid centred on
 * the world origin, SetWall blocks cells given in world positions, and GetMovePath turns both ends
 * into cells, searches, and returns world points with the target first and the start last. An
 * empty result stands for any refusal: an end off the grid, a target on a wall, or no way through.
 * Init comes first in each test, since the mapping depends on the grid's size.
 */
#include "game/core/pieces/AStar_Russian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using QV::Main::AStar_Russian;

std::vector<Vector3> Points(const std::deque<Vector3>& q) {
    return {q.begin(), q.end()};
}

TEST(AStar_RussianTest, GridAndWorldMapBothWays) {
    AStar_Russian a;
    a.Init(5, 5);
    // An index is (row, column), so world x lands in the second part. On a 5 by 5 grid the row is
    // 2 - y and the column x + 2: (-2, 2) is the top left cell (0, 0).
    EXPECT_EQ(a.VectorToIndex(Vector3(0, 0, 0)), Vector2(2, 2));
    EXPECT_EQ(a.VectorToIndex(Vector3(2, 0, 0)), Vector2(2, 4));
    EXPECT_EQ(a.VectorToIndex(Vector3(-2, 2, 0)), Vector2(0, 0));
    // Halves round to even: 0.5 -> 0, 1.5 -> 2.
    EXPECT_EQ(a.VectorToIndex(Vector3(0.5f, 1.5f, 0)), Vector2(0, 2));
    EXPECT_EQ(a.IndexToVector(Vector2(0, 0)), Vector3(-2, 2, 0));
    EXPECT_EQ(a.IndexToVector(Vector2(4, 4)), Vector3(2, -2, 0));
}

TEST(AStar_RussianTest, OpenGridRunsAlongTheMiddleRowTargetFirst) {
    AStar_Russian a;
    a.Init(5, 5);
    const auto path = Points(a.GetMovePath(Vector3(0, 0, 0), Vector3(2, 0, 0)));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], Vector3(2, 0, 0));
    EXPECT_EQ(path[1], Vector3(1, 0, 0));
    EXPECT_EQ(path[2], Vector3(0, 0, 0));
}

TEST(AStar_RussianTest, EdgeRowsMoveVerticallyToo) {
    AStar_Russian a;
    a.Init(5, 5);
    // From the top row straight down the first column: every step is vertical.
    const auto path = Points(a.GetMovePath(Vector3(-2, 2, 0), Vector3(-2, -2, 0)));
    ASSERT_EQ(path.size(), 5u);
    for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i].x, -2.0f) << i;
    EXPECT_EQ(path.front(), Vector3(-2, -2, 0));
    EXPECT_EQ(path.back(), Vector3(-2, 2, 0));
}

TEST(AStar_RussianTest, DiagonalIsShortest) {
    AStar_Russian a;
    a.Init(5, 5);
    const auto path = Points(a.GetMovePath(Vector3(-2, 2, 0), Vector3(2, -2, 0)));
    ASSERT_EQ(path.size(), 5u);
    // Index 0 is the target (2, -2), and each further point goes one cell left and up. Four
    // diagonal steps give 5 points, where straight steps alone would need 9.
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i], Vector3(2.0f - static_cast<float>(i), -2.0f + static_cast<float>(i), 0)) << i;
    }
}

// Length of a path in grid steps (1 straight, sqrt 2 diagonal).
float Length(const std::vector<Vector3>& p) {
    float sum = 0.0f;
    // Starting at the second point leaves an empty path or a single point with length 0.
    for (size_t i = 1; i < p.size(); ++i) sum += Vector3::Distance(p[i - 1], p[i]);
    return sum;
}

TEST(AStar_RussianTest, WallsAreWalkedAroundOnAShortestPath) {
    AStar_Russian a;
    a.Init(7, 7);
    // A vertical wall in column x = 0 from y = -2 to y = 2 (size 1 x 5).
    a.SetWall(Vector2(0, 0), Vector2(1, 5));
    // Cell takes row and column: on a 7 by 7 grid x = 0 is column 3, and y = 2 to -2 are rows 1 to
    // 5. Row 0 stays open as the way round.
    EXPECT_TRUE(a.Cell(1, 3)->IsWall);
    EXPECT_TRUE(a.Cell(5, 3)->IsWall);
    EXPECT_FALSE(a.Cell(0, 3)->IsWall);
    const auto path = Points(a.GetMovePath(Vector3(-2, 0, 0), Vector3(2, 0, 0)));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), Vector3(2, 0, 0));
    EXPECT_EQ(path.back(), Vector3(-2, 0, 0));
    for (const Vector3& p : path) {
        const Vector2 idx = a.VectorToIndex(p);
        EXPECT_FALSE(a.Cell(static_cast<int>(idx.x), static_cast<int>(idx.y))->IsWall);
    }
    // Round either end of the wall through y = +-3: to (0, 3) is 2 diagonals and 1 straight step, and back.
    EXPECT_NEAR(Length(path), 2.0f + 4.0f * std::sqrt(2.0f), 1e-4f);
}

TEST(AStar_RussianTest, WallSizesCoverOddBlocks) {
    struct Case {
        Vector2 size;
        int cells;
    };
    // A wall reaches half its size, rounded down, to each side of its centre cell. So 1 covers one
    // cell, while 2 and 3 both cover three, which makes a 2 by 2 wall 9 cells.
    for (const Case& c : {Case{{1, 1}, 1}, Case{{2, 2}, 9}, Case{{3, 1}, 3}, Case{{3, 3}, 9}}) {
        AStar_Russian a;
        a.Init(9, 9);
        a.SetWall(Vector2(0, 0), c.size);
        int walls = 0;
        for (int r = 0; r < 9; ++r)
            for (int col = 0; col < 9; ++col) walls += a.Cell(r, col)->IsWall ? 1 : 0;
        EXPECT_EQ(walls, c.cells) << c.size.x << "x" << c.size.y;
    }
}

TEST(AStar_RussianTest, UnreachableTargetIsNoPath) {
    AStar_Russian a;
    a.Init(5, 5);
    // Ring of walls around the corner cell (0, 0).
    a.SetWall(Vector2(-1, 2), Vector2(1, 1));
    // The diagonal neighbour needs a wall too, because the search also steps diagonally.
    a.SetWall(Vector2(-1, 1), Vector2(1, 1));
    a.SetWall(Vector2(-2, 1), Vector2(1, 1));
    EXPECT_TRUE(a.GetMovePath(Vector3(2, -2, 0), Vector3(-2, 2, 0)).empty());
    // A target on a wall is unreachable as well.
    EXPECT_TRUE(a.GetMovePath(Vector3(2, -2, 0), Vector3(-1, 2, 0)).empty());
}

TEST(AStar_RussianTest, PositionsOffTheGridAreRefused) {
    AStar_Russian a;
    a.Init(5, 5);
    // The cells end at 2 on each side, so 3 is the first position outside; the next line tries the
    // same with the start.
    EXPECT_TRUE(a.GetMovePath(Vector3(0, 0, 0), Vector3(3, 0, 0)).empty());
    EXPECT_TRUE(a.GetMovePath(Vector3(0, -3, 0), Vector3(0, 0, 0)).empty());
    EXPECT_EQ(a.Cell(-1, 0), nullptr);
    EXPECT_EQ(a.Cell(0, 5), nullptr);
    // A wall reaching past the edge marks only its inside part.
    a.SetWall(Vector2(-2, 2), Vector2(3, 3));
    int walls = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) walls += a.Cell(r, c)->IsWall ? 1 : 0;
    // The block spans x from -3 to -1 and y from 1 to 3, of which x = -2, -1 and y = 1, 2 are
    // inside: 2 times 2 cells.
    EXPECT_EQ(walls, 4);
}

TEST(AStar_RussianTest, SameCellIsAPathOfOnePointAndSearchesRepeat) {
    AStar_Russian a;
    a.Init(5, 5);
    const auto one = Points(a.GetMovePath(Vector3(1, 1, 0), Vector3(1, 1, 0)));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], Vector3(1, 1, 0));
    const auto first = Points(a.GetMovePath(Vector3(-2, 0, 0), Vector3(2, 0, 0)));
    // The second search uses the same object without a new Init, so costs or marks left by the
    // first must not change its result.
    const auto second = Points(a.GetMovePath(Vector3(-2, 0, 0), Vector3(2, 0, 0)));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 5u);
}

}  // namespace
