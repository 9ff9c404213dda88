// Mesh bounds and the triangle index checks.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

// Bounds are taken axis by axis, so the minimum (-1, -5, -2) draws on all three vertices and is
// not itself one of them. Emptying the mesh must bring back the zero bounds rather than keep the
// last ones.
TEST(MeshTest, BoundsHoldEveryVertexAndEmptyMeshSitsAtTheOrigin) {
    Mesh mesh("Body");
    EXPECT_EQ(mesh.GetBounds().size(), Vector3());
    mesh.SetVertices({{-1, 0, 2}, {3, 4, -2}, {0, -5, 0}});
    EXPECT_EQ(mesh.GetBounds().min(), Vector3(-1, -5, -2));
    EXPECT_EQ(mesh.GetBounds().max(), Vector3(3, 4, 2));
    mesh.SetVertices({});
    EXPECT_EQ(mesh.GetBounds().center, Vector3());
    EXPECT_EQ(mesh.GetBounds().size(), Vector3());
}

// SetTriangles accepts or refuses a list as a whole. Four vertices allow the indices 0 to 3, and
// an empty list is valid.
TEST(MeshTest, TrianglesMustBeWholeGroupsOfValidIndices) {
    struct Case {
        std::vector<int> triangles;
        bool accepted;
    };
    const Case cases[] = {
        {{0, 1, 2}, true},   {{0, 1, 2, 2, 1, 3}, true},
        {{}, true},          {{0, 1}, false},  // not a multiple of three
        {{0, 1, 4}, false},                    // past the last vertex
        {{0, -1, 2}, false},                   // negative
    };
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        // A known good list goes in first, so a refused call can be seen to leave it untouched.
        ASSERT_TRUE(mesh.SetTriangles({3, 2, 1}));
        EXPECT_EQ(mesh.SetTriangles(c.triangles), c.accepted) << c.triangles.size();
        EXPECT_EQ(mesh.Triangles(), c.accepted ? c.triangles : std::vector<int>({3, 2, 1}));
    }
}

}  // namespace
