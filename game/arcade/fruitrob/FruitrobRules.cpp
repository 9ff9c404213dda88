// Fruit grab rules.
#include "game/arcade/fruitrob/FruitrobRules.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/core/match/StateHash.h"
#include "game/core/pieces/BezierCurve_Russian.h"

namespace QV::Main {

namespace {

using engine::Vector2;
using engine::Vector3;

// Flight templates around the origin, crossing the ground from edge to edge; kind 2 is two curves in a row
// and kind 3 (the rock's) a straight line.
constexpr std::array<Vector3, 4> kCurve0{Vector3{-8.0f, -2.5f, 0}, Vector3{-3.0f, 4.5f, 0}, Vector3{3.0f, -4.5f, 0},
                                        Vector3{8.0f, 2.5f, 0}};
constexpr std::array<Vector3, 3> kCurve1{Vector3{-8.0f, -1.0f, 0}, Vector3{0.0f, 6.0f, 0}, Vector3{8.0f, -1.0f, 0}};
// Ends at the origin, where the second curve begins. The last control step here and the first one
// there are both (2, 3.5), so the flight passes the join without a kink.
constexpr std::array<Vector3, 4> kCurve2a{Vector3{-8.0f, 2.0f, 0}, Vector3{-5.0f, -3.5f, 0},
                                         Vector3{-2.0f, -3.5f, 0}, Vector3{0.0f, 0.0f, 0}};
constexpr std::array<Vector3, 4> kCurve2b{Vector3{0.0f, 0.0f, 0}, Vector3{2.0f, 3.5f, 0}, Vector3{5.0f, 3.5f, 0},
                                         Vector3{8.0f, -2.0f, 0}};
// Two points are enough for a straight flight, 17 units long before it is turned and shifted.
constexpr std::array<Vector2, 2> kRockLine{Vector2{-8.5f, 0.0f}, Vector2{8.5f, 0.0f}};

}  // namespace

// Sets up a whole match from the seed. Every random choice comes from this one source, so the
// order of draws is part of the result: moving or adding a draw changes all that follow.
void FruitrobRules::Start(std::uint32_t seed, int seats, const std::array<Driver, kSeats>& drivers) {
    random_.SetSeed(seed);
    seats_ = std::clamp(seats, 0, kSeats);
    items_.clear();
    // Room is set aside up front, so the list seldom has to grow during play. Growth would move
    // the items and break pointers and references to them.
    items_.reserve(160);
    events_.clear();
    events_.reserve(32);
    candidates_.clear();
    candidates_.reserve(160);
    for (int seat = 0; seat < kSeats; ++seat) {
        Player p;
        p.body.pos = kSpawnPos[static_cast<size_t>(seat)];
        p.body.facing = kSpawnFacing[static_cast<size_t>(seat)];
        p.driver = drivers[static_cast<size_t>(seat)];
        // Seats past the count still get a place and a speed, but Winner and Standings pass over
        // them. With two seats, 0 and 1 are present.
        p.present = seat < seats_;
        // The speed list starts at seat 1; seat 0 is a computer only under autoplay and takes the first.
        p.speed = p.driver == Driver::Person ? kPersonSpeed
                                             : kAiSpeeds[static_cast<size_t>(std::clamp(seat - 1, 0, 2))];
        players_[static_cast<size_t>(seat)] = p;
    }
    // The upper bound is exclusive, so this draws 5, 6 or 7; after each rock NextType draws 7, 8
    // or 9.
    rockCounter_ = SkillProp(random_.Range(5, 8));
    clock_.Start(static_cast<float>(kMatchSeconds));
    spawned_ = 0;
    nextSpawn_ = GapBefore(0);
    nextId_ = 1;
    contacts_.Clear();
}

// The gap shrinks as more items have come. Five items come 0.9 apart, the fifth at 4.5 seconds;
// two more at 0.7 reach 5.9, four at 0.5 reach 7.9, and from the twelfth, at 8.2, the gap stays
// 0.3. The highest limit is tested first, as a count of 11 passes the lower ones too.
float FruitrobRules::GapBefore(int spawned) {
    if (spawned >= 11) return 0.3f;
    if (spawned >= 7) return 0.5f;
    if (spawned >= 5) return 0.7f;
    return 0.9f;
}

FruitType FruitrobRules::NextType() {
    FruitType type;
    if (rockCounter_.CanSkill()) {
        type = FruitType::UnFruit1;
        rockCounter_.Reset(random_.Range(7, 10));
    } else {
        type = random_.Range(0, 2) == 0 ? FruitType::Apple : FruitType::WaterMalen;
    }
    // Raised for a rock as well as for a fruit, so the rock itself counts towards the next one.
    ++rockCounter_.CurNum;
    return type;
}

// Lays the template through a random place: each point is turned about the origin first and
// shifted after, so the middle of the flight stays within 2 units of the arena's centre whatever
// the turn.
void FruitrobRules::BuildPath(int kind, Item& item) {
    const Vector2 shift = RandomInDisc(2.0f);
    const float turn = static_cast<float>(random_.Range(0, 361));
    item.pathKind = kind;
    item.pathCount = 0;
    auto put = [&](Vector2 local) {
        if (item.pathCount < kMaxPathPoints) item.path[static_cast<size_t>(item.pathCount++)] = FatBoyMotion::Rotate(local, turn) + shift;
    };
    auto sample = [&](std::span<const Vector3> controls) {
        // Dividing by one less than the count puts the first sample at 0 and the last at 1, so
        // both ends of the curve are on the path.
        for (int i = 0; i < kPathPoints; ++i) {
            const Vector3 p = BezierCurve_Russian::Evaluate(controls, static_cast<float>(i) / (kPathPoints - 1));
            put({p.x, p.y});
        }
    };
    switch (kind) {
        case 0: sample(kCurve0); break;
        case 1: sample(kCurve1); break;
        case 2:
            sample(kCurve2a);
            sample(kCurve2b);
            break;
        default:
            for (Vector2 p : kRockLine) put(p);
            break;
    }
    // Measured over the straight pieces between samples, not the true curve, because StepItems
    // walks those same pieces and must arrive at the end exactly when the time is up.
    item.length = 0.0f;
    for (int i = 1; i < item.pathCount; ++i)
        item.length += Vector2::Distance(item.path[static_cast<size_t>(i - 1)], item.path[static_cast<size_t>(i)]);
    item.pos = item.path[0];
}

FruitrobRules::Item& FruitrobRules::Spawn() {
    Item item;
    item.id = nextId_++;
    // The type comes before the path, as it decides whether a path kind is drawn at all: a rock
    // takes the straight line without a draw.
    item.type = NextType();
    BuildPath(item.IsRock() ? 3 : random_.Range(0, 3), item);
    item.duration = item.IsRock() ? kIronDropTime : kDropTime;
    // Gives the view a direction before the first move; StepItems updates it from then on.
    if (item.pathCount > 1) item.heading = (item.path[1] - item.path[0]).Normalized();
    items_.push_back(item);
    ++spawned_;
    events_.push_back({EventKind::Spawned, -1, item.id});
    return items_.back();
}

// Null for an unknown id. The pointer holds only until the next Spawn, which may move the list, so
// keep the id and look it up again.
FruitrobRules::Item* FruitrobRules::ItemById(int id) {
    for (Item& item : items_)
        if (item.id == id) return &item;
    return nullptr;
}

void FruitrobRules::AddScore(int seat, int points) {
    if (seat < 0 || seat >= seats_) return;
    players_[static_cast<size_t>(seat)].score += points;
}

void FruitrobRules::SubScore(int seat, int s) {
    if (seat < 0 || seat >= seats_) return;
    int& score = players_[static_cast<size_t>(seat)].score;
    // Takes the penalty only from a score above it: with s at 5, a score of 6 becomes 1, while 5
    // or less stays as it is.
    if (s < score) score -= s;
}

int FruitrobRules::Winner() const {
    int winner = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Player& p = players_[static_cast<size_t>(seat)];
        if (!p.present) continue;
        // Strictly greater, so on a tie the lower seat stays ahead. The result is -1 when no seat
        // is present.
        if (winner < 0 || p.score > players_[static_cast<size_t>(winner)].score) winner = seat;
    }
    return winner;
}

