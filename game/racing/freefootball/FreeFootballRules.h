// Two-a-side football without a scene: the seat table, the score with its pending goal, the clock, the
// end by goals or time (a team, or a draw), and the computer player's pure choices (wander, steer, decide).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/match/MatchClock.h"

namespace QV::Main {

enum class FootballAIState : int { Idle = 0, Assist = 1, Loot = 2, Attack = 3, Shoot = 4 };

class FreeFootballRules {
public:
    static constexpr int kSeats = 4;
    static constexpr int kBlue = 0;
    static constexpr int kRed = 1;
    static constexpr int kGoalsToWin = 5;
    static constexpr float kMatchSeconds = 90.0f;
    static constexpr float kMoveForce = 30.0f;
    static constexpr float kKickForce = 400.0f;
    static constexpr float kStealForce = 100.0f;
    static constexpr float kBumpForce = -150.0f;
    static constexpr float kKickCD = 0.2f;
    static constexpr float kLostCD = 0.5f;
    static constexpr float kNewRoundDelay = 2.0f;
    static constexpr float kGameOverDelay = 1.0f;
    static constexpr float kBallResetTime = 1.0f;
    static constexpr float kBallResetScale = 3.0f;
    static constexpr float kGoalDrag = 5.0f;
    static constexpr float kBallDrag = 1.0f;
    static constexpr float kKickSoundGap = 0.2f;
    // The carried ball's roll (one turn a second) runs at this times the carrier's speed.
    static constexpr float kBallRollPace = 0.5f;
    static constexpr float kAIWait = 0.5f;
    static constexpr float kShootRange = 5.0f;
    static constexpr float kShootAngle = 20.0f;
    static constexpr float kTurnRate = 10.0f;
    static constexpr float kSnapAngle = 1.0f;

    // Seat i: team (blue 0 for seats 0 and 3, red 1 for 1 and 2), kick-off place and facing in degrees.
    static constexpr std::array<int, kSeats> kTeam{kBlue, kRed, kRed, kBlue};
    static constexpr std::array<engine::Vector2, kSeats> kKickOff{
        engine::Vector2{4.0f, -1.6f}, engine::Vector2{-4.0f, 1.6f}, engine::Vector2{-4.0f, -1.6f},
        engine::Vector2{4.0f, 1.6f}};
    static constexpr std::array<float, kSeats> kFacing{90.0f, -90.0f, -90.0f, 90.0f};
    // The goal the blue team attacks (left) and the red team's (right).
    static constexpr engine::Vector2 kTopDoor{-6.1977f, 0.1685f};
    static constexpr engine::Vector2 kBottomDoor{6.1977f, 0.1685f};

    static int TeamOf(int seat);
    static bool IsBlue(int seat) { return TeamOf(seat) == kBlue; }
    static engine::Vector2 TargetDoor(int seat) { return IsBlue(seat) ? kTopDoor : kBottomDoor; }
    // The side a goal at x counts for: the ball in the left half scores for blue (side 1), else red (2).
    static int GoalSide(float ballX) { return ballX < 0.0f ? 1 : 2; }

    // The ball's size grows with its speed.
    static float BallScale(float speed) { return 1.0f + 0.05f * speed; }
    // The unit vector from a to b; zero when the two are closer than 1e-5.
    static engine::Vector2 UnitToward(engine::Vector2 from, engine::Vector2 to);
    // The up axis of a facing in degrees (0 faces +y, 90 faces -x).
    static engine::Vector2 UpOf(float degrees);
    // The facing whose up axis points along v.
    static float FacingOf(engine::Vector2 v);
    // The smallest difference of two angles in degrees, 0..180 (359 and 0.5 differ by 1.5).
    static float AngleGap(float a, float b);
    // One smoothing step of a facing toward the target: by dt x 10 of the way, snapped within 1 degree.
    static float TurnToward(float facing, float target, float dt);

    // A new match: 0 - 0, the clock at 90 s (not running), no goal pending, play not allowed.
    void Start();
    // The countdown ended: play allowed, the clock runs.
    void Begin();
    // A goal's outcome.
    enum class Goal { Ignored, NewRound, Won };
    // The ball entered a goal on side (1 blue scores, any other red): ignored while play is not allowed, a
    // goal is pending or the match ended.
    Goal Score(int side);
    // The kick-off after a goal: play allowed again, no goal pending.
    void KickOff();
    void Pause() { canInteract_ = false; }
    // Game time; true once, in the tick that runs the clock out (the match then ends).
    bool Tick(float dt);
    // The match ends once: play stops. False when it had already ended.
    bool End();

    // The winning team, none for a level score.
    std::optional<int> Leader() const;
    int Blue() const { return blue_; }
    int Red() const { return red_; }
    bool HaveInDoor() const { return haveInDoor_; }
    bool CanInteractive() const { return canInteract_; }
    bool Ended() const { return ended_; }
    // A win by goals waits its second before the end form.
    bool WinPending() const { return winPending_; }
    const MatchClock& Clock() const { return clock_; }
    int ShownSeconds() const { return clock_.Running() || clock_.Expired() ? clock_.ShownSeconds() : 90; }
    std::uint64_t Hash() const;

    // What a computer player sees when it decides.
    struct AIView {
        bool holding = false;
        engine::Vector2 position;
        // Its up axis.
        engine::Vector2 facing;
        engine::Vector2 targetDoor;
        bool teammateHolds = false;
        bool goalPending = false;
    };
    static FootballAIState Decide(const AIView& view);
    // A wander target within 3 units each way, kept inside the bounds.
    static engine::Vector2 WanderTarget(engine::Vector2 at, engine::Vector2 min, engine::Vector2 max,
                                        engine::RandomStream& rng);
    // The next idle spell: shorter when a person is the teammate.
    static float IdleTime(bool teammateIsPerson, engine::RandomStream& rng);
    static float IdleCD(engine::RandomStream& rng) { return rng.Range(3.0f, 5.0f); }

private:
    MatchClock clock_;
    int blue_ = 0;
    int red_ = 0;
    bool haveInDoor_ = false;
    bool canInteract_ = false;
    bool winPending_ = false;
    bool ended_ = false;
};

}  // namespace QV::Main
