// The space shooter without a scene: the level rows checked into plans, the level sequence with its spawn
// rounds and endless growth, the spawn edges, enemy and weapon kinds, hit points by ship count, damage and
// heals, weapon volleys and the shotgun fan, target search, heal-drop counting, the co-op laser's gauge, free
// points for items and the camera's centre and depth.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

class QVSpaceWarLvInfo;

enum class EnemyType : int { None = -1, Normal = 0, Faster = 1, CanShoot = 2 };
enum class WeponType : int {
    None = -1,
    ShootGun = 0,
    Blaster = 1,
    LaserGun = 2,
    ATField = 3,
    Random = 4,
    NotAT = 5,
    EnemyBullet = 10
};

struct EnemySpownData {
    int Num = 0;
    EnemyType EnTypes = EnemyType::Normal;
};

// The plan of one level, from one table row.
struct LevelProgess {
    float WaitSndLv = 0.0f;
    float LvEnemySPTime = 1.0f;
    int LvCOOPLaser = 0;
    std::vector<EnemySpownData> SpownDatas;
    std::vector<WeponType> PlayerWPitems;
    bool HasCoopLaser() const { return LvCOOPLaser > 0; }
};

struct EnemyData {
    int EntityID = 0;
    float MoveSpeed = 0.0f;
    int HP = 0;
    int Dmg = 0;
};

struct BulletData {
    int EntityID = 0;
    int HP = 0;
    float Dmg = 0.0f;
    float MoveSpeed = 0.0f;
    float ActTime = 0.0f;
    // Sound-table id; 0 plays none.
    int Sound = 0;
    float FireCD = 0.0f;
    float FarRang = 0.0f;
    float LessRang = 0.0f;
};

class SpaceWarRules {
public:
    static constexpr int kMaxSeats = 4;
    static constexpr int kMaxPickups = 3;
    static constexpr int kAddEnmNumLvCount = 16;
    static constexpr float kMultPlayersX = 0.71f;
    static constexpr float kPlayerMaxHP = 8.0f;
    static constexpr float kShipSpeed = 3.7f;
    static constexpr float kFirstRoundWait = 5.0f;
    static constexpr float kLevelTail = 2.0f;
    static constexpr float kAdItemsLife = 10.0f;
    static constexpr float kShotGap = 0.1f;
    static constexpr float kHitGuard = 0.1f;
    static constexpr float kEnemyStop = 0.2f;
    static constexpr float kShooterStop = 3.0f;
    static constexpr float kLaserRadius = 2.3f;
    static constexpr int kLaserFrames = 30;
    static constexpr float kLaserDisc = 6.0f;
    static constexpr float kHealGain = 4.0f;
    static constexpr float kCamSpread = 2.5f;
    static constexpr float kCamPullBack = 1.6f;
    static constexpr float kCamGlide = 6.0f;
    static constexpr int kSceneType = 380005;
    static constexpr int kShipType = 380001;
    static constexpr std::array<engine::Vector3, 4> kStartPoses{
        engine::Vector3{2.0f, -2.0f, 0.0f}, engine::Vector3{-2.0f, 2.0f, 0.0f}, engine::Vector3{-2.0f, -2.0f, 0.0f},
        engine::Vector3{2.0f, 2.0f, 0.0f}};
    // Each spawn edge from its first to its second corner, relative to the camera's centre.
    static constexpr std::array<std::array<engine::Vector2, 2>, 4> kSpawnEdges{{
        {engine::Vector2{-15.0f, 12.0f}, engine::Vector2{15.0f, 12.0f}},
        {engine::Vector2{-15.0f, -12.0f}, engine::Vector2{15.0f, -12.0f}},
        {engine::Vector2{-15.0f, 12.0f}, engine::Vector2{-15.0f, -12.0f}},
        {engine::Vector2{15.0f, 12.0f}, engine::Vector2{15.0f, -12.0f}},
    }};

    // ---- levels ----
    // One row into its plan; a bad cell refuses the row with its row and column named in error.
    static std::optional<LevelProgess> BuildPlan(const QVSpaceWarLvInfo& row, int rowIndex, std::string& error);
    // Every row in order; bad rows are logged and left out. With no good row, one plain level stands in.
    static std::vector<LevelProgess> BuildPlans(std::span<const QVSpaceWarLvInfo* const> rows);
    static LevelProgess FallbackPlan();

    // The level counters of the scene: the row in use and the two growth counts past the table.
    struct Waves {
        int nowWave = -1;
        int tmpWave = 0;
        int tmpWaveAddHP = 0;
        int curLv = 0;
        // The next level begins.
        void Advance(int baseLvCount);
        // How many of an entry one round places, and the hit points every enemy of it gets on top.
        int Count(const EnemySpownData& entry) const;
        float ExtraHP() const { return tmpWaveAddHP > 0 ? 1.5f * static_cast<float>(tmpWaveAddHP) : 0.0f; }
    };

    // The edge of each spawn round: never the same twice in a row, the other three equally likely.
    class EdgePicker {
    public:
        int Next(engine::RandomStream& random);
        void Reset() { last_ = -1; }
        int Last() const { return last_; }

    private:
        int last_ = -1;
        std::array<int, 4> dirs_{0, 1, 2, 3};
    };
    static engine::Vector3 SpawnPos(int edge, engine::Vector3 camCenter, engine::RandomStream& random);

