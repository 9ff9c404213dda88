// Ping-pong without a scene, seen from above: two paddles that follow a finger (or the computer) at their
// per-step shares with a smoothed velocity, one ball whose height is faked by a size factor, strokes, bounces
// on the table, points, the serve rotation (two each from a random first server, carried over a restart)
// and first to three.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class PingPongRules {
public:
    static constexpr int kSeats = 2;
    static constexpr int kPointsToWin = 3;
    static constexpr float kStep = 1.0f / 60.0f;
    // Paddle places (seat 0 blue on the right, seat 1 red on the left) and serve places.
    static constexpr std::array<engine::Vector2, 2> kPaddlePos{engine::Vector2{6.5f, 0.0f}, engine::Vector2{-6.5f, 0.0f}};
    static constexpr std::array<engine::Vector2, 2> kServePos{engine::Vector2{3.5f, 0.0f}, engine::Vector2{-3.5f, 0.0f}};
    // A paddle's fixed push, towards the other end.
    static constexpr std::array<float, 2> kPush{-0.7f, 0.7f};
    static constexpr float kMaxStroke = 57.0f;
    static constexpr float kStrokeShare = 0.3f;
    static constexpr int kDefaultFps = 60;
    static constexpr float kFollowY = 6.0f;
    static constexpr float kFallV = 0.11f;
    static constexpr float kEaseToRest = 0.06f;
    static constexpr float kTop = 1.5f;
    static constexpr float kTurnDown = 1.4f;
    static constexpr float kFar = 0.8f;
    static constexpr float kRest = 1.0f;
    static constexpr float kLandAt = 0.9f;
    // The ball's size when it waits to be served.
    static constexpr float kServeScale = 1.0f;
    static constexpr float kBallRadius = 0.22f;
    static constexpr float kPaddleRadius = 0.6f;
    // The table seen from above: what a landing ball must overlap.
    static constexpr engine::Vector2 kTableHalf{5.2f, 2.9f};
    // Follow rates: the share of the way per step and the velocity smoothing per second.
    static constexpr float kPersonMove1 = 0.8f;
    static constexpr float kPersonMove2 = 2.0f;
    static constexpr float kComputerMove = 0.08f;
    static constexpr float kChaseFactor = 1.6f;
    static constexpr float kSmooth1 = 4.0f;
    static constexpr float kSmooth2 = 10.0f;
    static constexpr float kRestY = 2.5f;

    enum class Driver { Person, Computer };
    enum class Status { None = 0, Up = 1, Down = 2, Up2 = 3 };

    struct Paddle {
        Driver driver = Driver::Person;
        engine::Vector2 pos;
        // The point it follows while moving, and that point one step ago.
        engine::Vector2 target;
        engine::Vector2 lastPos;
        bool isMoving = false;
        bool isTouch = false;
        // The smoothed velocity of the target, per second, added to a stroke.
        engine::Vector2 velocity;
        float curY = 0.0f;
        float moveSpeed = kPersonMove1;
        float moveV = kSmooth1;
        bool yMove = false;
        bool touching = false;
        int score = 0;
        // Serves in the seat's current turn of serving.
        int count = 0;
    };

    struct Ball {
        bool shown = false;
        engine::Vector2 pos;
        engine::Vector2 velocity;
        bool moving = false;
        Status status = Status::None;
        Status status2 = Status::None;
        // The seat that struck it last (-1 before the first stroke), and whose side it is on.
        int hitter = -1;
        int round = 0;
        float sizeScale = kServeScale;
        float speed = kStrokeShare;
        bool touchTable = true;
        bool touchGround = false;
    };

    enum class EventKind { Stroke, Bounce, PointOver, Won };
    struct Event {
        EventKind kind;
        // Stroke: the hitter; PointOver and Won: the seat that takes the point.
        int seat = -1;
        engine::Vector2 point;
    };

    // A new match on the stream; the serve rotation of an earlier match is kept when carry is set.
    void Start(std::uint32_t seed, const std::array<Driver, kSeats>& drivers, bool carryRotation);
    // The stored "MaximumFPS"; a missing, zero or negative value plays as 60.
    void SetFps(int fps) { fps_ = fps > 0 ? fps : kDefaultFps; }
    int Fps() const { return fps_; }
    // Play runs (off in the countdown, a pause and after the end).
    void SetGaming(bool on) { gaming_ = on && !Ended(); }
    bool Gaming() const { return gaming_; }
    // A ball is ready; the computer paddles pick targets only then.
    void SetStart(bool on) { start_ = on && !Ended(); }
    bool IsStart() const { return start_; }

    // A new ball on the next server's place: two serves each, the first server drawn at random.
    void Serve();
    // The ball taken off the table (the point is over, a restart).
    void RemoveBall() { ball_ = Ball{}; }
    // A person's finger in world units; none lifts it and zeroes the stroke velocity.
    void SetTarget(int seat, std::optional<engine::Vector2> world);
    // Both paddles on their places.
    void PaddlesHome();

    void Step(float dt);
    void FixedStep(float dt = kStep);

    // The computer serves a ball that waits on its side.
    bool AiKickOff(int seat) const { return kickOff_ && server_ == seat; }
    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const Paddle& PaddleOf(int seat) const { return paddles_[static_cast<size_t>(seat)]; }
    Paddle& MutablePaddle(int seat) { return paddles_[static_cast<size_t>(seat)]; }
    const Ball& GetBall() const { return ball_; }
    Ball& MutableBall() { return ball_; }
    int Server() const { return server_; }
    int Score(int seat) const { return PaddleOf(seat).score; }
    bool Ended() const { return winner_ >= 0; }
    int Winner() const { return winner_; }
    int Points() const { return points_; }
    int Steps() const { return steps_; }
    static bool OnTable(engine::Vector2 centre, float radius);
    engine::RandomStream& Stream() { return random_; }
    std::uint64_t Hash() const;

private:
    void StepPaddle(int seat, float dt);
    void ThinkComputer(int seat, Paddle& p);
    void StepBall(float dt);
    void Contacts();
    void Stroke(int seat);
    void Land();

    engine::RandomStream random_;
    std::array<Paddle, kSeats> paddles_{};
    Ball ball_;
    std::vector<Event> events_;
    int fps_ = kDefaultFps;
    int server_ = -1;
    bool kickOff_ = false;
    bool gaming_ = false;
    bool start_ = false;
    int winner_ = -1;
    int points_ = 0;
    int steps_ = 0;
    float carry_ = 0.0f;
};

}  // namespace QV::Main
