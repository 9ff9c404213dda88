// The billiards rules that need no scene: shot values, the slider gate, tap and drag aiming, the aim line's
// points, who wins and whose turn it is.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

struct BilliardsRules {
    static constexpr float kBallMass = 1.5f;
    static constexpr float kBallDrag = 1.2f;
    static constexpr float kBallStopSpeed = 0.3f;
    static constexpr float kShotMaxPower = 46.0f;
    static constexpr float kAiThingTime = 1.2f;
    static constexpr float kAiShotDelay = 0.5f;  // after the aim
    static constexpr float kAiPullTime = 0.6f;
    static constexpr float kAiOffsetRadius = 0.3f;
    static constexpr float kAiMinPower = 0.5f;
    static constexpr float kMinShotValue = 0.05f;
    static constexpr float kTapPixels = 10.0f;
    static constexpr int kPointsToWin = 5;
    static constexpr int kMaxShownScore = 9;
    static constexpr float kAimRayLength = 20.0f;
    static constexpr float kPathStretch = 2.7f;
    static constexpr float kCuePull = 1.5f;
    static constexpr float kRestCheckDelay = 0.2f;
    static constexpr float kAimTurnTime = 0.2f;
    static constexpr float kStrikeTime = 0.12f;
    static constexpr float kPotTime = 0.2f;

    // The impulse of a slider release, or none at 0.05 and below.
    static std::optional<float> ShotPower(float sliderValue);
    // Under 10 pixels between touch down and release.
    static bool IsTap(engine::Vector2 down, engine::Vector2 up);
    // Fine-aim sensitivity: the nearer the finger to the ball, the faster the cue turns.
    static float AimSensitivity(float distanceToPivot);
    // A finger nearer the pivot than this turns nothing: its angle around the ball jumps.
    static constexpr float kDragDeadRadius = 0.3f;
    // Degrees to take off the cue's z angle for a drag from `from` to `to` (world points) around the pivot:
    // the angle the finger swept around the ball, so the cue turns with the finger like a dial.
    static float DragTurn(engine::Vector2 from, engine::Vector2 to, engine::Vector2 pivot);
    // The aim line: pivot to the second hit P; past a ball tagged "Pao" on to P + (C - P) * 2.7.
    static std::vector<engine::Vector3> AimLine(engine::Vector3 pivot, engine::Vector2 hit, bool hitBall,
                                                engine::Vector3 hitObject);
    // The unit direction from pivot to target; zero when they are 1e-5 apart or less.
    static engine::Vector3 HitDirection(engine::Vector3 pivot, engine::Vector3 target);
    // The player (1 or 2) who has reached five, player 1 checked first; none while both are short.
    static std::optional<int> Winner(int blueScore, int redScore);
    // With no red ball left: the higher score wins; a tie is a shared win of both players.
    static std::vector<int> WinnersByScore(int blueScore, int redScore);
    // Whose turn follows a shot: the other player's unless the shot potted a ball.
    static int NextPlayer(int playerId, bool changePlayer);
    // A score as the form shows it: 0 to 9.
    static int ShownScore(int score);
};

}  // namespace QV::Main
