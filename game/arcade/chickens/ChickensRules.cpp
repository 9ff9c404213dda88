// Chicken round-up rules.
#include "game/arcade/chickens/ChickensRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

using engine::Mathf;
using engine::Vector2;

// Plays the whole match as plain state, with no entities: players run, chickens flee, get picked
// up and are caged for points. Start has to come first; each Step then ticks the clock, moves
// players, moves chickens and settles contacts, leaving what happened in the event list. A chicken
// goes from Running to Caught in PickUp and to InCage in PutInCage, and never back. All chance
// comes from one seeded generator, so the number and order of draws are part of the result.
void ChickensRules::Start(std::uint32_t seed, int seats, const std::array<Driver, kSeats>& drivers) {
    random_.SetSeed(seed);
    seats_ = std::clamp(seats, 0, kSeats);
    events_.clear();
    events_.reserve(64);
    candidates_.reserve(kChickens);
    contacts_.Clear();
    // Seats beyond the match's count are reset too, because Hash runs over the full array.
    for (int seat = 0; seat < kSeats; ++seat) {
        Player p;
        p.body.pos = kSpawnPos[static_cast<size_t>(seat)];
        p.body.facing = kSpawnFacing[static_cast<size_t>(seat)];
        p.driver = drivers[static_cast<size_t>(seat)];
        players_[static_cast<size_t>(seat)] = p;
    }
    chickens_.assign(kChickens, Chicken{});
    for (Chicken& c : chickens_) {
        // Chickens start within 2 units of the yard's middle. The place is drawn before the facing
        // for each one; swapping them would give another yard for the same seed.
        c.pos = random_.InsideUnitCircle() * 2.0f;
        c.facing = FatBoyMotion::FacingOf(random_.OnUnitCircle());
    }
    clock_.Start(static_cast<float>(kMatchSeconds));
    caged_ = 0;
}

// Tells a cage's seat by the quadrant it lies in: (1, -1) gives 0 and (-1, 1) gives 1. A point on
// an axis belongs to nobody and gives -1.
int ChickensRules::CreditedSeat(Vector2 c) {
    if (c.x > 0.0f && c.y < 0.0f) return 0;
    if (c.x < 0.0f && c.y > 0.0f) return 1;
    if (c.x < 0.0f && c.y < 0.0f) return 2;
    if (c.x > 0.0f && c.y > 0.0f) return 3;
    return -1;
}

void ChickensRules::AddScore(int seat, int points) {
    if (seat < 0 || seat >= seats_) return;
    Player& p = players_[static_cast<size_t>(seat)];
    p.score += points;
    // Overwritten at each score, so it holds the time of the last one, rounded to milliseconds:
    // 12.34567 s becomes 12.346. Cagings in the same step get equal times.
    p.caughtTime = std::nearbyint(clock_.Elapsed() * 1000.0f) / 1000.0f;
}

namespace {
// With 5 points each, a last score at 40.2 s beats one at 41.0 s. The seat settles what is left,
// so two different seats never compare as equal and the sorted order is unique.
bool Better(const ChickensRules::Player& a, int seatA, const ChickensRules::Player& b, int seatB) {
    if (a.score != b.score) return a.score > b.score;
    if (a.caughtTime != b.caughtTime) return a.caughtTime < b.caughtTime;
    return seatA < seatB;
}
}  // namespace

int ChickensRules::Winner() const {
    const std::vector<int> order = Standings();
    return order.empty() ? -1 : order.front();
}

std::vector<int> ChickensRules::Standings() const {
    std::vector<int> order;
    for (int seat = 0; seat < seats_; ++seat) order.push_back(seat);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return Better(players_[static_cast<size_t>(a)], a, players_[static_cast<size_t>(b)], b);
    });
    return order;
}

void ChickensRules::PickUp(int seat, int chicken) {
    Player& p = players_[static_cast<size_t>(seat)];
    Chicken& c = chickens_[static_cast<size_t>(chicken)];
    // Refuses a full hand or a chicken that is not running. The player's held and the chicken's
    // carrier are set together here and cleared together in PutInCage.
    if (p.held >= 0 || c.state != ChickenState::Running) return;
    c.state = ChickenState::Caught;
    c.carrier = seat;
    p.held = chicken;
    if (p.driver == Driver::Computer) p.ai = AiState::RunToCage;
    events_.push_back({EventKind::PickedUp, seat, chicken, -1});
}

