/*
 * Checks that the four-component vector normalises a length of 1e-5 to zero, clamps t in Lerp and
 * drops w on conversion to Vector3.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using engine::Vector4;

TEST(Vector4Test, BasicsMatchTheSmallerVectors) {
    Vector4 v{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_FLOAT_EQ(Vector4::Dot(v, Vector4::one()), 10.0f);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-5f).Normalized(), Vector4::zero());
    EXPECT_FLOAT_EQ(Vector4(0.0f, 0.0f, 0.0f, 3.0f).Normalized().w, 1.0f);
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), v, 2.0f), v);
    EXPECT_EQ(Vector3(Vector4(Vector3{1.0f, 2.0f, 3.0f}, 9.0f)), Vector3(1.0f, 2.0f, 3.0f));
    v[3] = 0.0f;
    EXPECT_EQ(v.w, 0.0f);
    // A negative index is out of range too and reads as 0.
    EXPECT_EQ(v[-1], 0.0f);
}

}  // namespace
