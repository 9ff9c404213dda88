// Ball-dodge goals rules.
#include "game/arcade/catchball/CatchBallRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

using engine::Mathf;
using engine::Vector2;

namespace {

// Outward normal of each seat's side.
constexpr std::array<Vector2, 4> kOutward{Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, -1}, Vector2{0, 1}};

// Turns a vector about z through a quaternion; the length stays the same, so a turned velocity
// keeps its speed.
Vector2 Rotate(Vector2 v, float degrees) {
    const engine::Vector3 r = engine::Quaternion::Euler(0.0f, 0.0f, degrees) * engine::Vector3{v.x, v.y, 0.0f};
    return {r.x, r.y};
}

}  // namespace

// Seats 0 and 1 slide along y, seats 2 and 3 along x. Seat 1 with along at 1.3 stands at (-2.8,
// 1.3).
Vector2 CatchBallRules::Paddle::Position() const {
    const Vector2 base = kPaddlePos[static_cast<size_t>(seat)];
    return seat <= 1 ? base + Vector2{0.0f, along} : base + Vector2{along, 0.0f};
}

// Converts between a paddle's own right axis and the track's coordinate: for seat 1, a move of +1
// makes along smaller.
float CatchBallRules::AxisSign(int seat) {
    // The paddles are turned by 90, -90, 0 and 180 degrees: their right axis along the track.
    return (seat == 1 || seat == 3) ? -1.0f : 1.0f;
}

// Resets the whole match state, so one object can play match after match. Ranked seats must be the
// lowest ones, since the elimination is told only how many there are.
void CatchBallRules::Start(std::uint32_t seed, Mode mode, const std::array<Driver, kSeats>& drivers,
                           const std::array<bool, kSeats>& ranked) {
    random_.SetSeed(seed);
    mode_ = mode;
    events_.clear();
    events_.reserve(32);
    outOrder_.clear();
    outOrder_.reserve(kSeats);
    peopleAtStart_ = 0;
    int rankedSeats = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        Paddle p;
        p.seat = seat;
        p.driver = drivers[static_cast<size_t>(seat)];
        p.ranked = ranked[static_cast<size_t>(seat)];
        // The same field counts points up from 0 in score mode and lives down from 5 in lives
        // mode.
        p.score = mode == Mode::Score ? 0 : kLives;
        paddles_[static_cast<size_t>(seat)] = p;
        if (p.driver == Driver::Person) ++peopleAtStart_;
        if (p.ranked) ++rankedSeats;
    }
    // The match's seats come first; stand-ins after them are no part of the elimination.
    out_.Start(rankedSeats);
    turrets_ = {};
    balls_ = {};
    walled_ = {};
    begun_ = false;
    winner_ = -1;
    ballCount_ = 0;
    needBallCount_ = 0;
    elapsed_ = 0.0f;
    moreBallsAt_ = kMoreBallsEvery;
    moreBallsLeft_ = kMoreBallsTimes;
    // Ids start at 1 because the manager uses 0 for a record without a ball.
    nextBallId_ = 1;
    noPersonNoticed_ = false;
}

void CatchBallRules::Begin() {
    if (begun_) return;
    begun_ = true;
    needBallCount_ = 1;
    RequestShot(random_.Range(0, kSeats));
}

// A turret that is turning stands for one shot on its way.
int CatchBallRules::PendingShots() const {
    int n = 0;
    for (const Turret& t : turrets_) n += t.idle ? 0 : 1;
    return n;
}

int CatchBallRules::PeopleLeft() const {
    int n = 0;
    for (const Paddle& p : paddles_) n += (p.alive && p.driver == Driver::Person) ? 1 : 0;
    return n;
}

int CatchBallRules::RankedAlive() const {
    int n = 0;
    for (const Paddle& p : paddles_) n += (p.alive && p.ranked) ? 1 : 0;
    return n;
}

// Slots are reused, so a ball is found by id and only while active; null once it is gone.
CatchBallRules::Ball* CatchBallRules::BallById(int id) {
    for (Ball& b : balls_)
        if (b.active && b.id == id) return &b;
    return nullptr;
}

