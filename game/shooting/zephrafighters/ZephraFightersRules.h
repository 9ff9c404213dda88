// The air-fighter race without a scene: the borders, four fighters that fly in, fire on a timer and crash,
// enemy planes that zigzag, fire and ram, bullets, fire-rate power-ups, scrolling clouds and islands, the
// computer pilots, one point per hit, the 60 s clock and the winner. Every list has a fixed capacity, so a
// step allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/match/MatchClock.h"

namespace QV::Main {

// Four edges in world units; outside is strictly beyond one of them.
struct Border {
    float Top = 0.0f;
    float Bottom = 0.0f;
    float Left = 0.0f;
    float Right = 0.0f;
    bool OutBorder(engine::Vector2 p) const { return p.x > Right || p.x < Left || p.y > Top || p.y < Bottom; }
    bool Inside(engine::Vector2 p) const { return !OutBorder(p); }
};

// The screen's world bounds, lowest to highest.
struct ScreenBounds {
    float minX = -8.9f;
    float maxX = 8.9f;
    float minY = -5.0f;
    float maxY = 5.0f;
};

enum class BotState : int { Idle = 0, Aim = 1, Dodge = 2, PickupProps = 3 };

class ZephraFightersRules {
public:
    static constexpr int kSeats = 4;
    static constexpr int kMatchSeconds = 60;
    static constexpr float kEnemyInterval = 0.8f;
    static constexpr float kIslandInterval = 2.5f;
    static constexpr float kCloudInterval = 2.0f;
    static constexpr float kFighterSpeed = 5.0f;
    static constexpr float kFighterHP = 5.0f;
    static constexpr float kFireCD = 0.6f;
    static constexpr float kLevelUpDuration = 6.0f;
    static constexpr float kLevelUpFactor = 0.65f;
    static constexpr float kMinFireCD = 0.2f;
    static constexpr float kShowDelayMax = 0.6f;
    static constexpr float kFlyInTime = 1.5f;
    static constexpr float kCrashTime = 1.0f;
    static constexpr float kEnemyFireCD = 2.5f;
    static constexpr float kFlashTime = 0.1f;
    static constexpr float kPropShrinkTime = 0.3f;
    static constexpr int kPropsChance = 10;
    // Movers were tuned as a step per frame at 60 frames a second: units per second = factor x 0.2 x 60.
    static constexpr float kStepPerSecond = 0.2f * 60.0f;
    static constexpr float kPlayerBulletSpeed = 1.5f;
    static constexpr float kEnemyBulletSpeed = 0.6f;
    static constexpr float kPropSpeed = 0.2f;
    static constexpr float kIslandSpeed = 0.7f;
    // Contact radii.
    static constexpr float kFighterRadius = 0.42f;
    static constexpr float kEnemyRadius = 0.45f;
    static constexpr float kBulletRadius = 0.12f;
    static constexpr float kPropRadius = 0.35f;
    // Where shots leave a plane, ahead of its centre.
    static constexpr float kMuzzle = 0.6f;
    static constexpr std::array<int, 4> kStartHeights{1, -1, 3, -3};

    static constexpr int kMaxEnemies = 64;
    static constexpr int kMaxShots = 96;
    static constexpr int kMaxProps = 16;
    static constexpr int kMaxScenery = 32;

    struct Bot {
        BotState state = BotState::Idle;
        // A switch waits its reaction delay; none pending is Idle with pendingIn 0 and pending false.
        bool pending = false;
        BotState pendingState = BotState::Idle;
        float pendingIn = 0.0f;
        float responseCD = 5.0f;
        float responseTime = 0.0f;
        float updateFsmTimer = 0.5f;
        float randomXTimer = 1.0f;
        float moveTargetX = 0.0f;
        float moveY = 0.0f;
        // Enemy slots (-1: none) with the enemy's id, so a reused slot is not taken for the old plane.
        int target = -1;
        int targetId = 0;
        int nearestFire = -1;
        int nearestNormal = -1;
        int nearestBullet = -1;
        int nearestProp = -1;
        std::array<int, kMaxEnemies> candidates{};
        int candidateCount = 0;
    };

