// Ping-pong rules.
#include "game/racing/pingpong/PingPongRules.h"

#include <algorithm>
#include <cmath>

#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

using engine::Vector2;

// Simulates a match in fixed steps: paddles move first, then contacts are tested, then the ball
// moves, its size standing in for height and deciding when it lands. Strokes, bounces, points and
// the win are appended to an event list that grows until ClearEvents or Start empties it. gaming_
// lets steps run, start_ lets the computer choose targets and kickOff_ marks a ball still waiting
// to be served. Start comes first, then Serve, and SetStart(true) only after Serve, because Serve
// clears start_.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void PingPongRules::Start(std::uint32_t seed, const std::array<Driver, kSeats>& drivers, bool carryRotation) {
    random_.SetSeed(seed);
    // Saved before the loop resets the paddles, which would wipe them. With server_ kept as well,
    // a seat that had served once before a restart still gets its second serve.
    const std::array<int, kSeats> counts{paddles_[0].count, paddles_[1].count};
    if (!carryRotation) server_ = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        Paddle& p = paddles_[static_cast<size_t>(seat)];
        p = Paddle{};
        p.driver = drivers[static_cast<size_t>(seat)];
        p.count = carryRotation ? counts[static_cast<size_t>(seat)] : 0;
        if (p.driver == Driver::Computer) {
            p.moveSpeed = kComputerMove;
            p.moveV = kSmooth2;
        } else {
            // StepPaddle clamps the rate to 1, so a person on seat 0 covers 80 percent of the
            // remaining way per step and one on seat 1 reaches the target in a single step.
            p.moveSpeed = seat == 0 ? kPersonMove1 : kPersonMove2;
            p.moveV = seat == 0 ? kSmooth1 : kSmooth2;
        }
    }
    PaddlesHome();
    ball_ = Ball{};
    events_.clear();
    events_.reserve(16);
    kickOff_ = false;
    gaming_ = false;
    start_ = false;
    winner_ = -1;
    points_ = 0;
    steps_ = 0;
    carry_ = 0.0f;
}

void PingPongRules::PaddlesHome() {
    for (int seat = 0; seat < kSeats; ++seat) {
        Paddle& p = paddles_[static_cast<size_t>(seat)];
        p.pos = kPaddlePos[static_cast<size_t>(seat)];
        p.target = p.pos;
        p.lastPos = p.pos;
        p.velocity = {};
        p.curY = p.pos.y;
        p.isMoving = false;
        p.isTouch = false;
        p.yMove = false;
        p.touching = false;
    }
}

void PingPongRules::Serve() {
    // Nothing is served once the match is decided.
    if (Ended()) return;
    int server = server_ >= 0 ? server_ : random_.Range(0, kSeats);
    // The count is raised after a serve is placed, so a turn ends when it stands at 2. If seat 0
    // is drawn first, the servers run 0, 0, 1, 1, 0.
    if (server_ >= 0 && paddles_[static_cast<size_t>(server_)].count > 1) {
        paddles_[static_cast<size_t>(server_)].count = 0;
        server = 1 - server_;
    }
    ball_ = Ball{};
    ball_.shown = true;
    ball_.pos = kServePos[static_cast<size_t>(server)];
    ball_.round = server;
    ball_.sizeScale = kServeScale;
    kickOff_ = true;
    ++paddles_[static_cast<size_t>(server)].count;
    server_ = server;
    start_ = false;
    // A paddle already over the serve place then counts as a new contact on the next step.
    for (Paddle& p : paddles_) p.touching = false;
}

void PingPongRules::SetTarget(int seat, std::optional<Vector2> world) {
    if (seat < 0 || seat >= kSeats) return;
    Paddle& p = paddles_[static_cast<size_t>(seat)];
    if (!world) {
        p.isTouch = false;
        p.isMoving = false;
        // Together with the zeroed velocity this leaves nothing of the old drag for a later
        // stroke. The paddle stays where it is, since StepPaddle skips one that is not moving.
        p.lastPos = p.target;
        p.velocity = {};
        return;
    }
    if (!p.isTouch) p.lastPos = *world;  // a new touch starts from zero smoothing
    p.isTouch = true;
    p.isMoving = true;
    p.target = *world;
}