    // One level's timing on game time: the first round 5 s in, a round's enemies one per step, the pause
    // after it, the co-op laser's wait, the offer items' 10 s and the end LevelTime + 2 s after the start.
    class LevelRun {
    public:
        struct Events {
            bool round = false;
            bool spawn = false;
            EnemyType kind = EnemyType::None;
            float extraHP = 0.0f;
            bool coopLaser = false;
            bool adOff = false;
            bool complete = false;
        };
        void Begin(const LevelProgess& plan, bool adItems);
        // Every wait of the level ends (completion, the revive prompt, the game's end).
        void Stop() { running_ = false, placing_ = false; }
        bool Running() const { return running_; }
        float Elapsed() const { return t_; }
        // One step; the round's edge is the caller's, and a round is refused while the game is not running.
        Events Step(float dt, const Waves& waves, bool gameRunning);

    private:
        const LevelProgess* plan_ = nullptr;
        float t_ = 0.0f;
        float nextRound_ = 0.0f;
        bool running_ = false;
        bool placing_ = false;
        bool coopPending_ = false;
        bool adPending_ = false;
        size_t entry_ = 0;
        int left_ = 0;
    };

    // ---- kinds ----
    static const EnemyData& Enemy(EnemyType kind);
    static bool ValidEnemy(int kind) { return kind >= 0 && kind <= 2; }
    static const BulletData& Weapon(WeponType kind);
    // A pickup's kind: Random any of the four, NotAT any but the shield.
    static int PickupKind(WeponType entry, engine::RandomStream& random);
    // Enemy hit points with the ship count (0.71 more of the base per extra ship, halves to even).
    static int EnemyHP(int baseHP, int ships);

    // ---- ships ----
    // The loss a hit of d costs at hp: a quarter at 0.5 or less, a half at 2 or less.
    static float DamageTaken(float hp, float d);
    static float ChangedHP(float hp, float change);
    static int HPCD(int ships) { return 28 - 3 * ships; }

    // One weapon's firing: shots 0.1 s apart per volley of its level, then the cool-down; shields in groups
    // of four 0.1 s apart. The first volley fires in the step the weapon is taken.
    class Volley {
    public:
        struct Shots {
            int first = 0;
            int count = 0;
        };
        void Start() { wait_ = 0.0f, next_ = 0, level_ = 0; }
        Shots Step(float dt, int level, const BulletData& kind, bool shields);

    private:
        float wait_ = 0.0f;
        int next_ = 0;
        int level_ = 0;
    };
    // The four pellets' angles about z: 28° and 14° below the aim, the aim and 14° above.
    static std::array<float, 4> FanAngles(float aimDegrees);
    static constexpr std::array<int, 4> kShieldAngles{0, 90, -90, 180};
    // The enemy to aim at: with exactly one, that one; else the nearest below 100 within [nearLimit,
    // farLimit] (an equal later one does not replace it); -1 when none.
    static int NearestInRange(engine::Vector3 from, std::span<const engine::Vector3> enemies, float nearLimit,
                              float farLimit);
    // Degrees about z whose up axis points along the direction (0 for the zero vector).
    static float HeadingOf(engine::Vector2 direction);
    static engine::Vector2 Up(float degrees);
    // One smoothing step of a facing toward a target heading (factor dt × 10, at most all the way).
    static float TurnToward(float degrees, float target, float dt);

    // Heal drops: kills by ships at 3 hit points or less count; once the count reaches the limit, each such
    // kill drops with the chance 0.35 and starts the count again.
    class HealDrop {
    public:
        void Start(int limit) { max_ = limit, cur_ = 0; }
        bool Ask(float killerHP, engine::RandomStream& random);
        // After level lv from 1 to 15 the limit becomes lv × hpcd.
        void LevelDone(int lv, int hpcd) {
            if (lv < kAddEnmNumLvCount) max_ = lv * hpcd;
        }
        int Count() const { return cur_; }
        int Limit() const { return max_; }

    private:
        int cur_ = 0;
        int max_ = 0;
    };

    // The co-op laser's gauge: -10 while none waits; it fires in the 31st step in which every living ship
    // stood in its circle since it appeared.
    class CoopGauge {
    public:
        void Activate() { waiting_ = 0; }
        void Off() { waiting_ = -10; }
        bool Waiting() const { return waiting_ >= 0; }
        int Frames() const { return waiting_; }
        // True when the laser fires now.
        bool Count(int inCircle, int alive);

    private:
        int waiting_ = -10;
    };

    // A random point of the disc around the origin at least 1 from every ship; after maxDraws tries the last
    // one drawn.
    static engine::Vector3 FreePoint(float radius, std::span<const engine::Vector3> ships,
                                     engine::RandomStream& random, int maxDraws = 64);

    // Flights of the items, drawn only: six points of the quadratic curve (the start left out, the end last).
    static constexpr int kFlightPoints = 6;
    static constexpr float kFlightReach = 6.0f;
    static constexpr float kPickupFlightTime = 0.3f;
    static constexpr float kBurstFlightTime = 0.8f;
    // A taken pickup: from the ship through the point 6 from it toward the pickup, to the pickup's place.
    static std::vector<engine::Vector3> PickupFlight(engine::Vector3 ship, engine::Vector3 pickup);
    // The upgrade burst: from the ship out through the point 6 along the direction (made unit) and back.
    static std::vector<engine::Vector3> BurstFlight(engine::Vector3 ship, engine::Vector3 direction);

    // The camera: the living ships' centre with the depth for their vertical spread; with none alive the
    // previous centre's x and y (never a division by zero).
    static engine::Vector3 CamCenter(std::span<const engine::Vector3> alive, engine::Vector3 previous, float baseZ);
    static float CamZ(engine::Vector2 centre, std::span<const engine::Vector3> alive, float baseZ);
    // The start centre: seat 0's start in a game of one ship, else the mean of the seats in play.
    static engine::Vector3 StartCenter(int ships, float baseZ);
};

}  // namespace QV::Main