// At angle 0 the barrel points at the middle of the square: turret 0 at (2.7, -2.7) aims along
// about (-0.71, 0.71).
Vector2 CatchBallRules::Aim(int turret) const {
    const Turret& t = turrets_[static_cast<size_t>(turret)];
    const Vector2 toCentre = (Vector2{} - kTurretPos[static_cast<size_t>(turret)]).Normalized();
    return Rotate(toCentre, t.angle);
}

// The direction is kept apart from the movement so that a person's paddle stopped at a track end,
// with move at 0, still leaves that end on the next press. As dir starts at 1, the first press
// gives -1.
void CatchBallRules::ChangeMoveDir(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    Paddle& p = paddles_[static_cast<size_t>(seat)];
    if (!p.alive) return;
    p.dir = -p.dir;
    p.move = p.dir;
}

// The point is not stored: the paddle keeps sliding past it until a new prediction, a reversal or
// the track's end changes its move.
void CatchBallRules::AIPlayerMove(int seat, Vector2 point) {
    for (Paddle& p : paddles_) {
        if (p.driver != Driver::Computer || !p.alive) continue;
        if (p.seat != seat) {
            ChangeMoveDir(p.seat);
            continue;
        }
        // Along the track only, whatever the point's depth.
        const float delta = (AlongY(p.seat) ? point.y : point.x) - p.along;
        // The sign is turned into the paddle's own axis, and StepPaddles turns it back. For seat 1
        // and a point 0.5 further up the track, move is -1 and along still grows. A paddle already
        // level with the point stops.
        p.move = std::fabs(delta) < 1e-5f ? 0.0f : Mathf::Sign(delta) * AxisSign(p.seat);
    }
}

// Writes point only when it finds a seat, so callers must check the result first. From the middle,
// a ball moving along (1, 0) meets seat 0's line at t = 3.1. Walls over goals are not considered,
// so the seat returned may already be out.
int CatchBallRules::Predict(const Ball& ball, Vector2& point) const {
    const Vector2 dir = ball.velocity.Normalized();
    if (dir.SqrMagnitude() == 0.0f) return -1;
    int best = -1;
    float bestT = kPredictLength;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Vector2 n = kOutward[static_cast<size_t>(seat)];
        const float toward = Vector2::Dot(dir, n);
        // Sides the ball moves away from or runs parallel to are skipped, which also keeps the
        // division below from a zero.
        if (toward <= 1e-5f) continue;
        const float t = (kSide - Vector2::Dot(ball.pos, n)) / toward;
        // bestT starts at the reach and shrinks with each hit, so the nearest goal line wins.
        if (t < 0.0f || t > bestT) continue;
        const Vector2 hit = ball.pos + dir * t;
        const float across = seat <= 1 ? hit.y : hit.x;
        if (std::fabs(across) > kGoalHalf) continue;
        best = seat;
        bestT = t;
        point = hit;
    }
    return best;
}

void CatchBallRules::RequestShot(int turret) {
    if (turret < 0 || turret >= kSeats || Ended()) return;
    Turret& t = turrets_[static_cast<size_t>(turret)];
    if (!t.idle) return;
    // Never more balls than asked for, counting those on their way.
    if (ballCount_ + PendingShots() >= needBallCount_) return;
    t.idle = false;
    t.fromAngle = t.angle;
    t.toAngle = static_cast<float>(random_.Range(-2, 3) * 10);
    t.turnTime = random_.Range(0.15f, 0.5f);
    t.turnLeft = t.turnTime;
    events_.push_back({EventKind::TurretTurn, turret, -1});
}

CatchBallRules::Ball& CatchBallRules::Fire(int turret) {
    // A ball that went into a goal holds its slot until it is hidden, although ballCount_ has
    // stopped counting it, so more slots can be taken than the count shows.
    Ball* slot = &balls_[0];
    for (Ball& b : balls_) {
        if (!b.active) {
            slot = &b;
            break;
        }
    }
    const Vector2 aim = Aim(turret);
    *slot = Ball{};
    slot->id = nextBallId_++;
    slot->active = true;
    slot->pos = kTurretPos[static_cast<size_t>(turret)] + aim * kShootReach;
    slot->speed = static_cast<float>(random_.Range(4, 6));
    slot->velocity = aim * slot->speed;
    ++ballCount_;
    events_.push_back({EventKind::Fired, turret, slot->id});
    Vector2 point;
    // The computer paddles react to a shot at once, from the path the new ball is on.
    if (const int seat = Predict(*slot, point); seat >= 0) AIPlayerMove(seat, point);
    return *slot;
}

