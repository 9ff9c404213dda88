// Ball-dodge goals without a scene: four paddles on their tracks, balls fired by the corner turrets that
// bounce about the square, goals with the 1 s hide, score mode (first to 5) and lives mode (5 lives, the last
// standing), the ball demand rising at 8 s and 16 s, walled goals, and the computer paddles' prediction.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/match/Elimination.h"

namespace QV::Main {

class CatchBallRules {
public:
    static constexpr int kSeats = 4;
    static constexpr int kWinScore = 5;
    static constexpr int kLives = 5;
    static constexpr float kPaddleSpeed = 3.0f;
    static constexpr float kTrackEnd = 1.3f;
    static constexpr float kPaddleHalfLength = 0.55f;
    static constexpr float kPaddleHalfThickness = 0.12f;
    static constexpr float kBallRadius = 0.18f;
    static constexpr float kSide = 3.1f;       // the square's walls
    static constexpr float kGoalHalf = 1.9f;   // half the goal's opening
    static constexpr float kTurretRadius = 0.45f;
    static constexpr float kShootReach = 0.55f;
    static constexpr float kHideAfterGoal = 1.0f;
    static constexpr float kMoreBallsEvery = 8.0f;
    static constexpr int kMoreBallsTimes = 2;
    static constexpr float kPredictLength = 10.0f;
    static constexpr int kMaxBalls = 16;
    static constexpr std::array<engine::Vector2, 4> kTurretPos{
        engine::Vector2{2.7f, -2.7f}, engine::Vector2{-2.7f, 2.7f}, engine::Vector2{-2.7f, -2.7f},
        engine::Vector2{2.7f, 2.7f}};
    static constexpr std::array<engine::Vector2, 4> kPaddlePos{
        engine::Vector2{2.8f, 0.0f}, engine::Vector2{-2.8f, 0.0f}, engine::Vector2{0.0f, -2.8f},
        engine::Vector2{0.0f, 2.8f}};
    static constexpr std::array<float, 4> kRotate{90.0f, -90.0f, 0.0f, 180.0f};

    enum class Mode { Score, Lives };
    enum class Driver { Person, Computer };

    struct Paddle {
        int seat = 0;
        Driver driver = Driver::Computer;
        // In the match: scores, wins and ranks; a stand-in only guards its goal.
        bool ranked = true;
        bool alive = true;
        float along = 0.0f;  // position on the track
        float dir = 1.0f;    // the next press's direction
        float move = 0.0f;   // -1, 0, +1 along the paddle's right axis
        int score = 0;       // points, or lives
        engine::Vector2 Position() const;
    };

    struct Ball {
        int id = 0;
        bool active = false;
        engine::Vector2 pos;
        engine::Vector2 velocity;
        float speed = 4.0f;
        int lastTouch = -1;  // score mode: the seat whose paddle touched it last
        int goalSeat = -1;   // entered that seat's goal
        float hideLeft = 0.0f;
    };

    struct Turret {
        bool idle = true;
        float angle = 0.0f;      // the barrel's turn from its rest, degrees
        float turnLeft = 0.0f;
        float turnTime = 0.0f;
        float fromAngle = 0.0f;
        float toAngle = 0.0f;
    };

    enum class EventKind { Fired, TurretTurn, PaddleHit, WallHit, ObstacleHit, Goal, BallGone, ScoreChanged, PaddleOut, Won,
                           NoPersonLeft };
    struct Event {
        EventKind kind;
        int seat = -1;
        int ball = -1;
    };

    void Start(std::uint32_t seed, Mode mode, const std::array<Driver, kSeats>& drivers,
               const std::array<bool, kSeats>& ranked);
    // Play begins: one ball asked for.
    void Begin();
    // One step while playing; nothing moves before Begin or after the end.
    void Step(float dt);
    // This step's events, and those of calls made since; the reader clears them once handled.
    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    // A person's button: reverses the paddle (the first press starts it).
    void ChangeMoveDir(int seat);
    // A prediction for seat `seat`'s goal line at `point`: that computer paddle slides towards it, every
    // other computer paddle reverses.
    void AIPlayerMove(int seat, engine::Vector2 point);
    // Where a ray from the ball along its travel first meets a goal line; -1 when none within reach.
    int Predict(const Ball& ball, engine::Vector2& point) const;
    // Asks a turret to fire; ignored while it turns, or when the balls asked for are already coming.
    void RequestShot(int turret);
    // A ball fired now from a turret along its barrel (the turret's turn ends).
    Ball& Fire(int turret);
    // A goal's outcome one second after the ball went in.
    void GoalScored(int seat, int lastTouch);
    // Adds to a seat's points or lives, kept within 0 to 5; in lives mode a seat at 0 goes out.
    void SetPlayerScore(int seat, int change);

    Mode GetMode() const { return mode_; }
    bool Begun() const { return begun_; }
    bool Ended() const { return winner_ >= 0; }
    int Winner() const { return winner_; }
    int BallCount() const { return ballCount_; }
    int NeedBallCount() const { return needBallCount_; }
    int PendingShots() const;
    bool GoalWalled(int seat) const { return walled_[static_cast<size_t>(seat)]; }
    int PeopleLeft() const;
    int RankedAlive() const;
    // Seats out in lives mode, first out first (stand-ins too).
    const std::vector<int>& OutOrder() const { return outOrder_; }
    // The match's seats going out in lives mode: the last one standing, the finishing order, the finish button.
    const Elimination& Out() const { return out_; }
    // The ranked seats best first: score (lives) then the later out, then the lower seat.
    std::vector<int> Standings() const;
    const std::array<Paddle, kSeats>& Paddles() const { return paddles_; }
    Paddle& PaddleAt(int seat) { return paddles_[static_cast<size_t>(seat)]; }
    const std::array<Turret, kSeats>& Turrets() const { return turrets_; }
    const std::array<Ball, kMaxBalls>& Balls() const { return balls_; }
    Ball* BallById(int id);
    float Elapsed() const { return elapsed_; }
    engine::RandomStream& Stream() { return random_; }
    // The barrel's aim of a turret, a unit vector.
    engine::Vector2 Aim(int turret) const;
    std::uint64_t Hash() const;

private:
    void StepPaddles(float dt);
    void StepTurrets(float dt);
    void StepBalls(float dt);
    void Bounce(Ball& ball, engine::Vector2 normal);
    void AfterObstacle(Ball& ball);
    void CheckGameOver();
    void MoreBalls();
    static float AxisSign(int seat);
    static bool AlongY(int seat) { return seat <= 1; }

    engine::RandomStream random_;
    Mode mode_ = Mode::Score;
    std::array<Paddle, kSeats> paddles_{};
    std::array<Turret, kSeats> turrets_{};
    std::array<Ball, kMaxBalls> balls_{};
    std::array<bool, kSeats> walled_{};
    std::vector<Event> events_;
    std::vector<int> outOrder_;
    Elimination out_;
    bool begun_ = false;
    int winner_ = -1;
    int ballCount_ = 0;
    int needBallCount_ = 0;
    float elapsed_ = 0.0f;
    float moreBallsAt_ = kMoreBallsEvery;
    int moreBallsLeft_ = kMoreBallsTimes;
    int nextBallId_ = 1;
    bool noPersonNoticed_ = false;
    int peopleAtStart_ = 0;
};

}  // namespace QV::Main
