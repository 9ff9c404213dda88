// Ice ball rules.
#include "game/racing/iceball/IceBallRules.h"

#include <algorithm>
#include <cmath>

#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

using engine::Vector2;

// Seat 0 guards the right end, seat 1 the left: the side its half lies on.
float Side(int seat) { return seat == 0 ? 1.0f : -1.0f; }

}  // namespace

// Seeding comes first because RandomServe below already draws from the stream, so the same seed
// gives the same opening side. Play stays off until SetPlaying(true), and touch targets, goals and
// chase counters of the last match go with the fresh Mallet.
void IceBallRules::Start(std::uint32_t seed, const std::array<Driver, kSeats>& drivers) {
    random_.SetSeed(seed);
    for (int seat = 0; seat < kSeats; ++seat) {
        Mallet& m = mallets_[static_cast<size_t>(seat)];
        m = Mallet{};
        m.driver = drivers[static_cast<size_t>(seat)];
        m.pos = kHome[static_cast<size_t>(seat)];
    }
    inGoal_ = {};
    events_.clear();
    events_.reserve(16);
    playing_ = false;
    winner_ = -1;
    carry_ = 0.0f;
    steps_ = 0;
    puck_ = Puck{};
    puck_.pos = RandomServe();
}

// Takes one draw from the match's stream: 0.3 serves at (-3, 0), 0.7 at (3, 0). An extra call
// would shift all later draws.
Vector2 IceBallRules::RandomServe() {
    return random_.Value() < 0.5f ? kServe[1] : kServe[0];
}

// A seat other than 0 gets seat 1's bounds. For seat 0 the point (-2, 3) becomes (1, 2.6), so a
// finger past the centre line holds the mallet at the edge of its own half.
Vector2 IceBallRules::ClampToHalf(int seat, Vector2 point) {
    const size_t s = seat == 0 ? 0 : 1;
    return {std::clamp(point.x, kMinBound[s].x, kMaxBound[s].x), std::clamp(point.y, kMinBound[s].y, kMaxBound[s].y)};
}

void IceBallRules::SetTarget(int seat, std::optional<Vector2> world) {
    if (seat < 0 || seat >= kSeats) return;
    Mallet& m = mallets_[static_cast<size_t>(seat)];
    m.target = world ? std::optional<Vector2>(ClampToHalf(seat, *world)) : std::nullopt;
}

// Goals, touch targets, chase counters and pending events survive this, and play is not switched
// on. A random draw is taken only when there is no valid scorer; scorer 0 gets the puck at (3, 0),
// in the right half.
void IceBallRules::ResetPos(std::optional<int> scorer) {
    for (int seat = 0; seat < kSeats; ++seat) {
        Mallet& m = mallets_[static_cast<size_t>(seat)];
        m.velocity = {};
        m.pos = kHome[static_cast<size_t>(seat)];
        m.touching = false;
    }
    puck_.velocity = {};
    puck_.pos = scorer && (*scorer == 0 || *scorer == 1) ? kServe[static_cast<size_t>(*scorer)] : RandomServe();
    puck_.frozen = false;
    // The left-over time belongs to the rally that ended, so the next one starts on a whole step.
    carry_ = 0.0f;
}

// Multiplying by the side makes one test serve both ends: a puck at x = 1.5 gives 1.5 for seat 0
// (deep) and -1.5 for seat 1 (not deep).
bool IceBallRules::BallDeep(int seat) const {
    return puck_.pos.x * Side(seat) > 1.0f;
}

// The result is an offset, not a speed; StepMallet multiplies it by kChaseGain. With seat 0's
// mallet at (5, 0) and the puck at (2, 0), x is (2 + 0.2 - 5) * 0.2 = -0.56, which becomes about
// -19 units a second.
Vector2 IceBallRules::AiSteer(int seat) const {
    if (!playing_ || seat < 0 || seat >= kSeats) return {};
    const float side = Side(seat);
    const Vector2 b = puck_.pos;
    const Vector2 m = mallets_[static_cast<size_t>(seat)].pos;
    // The puck on its half: aim just behind it, so the hit sends it towards the other end.
    if (b.x * side > 0.2f) return (b + Vector2{0.2f * side, 0.0f} - m) * 0.2f;
    // Otherwise back towards its guard line, following the puck up and down.
    const float guardX = kHome[static_cast<size_t>(seat)].x - 1.6f * side;
    // The guard line is at x = 3.4 for seat 0 and -3.4 for seat 1, 1.6 in front of home.
    return {(guardX - m.x) * 0.1f, (b.y - m.y) * 0.1f};
}

void IceBallRules::Step(float dt) {
    // Written as a negated test so that NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f)) return;
    // A long stall counts as a quarter of a second at most, about 15 fixed steps, so one slow
    // frame cannot start a long catch-up loop.
    carry_ += std::min(dt, 0.25f);
    while (carry_ >= kStep) {
        carry_ -= kStep;
        FixedStep();
    }
}