// Clears the last step's events even when play is not running, so they must be read between two
// steps. Turrets go first and balls last: a ball fired in this step already moves in it, and it
// meets the paddles where they now stand.
void CatchBallRules::Step(float dt) {
    events_.clear();
    if (!begun_ || Ended()) return;
    elapsed_ += dt;
    // The small allowance keeps rounding in the summed time from delaying the rise by a step. Due
    // times are 8 and then 16 seconds, after which moreBallsLeft_ is 0.
    if (moreBallsLeft_ > 0 && elapsed_ >= moreBallsAt_ - 1e-4f) {
        --moreBallsLeft_;
        moreBallsAt_ += kMoreBallsEvery;
        MoreBalls();
    }
    StepTurrets(dt);
    StepPaddles(dt);
    StepBalls(dt);
}

// Asks as many random turrets as balls are wanted, and RequestShot drops the surplus: with one
// ball in flight at 8 seconds, two are asked but only one starts to turn.
void CatchBallRules::MoreBalls() {
    ++needBallCount_;
    const int asks = needBallCount_;
    for (int i = 0; i < asks; ++i) RequestShot(random_.Range(0, kSeats));
}

void CatchBallRules::StepTurrets(float dt) {
    for (int id = 0; id < kSeats; ++id) {
        Turret& t = turrets_[static_cast<size_t>(id)];
        if (t.idle) continue;
        t.turnLeft -= dt;
        // The part of the turn already done: 0.1 of 0.4 seconds left gives 0.75, which is 15
        // degrees on the way from 0 to 20.
        const float share = t.turnTime > 0.0f ? Mathf::Clamp01(1.0f - t.turnLeft / t.turnTime) : 1.0f;
        t.angle = Mathf::Lerp(t.fromAngle, t.toAngle, share);
        if (t.turnLeft <= 0.0f) {
            t.angle = t.toAngle;
            // The turret turns idle before it fires, so the shot stops counting as pending when
            // its ball starts to count.
            t.idle = true;
            Fire(id);
        }
    }
}

void CatchBallRules::StepPaddles(float dt) {
    for (Paddle& p : paddles_) {
        if (!p.alive) continue;
        // AxisSign brings the move from the paddle's own axis back to the track; at 3 units a
        // second the whole track of 2.6 takes about 0.87 seconds.
        p.along += p.move * AxisSign(p.seat) * kPaddleSpeed * dt;
        if (p.along > kTrackEnd || p.along < -kTrackEnd) {
            p.along = std::clamp(p.along, -kTrackEnd, kTrackEnd);
            // A computer paddle always turns back; a person's stops until the next press.
            p.move = p.driver == Driver::Computer ? -p.move : 0.0f;
        }
    }
}

// The normal must be a unit vector pointing away from the surface. A ball already moving away is
// left alone; otherwise one still overlapping in the next step would be turned back in.
void CatchBallRules::Bounce(Ball& ball, Vector2 normal) {
    if (Vector2::Dot(ball.velocity, normal) < 0.0f) ball.velocity = Vector2::Reflect(ball.velocity, normal);
}

void CatchBallRules::AfterObstacle(Ball& ball) {
    // A slowed ball gets its launch speed back.
    if (ball.velocity.Magnitude() < 4.0f) ball.velocity = ball.velocity.Normalized() * ball.speed;
    Vector2 point;
    if (const int seat = Predict(ball, point); seat >= 0) AIPlayerMove(seat, point);
}

