// Small engine-object utilities of the game layer: a curved flight, rounding to grid cells, emptying a
// constraint.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
class ParentConstraint;
}  // namespace engine

namespace QV::Main {

class ZintraExtension {
public:
    // Moves along a quadratic arc bent by offset perpendicular to the midpoint's position vector (Catmull-Rom
    // through the points at 1/3, 2/3 and 1; scaled game time).
    static engine::Tween DoBezierMove(engine::Transform* transform, engine::Vector3 end, float offset,
                                      float duration);
    // The three path points DoBezierMove flies through.
    static void BezierMovePoints(engine::Vector3 from, engine::Vector3 end, float offset,
                                 engine::Vector3 out[3]);
    // Each of x and y rounded to the nearest whole number, halves to even.
    static engine::Vector2 RoundToInt(engine::Vector2 v);
    static engine::Vector2 RoundToInt(engine::Vector3 v);
    // Removes every source, from the last index down.
    static void RemoveAllSource(engine::ParentConstraint& constraint);
};

}  // namespace QV::Main
