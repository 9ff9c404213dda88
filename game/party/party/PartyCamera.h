// The party camera's maths: framing pawns (centre and the z pull-back for their spread), the follow step of
// a walking pawn and the orientation toward a direction. Pure functions, so the rules test without a scene.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace QV::Main {

class PartyCamera {
public:
    static constexpr float BaseCamZ = -8.0f;
    static constexpr float tmpDist2 = 3.0f;
    // Pawns this far sideways from the centre still fit at the base z.
    static constexpr float SideSlack = 6.0f;
    static constexpr float PullBackPerUnit = 1.5f;
    static constexpr float FollowRate = 3.5f;
    static constexpr float GoalFov = 60.0f;
    static constexpr float RaceShowFov = 115.0f;
    static constexpr float CupShowFov = 95.0f;
    // Each of the opening show's two legs (out to the board's centre, back to the start holder).
    static constexpr float ShowLegTime = 1.5f;
    static constexpr engine::Ease ShowEase = engine::Ease::InOutCubic;

    // The average of the positions; (0, 0, 0) for none.
    static engine::Vector3 Centre(const std::vector<engine::Vector3>& positions);
    // The camera z that keeps the positions in view.
    static float GetPlayersCamZPos(const std::vector<engine::Vector3>& positions);
    // (centre x, centre y, the z above).
    static engine::Vector3 GetPlayersCamWCenter(const std::vector<engine::Vector3>& positions);
    // One follow step toward the pawn: x and y by t = clamp(dt * 3.5, 0, 1) of the distance, z at -8.
    static engine::Vector3 FollowStep(engine::Vector3 camera, engine::Vector3 pawn, float dt);
    // The rotation looking along the world forward axis with its up axis along the direction, turned by
    // the offset (degrees) about z.
    static engine::Quaternion GetRotaDir(engine::Vector3 direction, float offset);
};

}  // namespace QV::Main