void PingPongRules::Step(float dt) {
    if (!(dt > 0.0f)) return;
    // Capping at a quarter second limits one call to about 15 steps after a stall. The remainder
    // waits: 0.04 s runs two steps and carries about 0.0067 s. Time is also used up while play is
    // off, so a pause is not replayed afterwards.
    carry_ += std::min(dt, 0.25f);
    while (carry_ >= kStep) {
        carry_ -= kStep;
        FixedStep();
    }
}

void PingPongRules::FixedStep(float dt) {
    if (!gaming_) return;
    ++steps_;
    for (int seat = 0; seat < kSeats; ++seat) StepPaddle(seat, dt);
    Contacts();
    StepBall(dt);
}

void PingPongRules::ThinkComputer(int seat, Paddle& p) {
    // Land flips round at the bounce, so this matches the seat that has to return the ball. The
    // chase lasts until the size passes kTurnDown and the status becomes Down, about 16 steps.
    const bool bouncedHere = ball_.status == Status::Up2 && ball_.round == seat;
    if (bouncedHere || AiKickOff(seat)) {
        p.target = ball_.pos;
        p.yMove = true;
    } else {
        // Rests at its end of the table, drifting to a new height once there or after a chase.
        if (std::fabs(p.pos.y - p.target.y) < 0.05f || p.yMove) {
            p.target.y = random_.Range(-kRestY, kRestY);
            p.yMove = false;
        }
        p.target.x = kPaddlePos[static_cast<size_t>(seat)].x;
    }
    p.isMoving = true;
}

void PingPongRules::StepPaddle(int seat, float dt) {
    Paddle& p = paddles_[static_cast<size_t>(seat)];
    float rate = p.moveSpeed;
    if (p.driver == Driver::Computer && start_ && ball_.shown) {
        ThinkComputer(seat, p);
        if (p.yMove) rate *= kChaseFactor;
    }
    if (!p.isMoving) return;
    // A step without time moves nothing and leaves the velocity finite.
    if (!(dt > 0.0f)) return;
    p.curY = p.pos.y;
    // The target's speed is blended in by a share of dt * moveV. With moveV 10, a finger moving
    // 0.1 units per step has speed 6, and the first step adds 1 to a velocity of zero.
    p.velocity += ((p.target - p.lastPos) / dt - p.velocity) * Clamp01(dt * p.moveV);
    p.pos += (p.target - p.pos) * Clamp01(rate);
    p.lastPos = p.target;
}

void PingPongRules::Contacts() {
    if (!ball_.shown) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        Paddle& p = paddles_[static_cast<size_t>(seat)];
        // Centres closer than 0.82 overlap; comparing squares saves the root. Only the step where
        // overlap begins calls Stroke, so a contact that Stroke refuses is spent until the paddle
        // leaves the ball and touches it again.
        const bool overlap = (ball_.pos - p.pos).SqrMagnitude() < (kBallRadius + kPaddleRadius) * (kBallRadius + kPaddleRadius);
        const bool begins = overlap && !p.touching;
        p.touching = overlap;
        if (!begins) continue;
        // Only the ball clears the server's kick-off.
        if (seat == server_) kickOff_ = false;
        Stroke(seat);
    }
}

void PingPongRules::Stroke(int seat) {
    // No second stroke before a bounce, and none once the point is over.
    if (ball_.touchGround || !ball_.touchTable) return;
    ball_.moving = true;
    ball_.status = Status::Up;
    ball_.status2 = Status::Up;
    ball_.speed = kStrokeShare;
    ball_.touchTable = false;
    ball_.hitter = seat;
    const Paddle& p = paddles_[static_cast<size_t>(seat)];
    // At 60 fps the push is 42 units per second, which StepBall scales by 0.3 to 0.21 units per
    // step. If the paddle adds 20 in the same direction, 62 is cut to 57 with the direction kept.
    Vector2 v = Vector2{kPush[static_cast<size_t>(seat)] * static_cast<float>(fps_), 0.0f} + p.velocity;
    const float length = v.Magnitude();
    if (length > kMaxStroke) v = v * (kMaxStroke / length);
    ball_.velocity = v;
    kickOff_ = false;
    events_.push_back({EventKind::Stroke, seat, ball_.pos});
}