    struct Fighter {
        bool present = false;
        bool computer = false;
        bool shown = false;
        // Before play the fighter flies in and is not kept inside the screen.
        bool isStartAni = true;
        float flyInTime = 0.0f;
        float flyFromX = 0.0f;
        engine::Vector2 pos;
        float hp = kFighterHP;
        float fireTimer = 0.0f;
        float tempFireCD = kFireCD;
        float levelUpTimer = 0.0f;
        // Hit points gone: the crash plays and no hit lands any more.
        bool broken = false;
        float crashTime = 0.0f;
        // The crash played out: the fighter is gone.
        bool gone = false;
        float tiltY = 0.0f;
        int score = 0;
        Bot bot;
        bool Flying() const { return shown && !broken; }
    };

    struct Enemy {
        int id = 0;
        bool live = false;
        bool canFire = false;
        engine::Vector2 pos;
        engine::Vector2 dir;
        float speed = 0.0f;
        float hp = 0.0f;
        float damage = 1.0f;
        float fireTimer = kEnemyFireCD;
        float changeDirCD = 0.0f;
        int lastPlayerID = -1;
        int aimPlayerID = -1;
        float flash = 0.0f;
    };

    enum class ShotKind { Player, Enemy };
    struct Shot {
        int id = 0;
        bool live = false;
        ShotKind kind = ShotKind::Player;
        int seat = -1;
        float damage = 1.0f;
        engine::Vector2 pos;
    };

    struct Prop {
        int id = 0;
        bool live = false;
        // Its collider: off once taken or drifted away, while it shrinks.
        bool active = false;
        float shrink = 0.0f;
        engine::Vector2 pos;
    };

    struct Scenery {
        int id = 0;
        bool live = false;
        bool island = false;
        engine::Vector2 pos;
        float scale = 1.0f;
        float angle = 0.0f;
        float speed = 0.0f;
    };

    enum class EventKind {
        FighterShown,    // seat
        Fired,           // seat, slot: a player shot
        FighterHurt,     // seat
        FighterBroken,   // seat: the crash starts
        FighterCrashed,  // seat: the crash played out (effect at pos)
        LevelUp,         // seat, slot: the prop taken
        EnemySpawned,    // slot
        EnemyHit,        // slot, seat
        EnemyFired,      // slot (the enemy), other: the shot's slot
        EnemyDown,       // slot, pos; loud: shot down or beyond the far border
        EnemyGone,       // slot
        ShotSpawned,     // slot
        ShotGone,        // slot
        PropSpawned,     // slot
        PropGone,        // slot
        ScenerySpawned,  // slot
        SceneryGone,     // slot
        Scored,          // seat
        Second,          // the clock's shown second changed
        TimeUp,
        AllCrashed,
    };
    struct Event {
        EventKind kind;
        int seat = -1;
        int slot = -1;
        int other = -1;
        engine::Vector2 pos;
        bool loud = false;
    };

    ZephraFightersRules();

    static Border NearBorder(const ScreenBounds& s) {
        return {s.maxY + 0.3f, s.minY - 0.3f, s.minX - 0.3f, s.maxX + 0.3f};
    }
    static Border FarBorder(const ScreenBounds& s) { return {s.maxY + 2.0f, s.minY - 2.0f, s.minX - 2.0f, s.maxX + 2.0f}; }
    static Border SceneBorder(const ScreenBounds& s) {
        return {s.maxY + 4.0f, s.minY - 4.0f, s.minX - 8.0f, s.maxX + 8.0f};
    }
    // The interval after one more power-up: x0.65, never below 0.2.
    static float LevelUpCD(float fireCD) { return fireCD * kLevelUpFactor > kMinFireCD ? fireCD * kLevelUpFactor : kMinFireCD; }
    // The winner by score: the highest, the higher seat on a tie; -1 without seats.
    static int Winner(std::span<const int> scores, std::span<const bool> present);
    // Seats taking part ordered by score, lowest first; equal scores keep seat order.
    static int RankLowFirst(std::span<const int> scores, std::span<const bool> present, std::span<int> out);

    // Set-up: seats present (a party may seat fewer), who flies by computer, the screen, the seed; the
    // scenery already on screen and the scenery loops start. Fighters wait for ShowFighter.
    void Start(std::uint32_t seed, const ScreenBounds& screen, const std::array<bool, kSeats>& present,
               const std::array<bool, kSeats>& computer);
    // The fighter's delayed show: it flies in from left of the screen.
    void ShowFighter(int seat);
    // Play starts: three enemies, the enemy loop, the clock; fighters are kept inside the screen.
    void BeginPlay();
    // Play is over: loops and clock stop; what flies flies on.
    void EndPlay();
    // One fixed step; sticks and held are the people's seats' input (computer seats steer themselves).
    void Step(float dt, const std::array<engine::Vector2, kSeats>& sticks, const std::array<bool, kSeats>& held);
    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    // Damage to a fighter (bullet, ramming, the finish button); none once broken.
    void InjureFighter(int seat, float damage);
    // The finish button: every fighter still flying crashes.
    void KillAll();
    // A point for a seat that takes part; false otherwise.
    bool AddScore(int seat);
    void LevelUp(int seat);

