// Billiards rules without a scene.
#include "game/party/billiards/BilliardsRules.h"

#include <algorithm>
#include <cmath>

namespace QV::Main {

// Turns slider values, pointer positions and scores into shot power, cue turns, line points,
// winners and turns. Each function works from its arguments and the constants alone, so calls need
// no order and share no state. For ShotPower, 0.5 gives 23, 1.2 is capped at 46, and the negated
// test also turns NaN into no shot.
std::optional<float> BilliardsRules::ShotPower(float sliderValue) {
    if (!(sliderValue > kMinShotValue)) return std::nullopt;
    return std::min(sliderValue, 1.0f) * kShotMaxPower;
}

bool BilliardsRules::IsTap(engine::Vector2 down, engine::Vector2 up) {
    return engine::Vector2::Distance(down, up) < kTapPixels;
}

float BilliardsRules::AimSensitivity(float distanceToPivot) {
    // Falls in a straight line with distance: 0.27 at 0, 0.18 at 3, and the floor of 0.01 from
    // about 8.67 outwards.
    return std::clamp((9.0f - distanceToPivot) * 0.03f, 0.01f, 0.5f);
}

float BilliardsRules::DragTurn(engine::Vector2 from, engine::Vector2 to, engine::Vector2 pivot) {
    const engine::Vector2 a{from.x - pivot.x, from.y - pivot.y};
    const engine::Vector2 b{to.x - pivot.x, to.y - pivot.y};
    if (a.Magnitude() < kDragDeadRadius || b.Magnitude() < kDragDeadRadius) return 0.0f;
    // Counter-clockwise is positive; the cue's z angle takes the turn off, so the sign flips.
    const float swept = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    // From (1,0) to (0,1) around the origin sweeps +90, so -90 is returned.
    return -swept * 57.29577951308232f;
}

std::vector<engine::Vector3> BilliardsRules::AimLine(engine::Vector3 pivot, engine::Vector2 hit, bool hitBall,
                                                     engine::Vector3 hitObject) {
    const engine::Vector3 p{hit.x, hit.y, 0.0f};
    if (!hitBall) return {pivot, p};
    const engine::Vector3 c{hitObject.x, hitObject.y, 0.0f};
    return {pivot, p, p + (c - p) * kPathStretch};
}

engine::Vector3 BilliardsRules::HitDirection(engine::Vector3 pivot, engine::Vector3 target) {
    engine::Vector3 d = target - pivot;
    // Flattened before measuring, so depth never shortens the result: an offset of (3,4,7) gives
    // (0.6,0.8,0).
    d.z = 0.0f;
    const float length = d.Magnitude();
    if (length <= 1e-5f) return {};
    return d / length;
}

std::optional<int> BilliardsRules::Winner(int blueScore, int redScore) {
    if (blueScore >= kPointsToWin) return 1;
    if (redScore >= kPointsToWin) return 2;
    return std::nullopt;
}

std::vector<int> BilliardsRules::WinnersByScore(int blueScore, int redScore) {
    if (blueScore > redScore) return {1};
    if (redScore > blueScore) return {2};
    return {1, 2};
}

int BilliardsRules::NextPlayer(int playerId, bool changePlayer) {
    if (!changePlayer) return playerId;
    // Any id other than 1 hands the turn to player 1.
    return playerId == 1 ? 2 : 1;
}

int BilliardsRules::ShownScore(int score) {
    return std::clamp(score, 0, kMaxShownScore);
}

}  // namespace QV::Main