void ChickensRules::PutInCage(int chicken, int cage) {
    Chicken& c = chickens_[static_cast<size_t>(chicken)];
    if (c.state != ChickenState::Caught || cage < 0 || cage >= kSeats) return;
    const int carrier = c.carrier;
    if (carrier >= 0) {
        Player& p = players_[static_cast<size_t>(carrier)];
        p.held = -1;
        if (p.driver == Driver::Computer) {
            p.ai = AiState::ChaseChicken;
            // Makes StepComputer draw a new chicken instead of looking up the one just caged.
            p.chase = -1;
        }
    }
    const Vector2 centre = kCageCentres[static_cast<size_t>(cage)];
    c.pos = centre + random_.InsideUnitCircle();
    c.state = ChickenState::InCage;
    c.carrier = -1;
    c.cage = cage;
    // Makes StepChickens choose a first target inside the cage.
    c.hasWalkTarget = false;
    c.nowSpeed = 0.0f;
    // The point goes to the cage's seat, whoever carried the chicken.
    const int credited = CreditedSeat(centre);
    // A cage whose seat is not playing still takes the chicken, but no one scores and the event
    // carries -1.
    const bool scores = credited >= 0 && credited < seats_;
    if (scores) AddScore(credited, 1);
    ++caged_;
    events_.push_back({EventKind::Caged, carrier, chicken, scores ? credited : -1});
    // Comes after the Caged event, so a reader sees the last caging before the end.
    if (RunOutOfChik()) events_.push_back({EventKind::AllCaged, -1, -1, -1});
}

Vector2 ChickensRules::FleeDirection(int chicken) {
    const Chicken& c = chickens_[static_cast<size_t>(chicken)];
    Vector2 dri;
    bool found = false;
    for (int seat = 0; seat < seats_; ++seat) {
        const Vector2 off = c.pos - players_[static_cast<size_t>(seat)].body.pos;
        const float d = off.Magnitude();
        if (d > kFleeRadius) continue;
        found = true;
        // Near players weigh more.
        if (d > 1e-4f) dri += off / d / d;
    }
    // With nobody near, the chicken heads for the middle of the yard.
    if (!found) return (Vector2{} - c.pos).Normalized();
    if (NearFence(c.pos)) {
        // A quarter turn to a random side sends it along the fence instead of into it: (1, 0)
        // becomes (0, -1) or (0, 1).
        dri = random_.Value() > 0.5f ? Vector2{dri.y, -dri.x} : Vector2{-dri.y, dri.x};
    }
    return dri.Normalized();
}

bool ChickensRules::NearFence(Vector2 pos) const {
    if (std::fabs(pos.x) > kYardHalfWidth - kFenceReach || std::fabs(pos.y) > kYardHalfHeight - kFenceReach)
        return true;
    // The rims of the cages count as fences too.
    for (Vector2 centre : kCageCentres)
        if (Vector2::Distance(pos, centre) < kCageRadius + kFenceReach) return true;
    return false;
}

void ChickensRules::KeepOutOfCages(Vector2& pos, float radius) const {
    pos.x = std::clamp(pos.x, -kYardHalfWidth + radius, kYardHalfWidth - radius);
    pos.y = std::clamp(pos.y, -kYardHalfHeight + radius, kYardHalfHeight - radius);
    for (Vector2 centre : kCageCentres) {
        const Vector2 off = pos - centre;
        const float d = off.Magnitude();
        const float least = kCageRadius + radius;
        // Pushes the point straight out to the rim: with a least distance of 2, a point 1.5 to the
        // right of the centre moves to 2. At the centre itself there is no direction, so it goes
        // up.
        if (d < least) pos = centre + (d > 1e-4f ? off / d : Vector2{0.0f, 1.0f}) * least;
    }
}

int ChickensRules::RandomUncaged() {
    candidates_.clear();
    // Chickens in someone's hands are candidates too; StepComputer finds such a choice unusable at
    // its next step and draws again.
    for (int i = 0; i < static_cast<int>(chickens_.size()); ++i)
        if (chickens_[static_cast<size_t>(i)].state != ChickenState::InCage) candidates_.push_back(i);
    if (candidates_.empty()) return -1;
    // A single candidate is returned without using up a random number.
    if (candidates_.size() == 1) return candidates_.front();
    return candidates_[static_cast<size_t>(random_.Range(0, static_cast<int>(candidates_.size())))];
}