std::vector<int> FruitrobRules::Standings() const {
    std::vector<int> order;
    for (int seat = 0; seat < kSeats; ++seat)
        if (players_[static_cast<size_t>(seat)].present) order.push_back(seat);
    // The stable sort leaves equal scores in seat order, so the first entry is the seat Winner
    // returns: scores 7, 3, 7 give 0, 2, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return players_[static_cast<size_t>(a)].score > players_[static_cast<size_t>(b)].score;
    });
    return order;
}

void FruitrobRules::Step(float dt, bool playing, const std::array<Vector2, kSeats>& sticks) {
    // Events live for one step only, so the caller must read them before the next call.
    events_.clear();
    // Runs before the playing test, so items already in the air finish their flight when play has
    // stopped.
    StepItems(dt);
    if (!playing || TimeUp()) return;
    const int shown = clock_.ShownSeconds();
    const bool expired = clock_.Tick(dt);
    nextSpawn_ -= dt;
    // The small margin absorbs rounding from many subtractions of dt. The gap is added to what is
    // left and not set anew, so a late step does not delay later items. Nothing spawns in the step
    // that ends the match.
    while (!expired && nextSpawn_ <= 1e-4f) {
        Spawn();
        nextSpawn_ += GapBefore(spawned_);
    }
    StepPlayers(dt, sticks);
    Bumps();
    // After the players have moved, so catches use this step's places. TimeUp is reported last,
    // which lets a catch in the final step still count.
    Catches();
    if (clock_.ShownSeconds() != shown) events_.push_back({EventKind::Second, -1, -1});
    if (expired) events_.push_back({EventKind::TimeUp, -1, -1});
}

