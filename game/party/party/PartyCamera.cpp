// Party camera maths.
#include "game/party/party/PartyCamera.h"

#include <algorithm>
#include <cmath>

namespace QV::Main {

engine::Vector3 PartyCamera::Centre(const std::vector<engine::Vector3>& positions) {
    engine::Vector3 sum{};
    if (positions.empty()) return sum;
    for (const auto& p : positions) sum = sum + p;
    return sum / static_cast<float>(positions.size());
}

float PartyCamera::GetPlayersCamZPos(const std::vector<engine::Vector3>& positions) {
    const engine::Vector3 centre = Centre(positions);
    float spread = 0.0f;
    for (const auto& p : positions) {
        // Sideways distance counts only past SideSlack: a pawn 8 units from the centre contributes
        // 2, one 5 units away contributes 0. Vertical distance has no such allowance.
        const float dx = std::clamp(std::fabs(p.x - centre.x) - SideSlack, 0.0f, 100.0f);
        const float dy = std::fabs(p.y - centre.y);
        spread = std::max(spread, std::sqrt(dx * dx + dy * dy));
    }
    // A more negative z is farther from the board. A spread of 5 gives -8 - 1.5 * (5 - 3) = -11,
    // and a spread of up to 3 keeps the base z.
    if (spread > tmpDist2) return BaseCamZ - PullBackPerUnit * (spread - tmpDist2);
    return BaseCamZ;
}

engine::Vector3 PartyCamera::GetPlayersCamWCenter(const std::vector<engine::Vector3>& positions) {
    const engine::Vector3 centre = Centre(positions);
    return {centre.x, centre.y, GetPlayersCamZPos(positions)};
}

engine::Vector3 PartyCamera::FollowStep(engine::Vector3 camera, engine::Vector3 pawn, float dt) {
    // A frame of 0.1 s covers 0.35 of the distance. The clamp keeps a long frame from carrying the
    // camera past the pawn.
    const float t = std::clamp(dt * FollowRate, 0.0f, 1.0f);
    return {camera.x + (pawn.x - camera.x) * t, camera.y + (pawn.y - camera.y) * t, BaseCamZ};
}

engine::Quaternion PartyCamera::GetRotaDir(engine::Vector3 direction, float offset) {
    const engine::Quaternion look =
        engine::Quaternion::LookRotation(engine::Vector3{0.0f, 0.0f, 1.0f}, direction);
    engine::Vector3 euler = look.EulerAngles();
    euler.z += offset;
    return engine::Quaternion::Euler(euler);
}

}  // namespace QV::Main