// Moves each active ball, then tests it against the sides, the turrets and the living paddles in
// that order. Each contact first pushes the ball clear and then reflects it.
void CatchBallRules::StepBalls(float dt) {
    for (Ball& ball : balls_) {
        if (!ball.active) continue;
        ball.pos += ball.velocity * dt;
        // A ball in a goal flies on without touching anything until its second is up, and only
        // then does the goal count.
        if (ball.goalSeat >= 0) {
            ball.hideLeft -= dt;
            if (ball.hideLeft <= 0.0f) {
                const int seat = ball.goalSeat, touch = ball.lastTouch, id = ball.id;
                GoalScored(seat, touch);
                ball.active = false;
                events_.push_back({EventKind::BallGone, seat, id});
                // Once this goal has decided the match, the remaining balls stay where they are.
                if (Ended()) return;
            }
            continue;
        }
        // The four sides: a goal where it is open, a bounce elsewhere.
        for (int seat = 0; seat < kSeats && ball.goalSeat < 0; ++seat) {
            const Vector2 n = kOutward[static_cast<size_t>(seat)];
            // How far the ball's edge is past the side: at x = 3.0 with radius 0.18 it is 0.08
            // beyond 3.1. Only a ball still moving outwards counts, so one just reflected is not
            // taken twice.
            const float depth = Vector2::Dot(ball.pos, n) + kBallRadius - kSide;
            if (depth <= 0.0f || Vector2::Dot(ball.velocity, n) <= 0.0f) continue;
            const float across = seat <= 1 ? ball.pos.y : ball.pos.x;
            if (!walled_[static_cast<size_t>(seat)] && std::fabs(across) < kGoalHalf) {
                ball.goalSeat = seat;
                ball.hideLeft = kHideAfterGoal;
                // The ball leaves the count on entering, so the request made when the goal is
                // scored finds room for a replacement.
                --ballCount_;
                events_.push_back({EventKind::Goal, seat, ball.id});
            } else {
                ball.pos -= n * depth;
                Bounce(ball, -n);
                events_.push_back({EventKind::ObstacleHit, seat, ball.id});
                AfterObstacle(ball);
            }
        }
        if (ball.goalSeat >= 0) continue;
        for (const Vector2 c : kTurretPos) {
            const Vector2 off = ball.pos - c;
            const float d = off.Magnitude();
            // Contact begins at 0.63 between centres. A ball exactly on the centre has no
            // direction to be pushed in and would divide by zero.
            if (d >= kBallRadius + kTurretRadius || d < 1e-5f) continue;
            const Vector2 n = off / d;
            ball.pos = c + n * (kBallRadius + kTurretRadius);
            Bounce(ball, n);
            // A turret's round body sends the ball off at a slant, so no ball shuttles between two corners.
            ball.velocity = Rotate(ball.velocity, random_.Range(-25.0f, 25.0f));
            events_.push_back({EventKind::WallHit, -1, ball.id});
        }
        for (const Paddle& p : paddles_) {
            if (!p.alive) continue;
            const Vector2 axis = AlongY(p.seat) ? Vector2{0, 1} : Vector2{1, 0};
            const Vector2 side{axis.y, axis.x};
            const Vector2 off = ball.pos - p.Position();
            const float u = Vector2::Dot(off, axis), w = Vector2::Dot(off, side);
            // Clamping gives the paddle's nearest point to the ball. At u = 0.65 and w = 0.2 that
            // point is (0.55, 0.12), the gap is about 0.128, and the ball is pushed out by the
            // missing 0.052.
            const float cu = std::clamp(u, -kPaddleHalfLength, kPaddleHalfLength);
            const float cw = std::clamp(w, -kPaddleHalfThickness, kPaddleHalfThickness);
            const Vector2 gap = axis * (u - cu) + side * (w - cw);
            const float d = gap.Magnitude();
            if (d >= kBallRadius) continue;
            // Inside the paddle: out through the face towards the middle of the square.
            const Vector2 n = d > 1e-5f ? gap / d : -kOutward[static_cast<size_t>(p.seat)];
            ball.pos += n * (kBallRadius - d);
            Bounce(ball, n);
            if (mode_ == Mode::Score) ball.lastTouch = p.ranked ? p.seat : -1;
            events_.push_back({EventKind::PaddleHit, p.seat, ball.id});
            Vector2 point;
            if (const int seat = Predict(ball, point); seat >= 0) AIPlayerMove(seat, point);
        }
    }
}