void FruitrobRules::StepItems(float dt) {
    for (Item& item : items_) {
        if (item.status != FruitStatus::Droping) continue;
        item.age += dt;
        const float share = std::clamp(item.age / item.duration, 0.0f, 1.0f);
        // Distance flown at an even pace: half the time on a path of 16 units gives 8, and the
        // loop takes off whole pieces until the rest falls inside one.
        float along = share * item.length;
        Vector2 at = item.path[static_cast<size_t>(std::max(item.pathCount - 1, 0))];
        for (int i = 1; i < item.pathCount; ++i) {
            const Vector2 a = item.path[static_cast<size_t>(i - 1)], b = item.path[static_cast<size_t>(i)];
            const float seg = Vector2::Distance(a, b);
            // The last piece takes whatever is left, so rounding cannot carry the walk past the
            // path.
            if (along <= seg || i == item.pathCount - 1) {
                // Where the two curves of kind 2 meet, the same point is stored twice; that piece
                // has no length and must not be divided by.
                at = seg > 0.0f ? Vector2::Lerp(a, b, along / seg) : b;
                break;
            }
            along -= seg;
        }
        const Vector2 moved = at - item.pos;
        // Below this movement the direction would be noise, so the old heading is kept.
        if (moved.SqrMagnitude() > 1e-8f) item.heading = moved.Normalized();
        item.pos = at;
        if (share >= 1.0f) {
            item.status = FruitStatus::Smashed;
            events_.push_back({EventKind::Landed, -1, item.id});
        }
    }
}

// One thing moves a player per step: a stun comes first, then a knock, then the computer or the
// stick. A stun that runs out in this step frees the player from the next one.
void FruitrobRules::StepPlayers(float dt, const std::array<Vector2, kSeats>& sticks) {
    for (int seat = 0; seat < seats_; ++seat) {
        Player& p = players_[static_cast<size_t>(seat)];
        if (p.stunLeft > 0.0f) {
            p.stunLeft = std::max(0.0f, p.stunLeft - dt);
            p.body.moving = false;
        } else if (p.body.StepKnock(dt)) {
        } else if (p.driver == Driver::Computer) {
            StepComputer(seat, dt);
        } else {
            p.body.MoveLerp(sticks[static_cast<size_t>(seat)], p.speed, dt);
        }
        // Applied after every branch, so a knock cannot carry a player out of the arena either.
        p.body.pos.x = std::clamp(p.body.pos.x, -kArenaHalfWidth, kArenaHalfWidth);
        p.body.pos.y = std::clamp(p.body.pos.y, -kArenaHalfHeight, kArenaHalfHeight);
    }
}

Vector2 FruitrobRules::RandomInDisc(float radius) {
    return random_.InsideUnitCircle() * radius;
}

int FruitrobRules::RandomFruitInFlight() {
    // Computers go for fruit only: a rock is never a target.
    candidates_.clear();
    for (const Item& item : items_)
        if (item.status == FruitStatus::Droping && !item.IsRock()) candidates_.push_back(item.id);
    if (candidates_.empty()) return -1;
    // A lone fruit is returned without a draw, so the random source does not advance here; drawing
    // anyway would change the rest of the match.
    if (candidates_.size() == 1) return candidates_.front();
    return candidates_[static_cast<size_t>(random_.Range(0, static_cast<int>(candidates_.size())))];
}

