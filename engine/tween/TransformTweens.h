// Tween shortcuts for transforms: moves, rotations, scales, paths and position shakes.
// Each one targets the transform: Tweens::Kill(transform) finds it and a destroyed transform kills it
// silently.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // per axis the shortest way to the end angles
    FastBeyond360,  // straight from the current angles to the given ones: a -> a + 360 is a full turn
    WorldAxisAdd,   // turns by the given angles about the world (parent, for local rotations) axes
    LocalAxisAdd,   // turns by the given angles about the object's own axes
};

enum class PathType { Linear, CatmullRom };

// How a path tween orients the object when asked to face along its travel.
enum class PathMode {
    Full3D,          // local +z looks along the travel direction
    Sidescroller2D,  // turns about z only, so local +x points along the travel direction
};

enum class ShakeRandomnessMode {
    Full,      // every segment picks any direction
    Harmonic,  // every segment turns from the reverse of the previous one by at most the randomness angle
};

namespace Tweens {

Tween DoMove(Transform* transform, Vector3 endValue, float duration);
Tween DoMoveX(Transform* transform, float endValue, float duration);
Tween DoMoveY(Transform* transform, float endValue, float duration);
Tween DoLocalMove(Transform* transform, Vector3 endValue, float duration);
Tween DoLocalMoveX(Transform* transform, float endValue, float duration);
Tween DoLocalMoveY(Transform* transform, float endValue, float duration);

// Euler angles in degrees.
Tween DoRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform* transform, Vector3 endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DoRotateQuaternion(Transform* transform, Quaternion endValue, float duration);

// Local scale.
Tween DoScale(Transform* transform, float endValue, float duration);
Tween DoScale(Transform* transform, Vector3 endValue, float duration);
Tween DoScaleX(Transform* transform, float endValue, float duration);

// World position from where the object is when the tween starts through every point, at constant speed.
// resolution: samples per Catmull-Rom segment for the length table. orientToPath turns it along the travel.
Tween DoPath(Transform* transform, std::vector<Vector3> points, float duration,
             PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10,
             bool orientToPath = false);

// Shakes the local position in the xy plane and ends exactly at the position it started from.
// segments = max(2, round(vibrato * duration)); with fadeOut segment i reaches strength * (1 - i / segments);
// snapping rounds the written position to whole units. Directions come from engine::Random::Cosmetic(): shake
// a look, never a transform whose colliders the rules read.
Tween DoShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DoShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

}  // namespace Tweens

}  // namespace engine