void PingPongRules::StepBall(float dt) {
    Ball& b = ball_;
    if (!b.shown || !b.moving || b.hitter < 0) return;
    b.pos += b.velocity * (dt * b.speed);
    // Overwritten on each step, so the stroke's own vertical speed lasts for one move; after that
    // the ball is drawn to the hitter's height.
    b.velocity.y = (paddles_[static_cast<size_t>(b.hitter)].curY - b.pos.y) * kFollowY;
    if (b.status == Status::Up || b.status == Status::Up2) {
        // The size nears kTop by shares without reaching it, which is why the turn comes earlier,
        // at kTurnDown.
        b.sizeScale += (kTop - b.sizeScale) * Clamp01(kFallV);
        if (b.sizeScale > kTurnDown) b.status = Status::Down;
    } else if (b.status == Status::Down) {
        // Beyond the net it drops; a ball with no way left or right drops where it is, so no point stalls.
        const bool beyond = (b.velocity.x > 0.0f && b.pos.x > 0.0f) || (b.velocity.x < 0.0f && b.pos.x < 0.0f) ||
                            std::fabs(b.velocity.x) < 1e-3f;
        // kRest lies above kLandAt and kFar below it, so a ball still heading for the net hovers
        // and cannot land on the hitter's half.
        b.sizeScale += ((beyond ? kFar : kRest) - b.sizeScale) * (beyond ? Clamp01(kFallV) : kEaseToRest);
        if (b.sizeScale < kLandAt) Land();
    }
}

bool PingPongRules::OnTable(Vector2 centre, float radius) {
    // Clamping gives the table point nearest the ball. A centre at x 5.4 is 0.2 past the edge and
    // still touches with radius 0.22; at 5.5 it misses.
    const float nx = std::clamp(centre.x, -kTableHalf.x, kTableHalf.x);
    const float ny = std::clamp(centre.y, -kTableHalf.y, kTableHalf.y);
    return (centre - Vector2{nx, ny}).SqrMagnitude() < radius * radius;
}

void PingPongRules::Land() {
    Ball& b = ball_;
    if (OnTable(b.pos, kBallRadius)) {
        b.touchTable = true;
        b.round = 1 - b.round;
        b.status = Status::Up2;
        b.status2 = Status::Up2;
        b.touchGround = false;
        events_.push_back({EventKind::Bounce, b.hitter, b.pos});
        return;
    }
    // The point is over: the hitter takes it when the ball bounced after the stroke and was not returned,
    // the other seat when the stroke missed the table.
    start_ = false;
    b.touchGround = true;
    b.moving = false;
    const int scorer = b.touchTable ? b.hitter : 1 - b.hitter;
    Paddle& s = paddles_[static_cast<size_t>(scorer)];
    ++s.score;
    ++points_;
    events_.push_back({EventKind::PointOver, scorer, b.pos});
    if (s.score >= kPointsToWin) {
        winner_ = scorer;
        // Stops the remaining steps of the same Step call, and with winner_ set SetGaming cannot
        // turn play on again until Start.
        gaming_ = false;
        events_.push_back({EventKind::Won, scorer, b.pos});
    }
}

std::uint64_t PingPongRules::Hash() const {
    StateHash h;
    for (const Paddle& p : paddles_) h.Add(p.pos).Add(p.velocity).Add(p.score).Add(p.count);
    h.Add(ball_.pos).Add(ball_.velocity).Add(ball_.sizeScale).Add(static_cast<int>(ball_.status));
    h.Add(server_).Add(kickOff_).Add(gaming_).Add(start_).Add(winner_).Add(steps_);
    return h.Add(random_).Value();
}

}  // namespace QV::Main