    // Spawns; each returns the slot (-1 when full).
    int CreateEnemy(engine::Vector2 pos, bool canFire, float speed);
    int CreateShot(ShotKind kind, engine::Vector2 pos, int seat, float damage);
    int CreateProp(engine::Vector2 pos);
    int CreateScenery(bool island, engine::Vector2 pos, float scale, float angle, float speed);
    void CreateEnemyRandom();
    void CreateCloudRandom(bool preheat);
    void CreateIslandRandom(bool preheat);

    const Fighter& FighterAt(int seat) const { return fighters_[static_cast<size_t>(seat)]; }
    Fighter& FighterAt(int seat) { return fighters_[static_cast<size_t>(seat)]; }
    const std::array<Fighter, kSeats>& Fighters() const { return fighters_; }
    const std::array<Enemy, kMaxEnemies>& Enemies() const { return enemies_; }
    Enemy& EnemyAt(int slot) { return enemies_[static_cast<size_t>(slot)]; }
    const std::array<Shot, kMaxShots>& Shots() const { return shots_; }
    const std::array<Prop, kMaxProps>& Props() const { return props_; }
    const std::array<Scenery, kMaxScenery>& Sceneries() const { return scenery_; }
    int LiveEnemies() const;
    int LiveShots(ShotKind kind) const;
    int LiveProps() const;
    int LiveScenery() const;

    const Border& Near() const { return near_; }
    const Border& Far() const { return far_; }
    const Border& Scene() const { return scene_; }
    const ScreenBounds& Screen() const { return screen_; }
    bool Playing() const { return playing_; }
    const MatchClock& Clock() const { return clock_; }
    int SecondsLeft() const { return clock_.Running() || clock_.Expired() ? clock_.ShownSeconds() : kMatchSeconds; }
    int Winner() const;
    // Fighters not crashed (the manager's list of seats still flying).
    int Flying() const;
    engine::RandomStream& Stream() { return random_; }
    std::uint64_t Hash() const;

    // Sensing and deciding of a computer pilot now (the step runs it on its timer; tests call it).
    void Sense(int seat);
    void Request(int seat, BotState state);

private:
    void Emit(EventKind kind, int seat = -1, int slot = -1, engine::Vector2 pos = {}, int other = -1, bool loud = false);
    void StepLoops(float dt);
    void StepFighter(int seat, float dt, engine::Vector2 stick, bool held);
    void StepBot(int seat, float dt);
    void SwitchBot(int seat, BotState to);
    void BotEnter(int seat, BotState state);
    void BotExit(int seat, BotState state);
    void BotUpdate(int seat, float dt);
    void MoveFighter(Fighter& f, engine::Vector2 v, float dt);
    engine::Vector2 Clamp(engine::Vector2 p) const;
    void StepEnemies(float dt);
    void StepShots(float dt);
    void StepProps(float dt);
    void StepScenery(float dt);
    void Contacts();
    // Shot down (seat >= 0), rammed (silent) or left the far border (loud, no drop).
    void DestroyEnemy(int slot, bool loud, bool byBullet);
    void RemoveShot(int slot);
    void HideProp(int slot);

    engine::RandomStream random_;
    ScreenBounds screen_;
    Border near_;
    Border far_;
    Border scene_;
    std::array<Fighter, kSeats> fighters_{};
    std::array<Enemy, kMaxEnemies> enemies_{};
    std::array<Shot, kMaxShots> shots_{};
    std::array<Prop, kMaxProps> props_{};
    std::array<Scenery, kMaxScenery> scenery_{};
    std::vector<Event> events_;
    MatchClock clock_;
    bool playing_ = false;
    bool sceneryLoops_ = false;
    bool enemyLoop_ = false;
    float enemyIn_ = 0.0f;
    float islandIn_ = 0.0f;
    float cloudIn_ = 0.0f;
    int shownSecond_ = kMatchSeconds;
    int nextId_ = 1;
};

}  // namespace QV::Main