void ChickensRules::Step(float dt, const std::array<Vector2, kSeats>& sticks) {
    events_.clear();
    if (Over()) return;
    // Read before the tick, so the comparison below can tell that the shown second changed. A long
    // step that passes several seconds still adds one event.
    const int shown = clock_.ShownSeconds();
    // Running out of time does not cut the step short: players and chickens still move, and a
    // caging in this last step counts.
    const bool expired = clock_.Tick(dt);
    StepPlayers(dt, sticks);
    StepChickens(dt);
    Contacts();
    if (RunOutOfChik()) clock_.Stop();
    if (clock_.ShownSeconds() != shown) events_.push_back({EventKind::Second, -1, -1, -1});
    if (expired) events_.push_back({EventKind::TimeUp, -1, -1, -1});
}

void ChickensRules::StepPlayers(float dt, const std::array<Vector2, kSeats>& sticks) {
    for (int seat = 0; seat < seats_; ++seat) {
        Player& p = players_[static_cast<size_t>(seat)];
        // While a knock is running it moves the body alone; neither the stick nor the computer has
        // a say.
        if (p.body.StepKnock(dt)) {
        } else if (p.driver == Driver::Computer) {
            StepComputer(seat, dt);
        } else {
            p.body.MoveLerp(sticks[static_cast<size_t>(seat)], kPersonSpeed, dt);
        }
        // Applies however the body moved, and before the held chicken is placed, so that follows
        // the corrected position.
        KeepOutOfCages(p.body.pos, kBodyRadius);
        if (p.held >= 0) {
            Chicken& c = chickens_[static_cast<size_t>(p.held)];
            c.pos = p.body.pos + p.body.Up() * 0.5f;
            c.facing = p.body.facing - 90.0f;  // along the carrier's right axis
        }
    }
}

void ChickensRules::StepComputer(int seat, float dt) {
    Player& p = players_[static_cast<size_t>(seat)];
    Vector2 target;
    if (p.ai == AiState::RunToCage) {
        // Heads for its own seat's cage, though Contacts puts the chicken into whichever door
        // comes within reach first.
        target = kCagePoses[static_cast<size_t>(seat)];
    } else if (p.chase >= 0 && chickens_[static_cast<size_t>(p.chase)].state == ChickenState::Running) {
        // Read anew at each step, so the computer follows a fleeing chicken.
        target = chickens_[static_cast<size_t>(p.chase)].pos;
    } else {
        // Another took it, or none was chosen: draw again and stand this step.
        if (p.chase < 0 && RunOutOfChik()) {
            p.body.moving = false;
            return;
        }
        // The choice takes effect at the next step.
        p.chase = RandomUncaged();
        p.body.moving = false;
        return;
    }
    const Vector2 off = target - p.body.pos;
    // On the target itself the direction is zero, which avoids normalising a vector with almost no
    // length.
    p.body.MoveLerp(off.Magnitude() < 1e-5f ? Vector2{} : off.Normalized(), kAiSpeed, dt);
}

void ChickensRules::StepChickens(float dt) {
    for (int i = 0; i < static_cast<int>(chickens_.size()); ++i) {
        Chicken& c = chickens_[static_cast<size_t>(i)];
        if (c.state == ChickenState::Running) {
            c.fleeTimer += dt;
            // The small allowance lets a sum of float steps that ends just under the period still
            // count as full.
            if (c.fleeTimer >= kFleeEvery - 1e-4f) {
                // Subtracting instead of zeroing carries the remainder over, so the rhythm does
                // not drift with the step length.
                c.fleeTimer -= kFleeEvery;
                c.dri = FleeDirection(i);
            }
            if (c.dri.SqrMagnitude() > 0.0f) {
                const float want = FatBoyMotion::FacingOf(c.dri);
                c.facing = Mathf::LerpAngle(c.facing, want, dt * 8.0f);
                // Facing roughly the right way, it closes in on full speed, by 6 percent of the
                // gap at a dt of 0.02. While it has to turn by more than 90 degrees it is held at
                // 1.
                if (std::fabs(Mathf::DeltaAngle(c.facing, want)) <= 90.0f)
                    c.nowSpeed += (kChickenSpeed - c.nowSpeed) * Mathf::Clamp01(dt * 3.0f);
                else
                    c.nowSpeed = 1.0f;
            }
            // It moves where it faces, not where it wants to go, so turns become curves. While dri
            // is zero it stays put.
            c.pos += FatBoyMotion::Rotate({0.0f, 1.0f}, c.facing) * (c.dri.Magnitude() * dt * c.nowSpeed);
            KeepOutOfCages(c.pos, kChickenRadius);
        } else if (c.state == ChickenState::InCage) {
            const Vector2 centre = kCageCentres[static_cast<size_t>(c.cage)];
            if (!c.hasWalkTarget || Vector2::Distance(c.pos, c.walkTarget) <= 0.4f) {
                c.walkTarget = centre + random_.OnUnitCircle() * kCageWalk;
                c.hasWalkTarget = true;
                // Not normalised, so a farther target means a faster walk: a length of 1.5 gives
                // 1.2 units a second at 0.8.
                c.dri = c.walkTarget - c.pos;
            }
            const float want = FatBoyMotion::FacingOf(c.dri);
            c.facing = Mathf::LerpAngle(c.facing, want, dt * 4.0f);
            // It turns on the spot until it is within 2 degrees of its way, then walks.
            c.nowSpeed = std::fabs(Mathf::DeltaAngle(c.facing, want)) <= 2.0f ? 0.8f : 0.0f;
            c.pos += FatBoyMotion::Rotate({0.0f, 1.0f}, c.facing) * (c.dri.Magnitude() * dt * c.nowSpeed);
            // A chicken never leaves its cage.
            const Vector2 off = c.pos - centre;
            if (off.Magnitude() > kCageWalk + 0.2f) c.pos = centre + off.Normalized() * (kCageWalk + 0.2f);
        }
    }
}