void CatchBallRules::GoalScored(int seat, int lastTouch) {
    if (Ended() || seat < 0 || seat >= kSeats) return;
    // One of the conceding seat's two turrets refires while fewer balls than asked are in play.
    RequestShot(random_.Range(0, 2) == 0 ? seat : (seat + 1) % kSeats);
    if (mode_ == Mode::Score) {
        // If seat 2 concedes after seat 0's touch, seat 0 gains a point; after its own touch, seat
        // 2 loses one. A lastTouch of -1 is turned away by SetPlayerScore and changes no score.
        if (seat != lastTouch) SetPlayerScore(lastTouch, 1);
        else SetPlayerScore(seat, -1);  // an own goal
    } else {
        SetPlayerScore(seat, -1);
    }
    events_.push_back({EventKind::ScoreChanged, seat, -1});
    CheckGameOver();
}

// The unclamped sum decides whether a seat goes out, and the stored score stays within 0 to 5. The
// alive test matters when two balls are in the goal of a seat on its last life: the second goal
// must not put it out again.
void CatchBallRules::SetPlayerScore(int seat, int change) {
    if (seat < 0 || seat >= kSeats) return;
    Paddle& p = paddles_[static_cast<size_t>(seat)];
    const int raw = p.score + change;
    p.score = std::clamp(raw, 0, std::max(kWinScore, kLives));
    if (raw <= 0 && mode_ == Mode::Lives && p.alive) {
        p.alive = false;
        p.move = 0.0f;
        walled_[static_cast<size_t>(seat)] = true;
        outOrder_.push_back(seat);
        if (p.ranked) out_.Out(seat);
        events_.push_back({EventKind::PaddleOut, seat, -1});
    }
}

// Score mode takes the first ranked seat at 5 points, lives mode whatever the elimination names.
// NoPersonLeft is sent once, only if people took part, and does not end the match: the computers
// play on until there is a winner.
void CatchBallRules::CheckGameOver() {
    if (Ended()) return;
    if (mode_ == Mode::Score) {
        for (const Paddle& p : paddles_) {
            if (p.ranked && p.score >= kWinScore) {
                winner_ = p.seat;
                break;
            }
        }
    } else if (const std::optional<int> last = out_.EndStep()) {
        winner_ = *last;
    } else if (peopleAtStart_ > 0 && PeopleLeft() == 0 && !noPersonNoticed_) {
        noPersonNoticed_ = true;
        events_.push_back({EventKind::NoPersonLeft, -1, -1});
    }
    if (winner_ >= 0) {
        for (Paddle& p : paddles_) p.move = 0.0f;
        events_.push_back({EventKind::Won, winner_, -1});
    }
}

// In score mode the winner leads, and equal scores keep seat order because the sort is stable:
// scores 3, 5, 3, 1 with winner 1 give 1, 0, 2, 3.
std::vector<int> CatchBallRules::Standings() const {
    if (mode_ == Mode::Lives) return out_.FinishingOrder();
    std::vector<int> order;
    for (const Paddle& p : paddles_)
        if (p.ranked) order.push_back(p.seat);
    auto outAt = [&](int seat) {
        const auto it = std::find(outOrder_.begin(), outOrder_.end(), seat);
        return it == outOrder_.end() ? kSeats : static_cast<int>(it - outOrder_.begin());
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // False when both sides are the winner, as the sort needs a strict order.
        if (a == winner_ || b == winner_) return a == winner_ && b != winner_;
        const Paddle& pa = paddles_[static_cast<size_t>(a)];
        const Paddle& pb = paddles_[static_cast<size_t>(b)];
        if (pa.score != pb.score) return pa.score > pb.score;
        return outAt(a) > outAt(b);
    });
    return order;
}

// Adds paddles by seat and balls by slot, so the order is fixed; inactive slots are left out, and
// old positions in them do not alter the value.
std::uint64_t CatchBallRules::Hash() const {
    StateHash h;
    for (const Paddle& p : paddles_) h.Add(p.along).Add(p.score).Add(p.alive);
    for (const Ball& b : balls_)
        if (b.active) h.Add(b.pos);
    h.Add(ballCount_).Add(winner_);
    return h.Value();
}

}  // namespace QV::Main