// Mallet speeds are chosen once per step and kept for both substeps of 1/120 second, unless a goal
// in the first one zeroes them. The counter goes up while play is off as well.
void IceBallRules::FixedStep() {
    ++steps_;
    for (int seat = 0; seat < kSeats; ++seat) StepMallet(seat);
    const float h = kStep / static_cast<float>(kSubsteps);
    for (int i = 0; i < kSubsteps; ++i) {
        // The mallets move in substeps too, so a fast one cannot pass through the puck.
        for (Mallet& m : mallets_) {
            m.pos += m.velocity * h;
        }
        // The clamp runs before the puck moves, so contact is tested against where the mallet may
        // really stand. Computer speeds are not limited beforehand and rely on it.
        for (int seat = 0; seat < kSeats; ++seat) {
            const Mallet& m = mallets_[static_cast<size_t>(seat)];
            mallets_[static_cast<size_t>(seat)].pos = ClampToHalf(seat, m.pos);
        }
        StepPuck(h);
        CheckGoals();
    }
}

// Sets only the velocity; FixedStep does the moving. While play is off the computer's counter
// keeps its value and goes on from there.
void IceBallRules::StepMallet(int seat) {
    Mallet& m = mallets_[static_cast<size_t>(seat)];
    if (!playing_) {
        m.velocity = {};
        return;
    }
    if (m.driver == Driver::Computer) {
        const Vector2 v = AiSteer(seat);
        if (BallDeep(seat)) {
            // Chases for 20 steps, then falls back for 11 towards a point one unit in front of home.
            ++m.tempTimer;
            // The counter is raised before this test, so values 1 to 20 chase and 21 to 31 fall
            // back; at 31 it returns to 0. It is not reset when the puck leaves the deep zone.
            if (m.tempTimer <= kChaseSteps) {
                m.velocity = v * kChaseGain;
            } else {
                // This is (4, 0) for seat 0 and (-4, 0) for seat 1.
                const Vector2 guard = kHome[static_cast<size_t>(seat)] - Vector2{Side(seat), 0.0f};
                m.velocity = (guard - m.pos) * kRetreatGain;
            }
            if (m.tempTimer >= kChaseSteps + kRetreatSteps) m.tempTimer = 0;
        } else {
            m.velocity = v * kChaseGain;
        }
        return;
    }
    // Speed grows with the distance to the finger, so the mallet eases in: 0.5 units away gives 14
    // units a second. Without a target it stops at once.
    m.velocity = m.target ? (*m.target - m.pos) * kMalletSpeed : Vector2{};
}

// The cap comes last because a mallet hit can push the speed past it. A puck at 20 units a second
// then moves about 0.17 in a substep, less than its own radius.
void IceBallRules::StepPuck(float h) {
    if (puck_.frozen) return;
    puck_.pos += puck_.velocity * h;
    Walls();
    for (int seat = 0; seat < kSeats; ++seat) MalletContact(seat);
    // A mallet may have pushed it into a wall.
    Walls();
    CapSpeed();
}

// The puck's centre is kept one radius inside the table, so its limits are 5.88 in x and 2.88 in
// y. The end wall is open where the centre is within 0.68 of the middle line.
void IceBallRules::Walls() {
    Puck& p = puck_;
    const float r = kPuckRadius;
    const bool inMouth = std::fabs(p.pos.y) <= kMouthHalf - r;
    const bool inPocket = std::fabs(p.pos.x) > kHalfWidth - r;
    bool hit = false;
    Vector2 point;
    if (inPocket && inMouth) {
        // Inside a goal mouth: only its sides and back hold it.
        const float back = std::fabs(kGate[0].x) + kGateSize.x * 0.5f - r;
        // The back limit is 6.75 + 0.5 - 0.32 = 6.93. Bouncing here or passing through the mouth
        // records no Hit event.
        if (std::fabs(p.pos.x) > back) {
            p.pos.x = std::copysign(back, p.pos.x);
            p.velocity.x = -p.velocity.x;
        }
        return;
    }
    if (p.pos.y > kHalfHeight - r) {
        p.pos.y = kHalfHeight - r;
        // Only a puck still heading into the wall is turned round. StepPuck calls this twice, and
        // without the test the second call could send it back outwards.
        if (p.velocity.y > 0.0f) {
            p.velocity.y = -p.velocity.y;
            hit = true;
        }
        point = {p.pos.x, kHalfHeight};
    } else if (p.pos.y < -kHalfHeight + r) {
        p.pos.y = -kHalfHeight + r;
        if (p.velocity.y < 0.0f) {
            p.velocity.y = -p.velocity.y;
            hit = true;
        }
        point = {p.pos.x, -kHalfHeight};
    }
    if (p.pos.x > kHalfWidth - r) {
        p.pos.x = kHalfWidth - r;
        if (p.velocity.x > 0.0f) {
            p.velocity.x = -p.velocity.x;
            hit = true;
        }
        point = {kHalfWidth, p.pos.y};
    } else if (p.pos.x < -kHalfWidth + r) {
        p.pos.x = -kHalfWidth + r;
        if (p.velocity.x < 0.0f) {
            p.velocity.x = -p.velocity.x;
            hit = true;
        }
        point = {-kHalfWidth, p.pos.y};
    }
    // A corner gives one event, not two, and its point is the one on the end wall because that is
    // worked out last.
    if (hit) events_.push_back({EventKind::Hit, -1, point});
}