void ChickensRules::Contacts() {
    std::array<Vector2, kSeats> at{};
    // A copy of the places, so knocks given during the update do not change what is being
    // compared.
    for (int seat = 0; seat < seats_; ++seat) at[static_cast<size_t>(seat)] = players_[static_cast<size_t>(seat)].body.pos;
    contacts_.Update(std::span<const Vector2>(at.data(), static_cast<size_t>(seats_)), 2 * kBodyRadius,
                     [&](int a, int b) {
                         FatBoyMotion& pa = players_[static_cast<size_t>(a)].body;
                         FatBoyMotion& pb = players_[static_cast<size_t>(b)].body;
                         // Saved before the first knock, so the second body is pushed from where
                         // the first stood at contact.
                         const Vector2 from = pa.pos;
                         pa.KnockFrom(pb.pos, 0.4f);
                         pb.KnockFrom(from, 0.4f);
                     });
    // Lower seats go first: when two could take the same chicken, the lower one gets it and the
    // other then finds it caught.
    for (int seat = 0; seat < seats_; ++seat) {
        Player& p = players_[static_cast<size_t>(seat)];
        const Vector2 up = p.body.Up();
        if (p.held < 0) {
            const Vector2 hand = p.body.pos + up * kHandReach;
            for (int i = 0; i < static_cast<int>(chickens_.size()); ++i) {
                const Chicken& c = chickens_[static_cast<size_t>(i)];
                if (c.state != ChickenState::Running) continue;
                const bool touching = Vector2::Distance(c.pos, p.body.pos) < kBodyRadius + kChickenRadius + 0.1f;
                // Touching the body is not enough; the chicken also has to be near the hand in
                // front, so one behind the back is usually left alone.
                if (touching && Vector2::Distance(hand, c.pos) < kPickDistance) {
                    PickUp(seat, i);
                    // Takes the first match by index, not the nearest. Caging it has to wait for
                    // the next step, as the other branch is already passed.
                    break;
                }
            }
        } else {
            const Vector2 front = p.body.pos + up * 0.4f;
            for (int cage = 0; cage < kSeats; ++cage) {
                if (Vector2::Distance(front, kCagePoses[static_cast<size_t>(cage)]) < kDoorReach) {
                    PutInCage(p.held, cage);
                    // PutInCage has emptied the hand, so a second door within reach would be
                    // called with -1.
                    break;
                }
            }
        }
    }
}

std::uint64_t ChickensRules::Hash() const {
    StateHash h;
    // Takes in all seats, playing or not. Facing, speeds and walk targets are left out.
    for (const Player& p : players_) h.Add(p.body.pos).Add(p.score).Add(p.held);
    for (const Chicken& c : chickens_) h.Add(c.pos).Add(c.state);
    // With the generator included, two runs that drew a different number of times differ here even
    // while places and scores still agree.
    return h.Add(clock_.TimeLeft()).Add(caged_).Add(random_).Value();
}

}  // namespace QV::Main