void FruitrobRules::StepComputer(int seat, float dt) {
    Player& p = players_[static_cast<size_t>(seat)];
    const Item* target = p.targetItem >= 0 ? ItemById(p.targetItem) : nullptr;
    // The target is given up once it is caught or lands, and a new one is drawn. Otherwise the
    // computer stays with its choice, even if another fruit is closer.
    if (target == nullptr || target->status != FruitStatus::Droping) {
        p.targetItem = RandomFruitInFlight();
        target = p.targetItem >= 0 ? ItemById(p.targetItem) : nullptr;
        if (target == nullptr && p.targetPos.SqrMagnitude() < 1e-10f) p.targetPos = RandomInDisc(kCenterR);
    }
    if (target != nullptr) p.targetPos = target->pos;
    if (Vector2::Distance(p.body.pos, p.targetPos) > 0.2f) {
        // The aim eases towards the target instead of jumping, so the computer turns gradually: at
        // a dt of 0.02 it closes 4 percent of the remaining gap in a step.
        p.curTargetPos = Vector2::Lerp(p.curTargetPos, p.targetPos, 2.0f * dt);
        Vector2 dir = (p.curTargetPos - p.body.pos).Normalized();
        // Rocks in reach push the way aside, the nearer the harder.
        Vector2 away;
        for (const Item& item : items_) {
            if (item.status != FruitStatus::Droping || !item.IsRock()) continue;
            const Vector2 off = p.body.pos - item.pos;
            const float d = off.Magnitude();
            // The push is 0 at the edge of the radius, 1 at half of it and nearly 2 close to the
            // rock, against a wanted direction of length 1. The lower limit on d avoids dividing
            // by zero.
            if (d < kRockAvoidRadius && d > 1e-4f) away += off / d * (kRockAvoidRadius - d) / kRockAvoidRadius * 2.0f;
        }
        if (away.SqrMagnitude() > 0.0f) dir = (dir + away).Normalized();
        p.body.MoveLerp(dir, p.speed, dt);
    } else if (target != nullptr) {
        p.body.moving = false;  // waits for the fruit
    } else {
        p.body.moving = false;
        // Arrived with no fruit to chase, so it picks another spot to wander to in the next step.
        p.targetPos = RandomInDisc(kCenterR);
    }
}

void FruitrobRules::Bumps() {
    std::array<Vector2, kSeats> at{};
    for (int seat = 0; seat < seats_; ++seat) at[static_cast<size_t>(seat)] = players_[static_cast<size_t>(seat)].body.pos;
    contacts_.Update(std::span<const Vector2>(at.data(), static_cast<size_t>(seats_)), 2 * kBodyRadius, [&](int a, int b) {
        // A standing player is knocked further than a running one.
        FatBoyMotion& pa = players_[static_cast<size_t>(a)].body;
        FatBoyMotion& pb = players_[static_cast<size_t>(b)].body;
        // Kept before the first knock, so the second player is pushed away from where the first
        // one stood at contact.
        const Vector2 from = pa.pos;
        pa.KnockFrom(pb.pos, pa.moving ? 0.3f : 0.8f);
        pb.KnockFrom(from, pb.moving ? 0.3f : 0.8f);
    });
}

void FruitrobRules::Catches() {
    for (Item& item : items_) {
        if (item.status != FruitStatus::Droping) continue;
        // Seats are tried in order and the break ends the search, so an item goes to one player,
        // the lowest seat when several are in reach. Stun is not tested, so a stunned player can
        // still take an item.
        for (int seat = 0; seat < seats_; ++seat) {
            Player& p = players_[static_cast<size_t>(seat)];
            // Compares squares, which saves a root; an item exactly at the radius is not taken.
            if ((p.body.pos - item.pos).SqrMagnitude() >= kCatchRadius * kCatchRadius) continue;
            if (item.IsRock()) {
                item.status = FruitStatus::Smashed;
                SubScore(seat, kRockPenalty);
                p.stunLeft = kStunTime;  // a second rock restarts the full stun
                p.body.moving = false;
                events_.push_back({EventKind::RockHit, seat, item.id});
            } else {
                item.status = FruitStatus::Cought;
                item.holder = seat;
                ++p.held;
                AddScore(seat, item.AddPoint());
                events_.push_back({EventKind::Caught, seat, item.id});
            }
            break;
        }
    }
}

// Sums up the state so that two runs can be compared. The random source is included, so runs that
// look alike but would draw differently can be told apart. Item places are not, only status and
// holder.
std::uint64_t FruitrobRules::Hash() const {
    StateHash h;
    for (const Player& p : players_) h.Add(p.body.pos).Add(p.score).Add(p.stunLeft);
    h.Add(spawned_).Add(clock_.TimeLeft());
    for (const Item& item : items_) h.Add(item.status).Add(item.holder);
    return h.Add(random_).Value();
}

}  // namespace QV::Main