// Contact begins when the centres are closer than 0.82. The flag clears only once they are apart
// again, so a mallet that keeps pushing into the puck gets one speed gain and one event.
void IceBallRules::MalletContact(int seat) {
    Mallet& m = mallets_[static_cast<size_t>(seat)];
    Puck& p = puck_;
    Vector2 d = p.pos - m.pos;
    const float reach = kPuckRadius + kMalletRadius;
    const float dist = d.Magnitude();
    if (dist >= reach) {
        m.touching = false;
        return;
    }
    // Dead centre: pushed out towards the other end.
    const Vector2 n = dist > 1e-5f ? d / dist : Vector2{-Side(seat), 0.0f};
    p.pos = m.pos + n * reach;
    // Negative means the two are closing. A puck moving at 5 straight into a resting mallet has vn
    // = -5 and leaves at -5 + 1.9 * 5 = 4.5; if they already separate, the velocity is left alone.
    // The mallet itself is never slowed.
    const float vn = Vector2::Dot(p.velocity - m.velocity, n);
    if (vn < 0.0f) p.velocity -= n * ((1.0f + kRestitution) * vn);
    if (m.touching) return;
    // A new hit: faster by the base speed along its way, and a flat puck gets a nudge up or down.
    m.touching = true;
    // A puck at rest has no direction to speed up along, so it is skipped.
    if (p.velocity.SqrMagnitude() > 1e-8f) p.velocity += p.velocity.Normalized() * kBaseSpeed;
    if (std::fabs(p.velocity.y) < 0.1f && std::fabs(p.velocity.x) > 1.0f) p.velocity.y += random_.Range(-1.0f, 1.0f);
    events_.push_back({EventKind::Hit, seat, m.pos + n * kMalletRadius});
}

// Keeps the direction: a speed of 25 is scaled by 0.8. The divisor cannot be zero, being above the
// maximum here.
void IceBallRules::CapSpeed() {
    const float speed = puck_.velocity.Magnitude();
    if (speed > kMaxSpeed) puck_.velocity = puck_.velocity * (kMaxSpeed / speed);
}

// Clamping the centre into the box gives the box's nearest point. A centre inside has a gap of
// zero and overlaps; a circle that just touches the edge does not.
bool IceBallRules::CircleOverlapsBox(Vector2 centre, float radius, Vector2 boxCentre, Vector2 size) {
    const Vector2 half = size * 0.5f;
    const float nx = std::clamp(centre.x, boxCentre.x - half.x, boxCentre.x + half.x);
    const float ny = std::clamp(centre.y, boxCentre.y - half.y, boxCentre.y + half.y);
    const Vector2 gap = centre - Vector2{nx, ny};
    return gap.SqrMagnitude() < radius * radius;
}

// A goal counts on the step from outside to inside, so a frozen puck lying in the box scores once.
// The box starts at x = 6.25: a puck in the mouth scores beyond 5.93, while one stopped by the end
// wall at 5.88 is still 0.37 away.
void IceBallRules::CheckGoals() {
    for (int goal = 0; goal < kSeats; ++goal) {
        const bool in = CircleOverlapsBox(puck_.pos, kPuckRadius, kGate[static_cast<size_t>(goal)], kGateSize);
        const bool entered = in && !inGoal_[static_cast<size_t>(goal)];
        // Stored before the skip below, so the flag stays true to the puck's place even after the
        // match has ended.
        inGoal_[static_cast<size_t>(goal)] = in;
        if (!entered || Ended()) continue;
        // The puck in a seat's goal is a goal for the other seat; it stops where it is and play freezes.
        const int scorer = 1 - goal;
        puck_.frozen = true;
        puck_.velocity = {};
        playing_ = false;
        for (Mallet& m : mallets_) m.velocity = {};
        Mallet& s = mallets_[static_cast<size_t>(scorer)];
        ++s.goals;
        events_.push_back({EventKind::Goal, scorer, puck_.pos});
        if (s.goals >= kGoalsToWin) {
            // From here Ended() holds, so SetPlaying(true) no longer starts play. Readers of the
            // events get Goal before Won.
            winner_ = scorer;
            events_.push_back({EventKind::Won, scorer, puck_.pos});
        }
    }
}

std::uint64_t IceBallRules::Hash() const {
    StateHash h;
    for (const Mallet& m : mallets_) h.Add(m.pos).Add(m.velocity).Add(m.goals).Add(m.tempTimer);
    h.Add(puck_.pos).Add(puck_.velocity).Add(puck_.frozen).Add(playing_).Add(winner_).Add(steps_);
    return h.Add(random_).Value();
}

}  // namespace QV::Main
