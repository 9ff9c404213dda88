// The space shooter's rules without a scene.
#include "game/shooting/spacewar/SpaceWarRules.h"

#include <algorithm>
#include <cmath>

#include "framework/core/QVDebug.h"
#include "framework/core/SoundType.h"
#include "game/core/data/QVSpaceWarLvInfo.h"
#include "game/core/entry/GameEntry.h"

namespace QV::Main {

namespace {

constexpr float kRad = 3.14159265358979f / 180.0f;

// Enemy() uses the EnemyType value as the index, so the rows must keep that enum's order.
const std::array<EnemyData, 3> kEnemies{{
    {380002, 1.15f, 5, 1},
    {3800021, 2.7f, 3, 1},
    {3800022, 0.9f, 12, 1},
}};

const BulletData kShootGun{3800041, 1, 2.0f, 16.0f, 0.32f, static_cast<int>(SoundType::SpaceWar_Shoot), 1.2f, 10.0f,
                           0.0f};
const BulletData kBlaster{380004, 1, 5.0f, 20.0f, 2.0f, static_cast<int>(SoundType::SpaceWar_Blast), 0.5f, 20.0f, 0.0f};
const BulletData kLaserGun{3800042, 100, 2.0f, 0.0f, 1.2f, static_cast<int>(SoundType::SpaceWar_Laser), 1.5f, 12.0f,
                           1.5f};
const BulletData kATField{3800044, 8, 0.1f, 0.0f, 1.0f, static_cast<int>(SoundType::SpaceWar_AT), 2.25f, 0.0f, 0.0f};
const BulletData kEnemyBullet{3800043, 1, 1.0f, 2.5f, 8.0f, 0, 4.3f, 0.0f, 0.0f};

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350 becomes
// -10 and -270 becomes 90.
float Wrap180(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

std::optional<LevelProgess> SpaceWarRules::BuildPlan(const QVSpaceWarLvInfo& row, int rowIndex,
                                                     std::string& error) {
    // The row's own check, again: a row made in code has not been through the loader.
    QVSpaceWarLvInfo copy = row;
    if (!copy.ReadLists(error)) {
        error = "level " + std::to_string(rowIndex + 1) + ": " + error;
        return std::nullopt;
    }
    LevelProgess plan;
    plan.WaitSndLv = static_cast<float>(copy.LevelTime);
    plan.LvEnemySPTime = copy.LvEnemySPTime;
    plan.LvCOOPLaser = copy.LvCOOPLaser;
    for (const auto& [type, count] : copy.Spawns) plan.SpownDatas.push_back({count, static_cast<EnemyType>(type)});
    for (int kind : copy.Weapons) plan.PlayerWPitems.push_back(static_cast<WeponType>(kind));
    return plan;
}

// LvCOOPLaser stays 0, so this level brings no co-op laser; its rounds place three normal enemies
// each.
LevelProgess SpaceWarRules::FallbackPlan() {
    LevelProgess plan;
    plan.WaitSndLv = 30.0f;
    plan.LvEnemySPTime = 3.0f;
    plan.SpownDatas = {{3, EnemyType::Normal}};
    plan.PlayerWPitems = {WeponType::Blaster};
    return plan;
}

// Null rows are skipped without a message, and the index passed on is the row's place in the
// input, so errors name the right row after a skip. The result is never empty.
std::vector<LevelProgess> SpaceWarRules::BuildPlans(std::span<const QVSpaceWarLvInfo* const> rows) {
    std::vector<LevelProgess> plans;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == nullptr) continue;
        std::string error;
        if (std::optional<LevelProgess> plan = BuildPlan(*rows[i], static_cast<int>(i), error)) {
            plans.push_back(std::move(*plan));
        } else {
            QVDebug::Error("SpaceWarLvInfo: " + error + "; the level is left out");
        }
    }
    if (plans.empty()) {
        QVDebug::Error("SpaceWarLvInfo: no usable level; one plain level stands in");
        plans.push_back(FallbackPlan());
    }
    return plans;
}

// With 5 table rows, calls 1 to 5 walk nowWave from 0 to 4, the next 11 raise tmpWave, and from
// the 17th on only tmpWaveAddHP grows. The test reads curLv before it is raised.
void SpaceWarRules::Waves::Advance(int baseLvCount) {
    if (nowWave < baseLvCount - 1) {
        ++nowWave;
    } else if (curLv < kAddEnmNumLvCount) {
        ++tmpWave;
    } else {
        ++tmpWaveAddHP;
    }
    ++curLv;
}

int SpaceWarRules::Waves::Count(const EnemySpownData& entry) const {
    int count = entry.Num;
    // Once extra hit points start, the count drops back to the table's number. With Num 3 and
    // tmpWave 2 a round places 23 normal enemies or 15 shooters; later it places 3 tougher ones.
    if (tmpWaveAddHP <= 0 && tmpWave > 0) count += tmpWave * (entry.EnTypes == EnemyType::CanShoot ? 6 : 10);
    return count;
}

int SpaceWarRules::EdgePicker::Next(engine::RandomStream& random) {
    if (last_ < 0) {
        last_ = random.Range(0, 4);
        return last_;
    }
    // dirs_ stays a permutation of the four edges: the three that were not last move to the front
    // and the last one goes to slot 3. With last 2, {0,1,2,3} becomes {0,1,3,2}.
    std::array<int, 3> others{};
    size_t n = 0;
    for (int d : dirs_)
        if (d != last_ && n < others.size()) others[n++] = d;
    const int pick = others[static_cast<size_t>(random.Range(0, 3))];
    for (size_t i = 0; i < 3; ++i) dirs_[i] = others[i];
    dirs_[3] = last_;
    last_ = pick;
    return pick;
}

engine::Vector3 SpaceWarRules::SpawnPos(int edge, engine::Vector3 camCenter, engine::RandomStream& random) {
    const auto& e = kSpawnEdges[static_cast<size_t>(std::clamp(edge, 0, 3))];
    engine::Vector2 p;
    // Edges 0 and 1 are horizontal, so x is drawn and y is fixed; the other two are vertical. The
    // centre's z is the camera's depth and is left out of the result.
    if (edge <= 1) {
        p = {random.Range(e[0].x, e[1].x), e[0].y};
    } else {
        p = {e[0].x, random.Range(e[0].y, e[1].y)};
    }
    return {p.x + camCenter.x, p.y + camCenter.y, 0.0f};
}

void SpaceWarRules::LevelRun::Begin(const LevelProgess& plan, bool adItems) {
    // Only the address is kept, so the plan must stay alive and in place until the run ends;
    // growing the vector that holds it could move it.
    plan_ = &plan;
    t_ = 0.0f;
    nextRound_ = kFirstRoundWait;
    running_ = true;
    placing_ = false;
    coopPending_ = plan.HasCoopLaser();
    adPending_ = adItems;
    entry_ = 0;
    left_ = 0;
}

SpaceWarRules::LevelRun::Events SpaceWarRules::LevelRun::Step(float dt, const Waves& waves, bool gameRunning) {
    Events e;
    if (!running_ || plan_ == nullptr) return e;
    t_ += dt;
    // Completion is tested before everything else, so the final step reports nothing but complete.
    // A level of 30 s ends at 32 s.
    if (t_ >= plan_->WaitSndLv + kLevelTail) {
        e.complete = true;
        Stop();
        return e;
    }
    if (coopPending_ && t_ >= static_cast<float>(plan_->LvCOOPLaser)) {
        e.coopLaser = true;
        coopPending_ = false;
    }
    if (adPending_ && t_ >= kAdItemsLife) {
        e.adOff = true;
        adPending_ = false;
    }
    const std::vector<EnemySpownData>& entries = plan_->SpownDatas;
    if (!placing_ && t_ >= nextRound_) {
        // A refused round stops the whole run, not just this round; a coopLaser or adOff set
        // earlier in the same step is still returned.
        if (!gameRunning) {
            Stop();
            return e;
        }
        e.round = true;
        placing_ = true;
        entry_ = 0;
        left_ = entries.empty() ? 0 : waves.Count(entries[0]);
    }
    if (!placing_) return e;
    // Entries with a count of zero are passed over here, so they cost no step.
    while (entry_ < entries.size() && left_ <= 0) {
        ++entry_;
        left_ = entry_ < entries.size() ? waves.Count(entries[entry_]) : 0;
    }
    if (entry_ >= entries.size()) {
        placing_ = false;
        // The pause starts in the step that finds the list used up, which is one step after the
        // last enemy was placed.
        nextRound_ = t_ + plan_->LvEnemySPTime;
        return e;
    }
    // The first spawn comes in the same step as round, so the caller has to choose the edge before
    // it places this enemy.
    e.spawn = true;
    e.kind = entries[entry_].EnTypes;
    e.extraHP = waves.ExtraHP();
    --left_;
    return e;
}

const EnemyData& SpaceWarRules::Enemy(EnemyType kind) {
    const int k = static_cast<int>(kind);
    // Values outside the table, such as None, get the normal enemy's row.
    return kEnemies[static_cast<size_t>(ValidEnemy(k) ? k : 0)];
}

const BulletData& SpaceWarRules::Weapon(WeponType kind) {
    switch (kind) {
        case WeponType::ShootGun: return kShootGun;
        case WeponType::LaserGun: return kLaserGun;
        case WeponType::ATField: return kATField;
        case WeponType::EnemyBullet: return kEnemyBullet;
        default: return kBlaster;
    }
}

int SpaceWarRules::PickupKind(WeponType entry, engine::RandomStream& random) {
    if (entry == WeponType::Random) return random.Range(0, 4);
    if (entry == WeponType::NotAT) return random.Range(0, 3);
    const int k = static_cast<int>(entry);
    // None and EnemyBullet are no pickups and become 0, the shotgun.
    return k >= 0 && k <= 3 ? k : 0;
}

int SpaceWarRules::EnemyHP(int baseHP, int ships) {
    if (ships == 1) return baseHP;
    // For base 5, two ships add 3.55, rounded to 4, giving 9; three ships add 7.1, giving 12.
    const float extra = kMultPlayersX * static_cast<float>(ships - 1) * static_cast<float>(baseHP);
    return baseHP + static_cast<int>(std::nearbyint(extra));
}

float SpaceWarRules::DamageTaken(float hp, float d) {
    if (hp <= 0.5f) return d * 0.25f;
    if (hp <= 2.0f) return d * 0.5f;
    return d;
}

float SpaceWarRules::ChangedHP(float hp, float change) {
    return std::clamp(hp + change, 0.0f, kPlayerMaxHP);
}

// At most one shot or shield group comes out per step. A level 3 gun with a 1.2 s cool-down fires
// at 0, 0.1 and 0.2 s and again at 1.5 s. Level 6 shields come as four, then two 0.1 s later, then
// the cool-down alone.
SpaceWarRules::Volley::Shots SpaceWarRules::Volley::Step(float dt, int level, const BulletData& kind, bool shields) {
    Shots shots;
    wait_ -= dt;
    if (wait_ > 1e-6f) return shots;
    // The level is fixed when a volley starts, so an upgrade in the middle of one counts from the
    // next. At least 1 keeps the volley advancing.
    if (next_ == 0) level_ = std::max(level, 1);
    shots.first = next_;
    shots.count = shields ? std::min(4, level_ - next_) : 1;
    next_ += shots.count;
    const float gap = !shields || shots.count == 4 ? kShotGap : 0.0f;
    if (next_ < level_) {
        // Added to what is left of wait_, not assigned, so the time a long step overshot is taken
        // off the next wait.
        wait_ += gap;
    } else {
        wait_ += gap + kind.FireCD;
        next_ = 0;
    }
    return shots;
}

std::array<float, 4> SpaceWarRules::FanAngles(float aim) {
    return {aim - 28.0f, aim - 14.0f, aim, aim + 14.0f};
}

int SpaceWarRules::NearestInRange(engine::Vector3 from, std::span<const engine::Vector3> enemies, float nearLimit,
                                  float farLimit) {
    // A lone enemy is returned whatever its distance; both limits apply only from two enemies on.
    // Callers must check for -1 before indexing.
    if (enemies.size() == 1) return 0;
    int best = -1;
    float bestDist = 100.0f;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const float d = (enemies[i] - from).Magnitude();
        if (d < bestDist && d <= farLimit && d >= nearLimit) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float SpaceWarRules::HeadingOf(engine::Vector2 direction) {
    if (direction.SqrMagnitude() < 1e-10f) return 0.0f;
    // Zero degrees is +y and angles grow counter-clockwise: (-1, 0) gives 90 and (1, 0) gives -90.
    // Up() is the inverse.
    return std::atan2(-direction.x, direction.y) / kRad;
}

engine::Vector2 SpaceWarRules::Up(float degrees) {
    return {-std::sin(degrees * kRad), std::cos(degrees * kRad)};
}

float SpaceWarRules::TurnToward(float degrees, float target, float dt) {
    const float delta = Wrap180(target - degrees);
    const float factor = std::clamp(dt * 10.0f, 0.0f, 1.0f);
    // Snaps once less than one degree would remain, since the smoothing alone would only creep
    // closer. From 170 to -170 with dt 0.05 the short way is 20, so the result is 180.
    if (std::fabs(delta * (1.0f - factor)) < 1.0f) return target;
    return degrees + delta * factor;
}

bool SpaceWarRules::HealDrop::Ask(float killerHP, engine::RandomStream& random) {
    if (killerHP > 3.0f) return false;
    // The random stream is drawn from only once the limit is reached. A failed roll still raises
    // the count, so every later low-health kill rolls again until one drops.
    if (cur_ >= max_ && random.Value() < 0.35f) {
        cur_ = 0;
        return true;
    }
    ++cur_;
    return false;
}

bool SpaceWarRules::CoopGauge::Count(int inCircle, int alive) {
    // A step with a ship outside the circle adds nothing but does not reset the gauge, so the
    // steps need not be consecutive. After firing, nothing counts until Activate().
    if (waiting_ < 0 || alive <= 0 || inCircle != alive) return false;
    if (++waiting_ > kLaserFrames) {
        waiting_ = -10;
        return true;
    }
    return false;
}

engine::Vector3 SpaceWarRules::FreePoint(float radius, std::span<const engine::Vector3> ships,
                                         engine::RandomStream& random, int maxDraws) {
    engine::Vector2 p;
    // The bound keeps the loop from running forever when ships leave no room, and at least one
    // draw is made even for a maxDraws of 0.
    for (int i = 0; i < std::max(maxDraws, 1); ++i) {
        p = random.InsideUnitCircle() * radius;
        bool free = true;
        for (const engine::Vector3& s : ships)
            if ((engine::Vector2{s.x, s.y} - p).SqrMagnitude() < 1.0f) free = false;
        if (free) break;
    }
    return {p.x, p.y, 0.0f};
}

engine::Vector3 SpaceWarRules::CamCenter(std::span<const engine::Vector3> alive, engine::Vector3 previous,
                                         float baseZ) {
    engine::Vector2 c{previous.x, previous.y};
    if (!alive.empty()) {
        c = {0.0f, 0.0f};
        for (const engine::Vector3& p : alive) c = c + engine::Vector2{p.x, p.y};
        c = c * (1.0f / static_cast<float>(alive.size()));
    }
    // Only x and y of the previous centre are used; the depth is worked out anew from baseZ.
    return {c.x, c.y, CamZ(c, alive, baseZ)};
}

float SpaceWarRules::CamZ(engine::Vector2 centre, std::span<const engine::Vector3> alive, float baseZ) {
    float spread = 0.0f;
    for (const engine::Vector3& p : alive) spread = std::max(spread, std::fabs(centre.y - p.y));
    // Only vertical distance counts. A spread of 4.5 is 2 over the threshold and puts the camera
    // at baseZ - 3.2.
    return spread > kCamSpread ? baseZ - kCamPullBack * (spread - kCamSpread) : baseZ;
}

// Two ships start around (0, 0), three around (-0.67, -0.67). Counts above four are treated as
// four, so kStartPoses is not overrun.
engine::Vector3 SpaceWarRules::StartCenter(int ships, float baseZ) {
    if (ships <= 1) return {kStartPoses[0].x, kStartPoses[0].y, baseZ};
    engine::Vector2 c{0.0f, 0.0f};
    const int n = std::min(ships, kMaxSeats);
    for (int s = 0; s < n; ++s) c = c + engine::Vector2{kStartPoses[static_cast<size_t>(s)].x, kStartPoses[static_cast<size_t>(s)].y};
    c = c * (1.0f / static_cast<float>(n));
    return {c.x, c.y, baseZ};
}

namespace {
// Unit length, or zero for a vector too short to have a direction.
engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3{0.0f, 0.0f, 0.0f};
}
}  // namespace

std::vector<engine::Vector3> SpaceWarRules::PickupFlight(engine::Vector3 ship, engine::Vector3 pickup) {
    // With the pickup right at the ship the unit vector is zero, so the control point falls on the
    // ship instead of dividing by zero.
    const engine::Vector3 control = ship + UnitOrZero(pickup - ship) * kFlightReach;
    return GameEntry::Bezier2Path(ship, control, pickup, kFlightPoints);
}

std::vector<engine::Vector3> SpaceWarRules::BurstFlight(engine::Vector3 ship, engine::Vector3 direction) {
    // Start and end are the same point, so a zero direction keeps the whole flight at the ship.
    return GameEntry::Bezier2Path(ship, ship + UnitOrZero(direction) * kFlightReach, ship, kFlightPoints);
}

}  // namespace QV::Main
