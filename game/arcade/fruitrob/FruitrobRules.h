// The fruit grab without a scene: the 30 s match, the spawn gaps and the rock counter, flight paths placed at
// random, catches and rock hits with the stun, player bumps, the computer players' chase, and the winner.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/match/MatchClock.h"
#include "game/core/pieces/FatBoyMotion.h"
#include "game/core/pieces/SkillProp.h"

namespace QV::Main {

enum class FruitType { Apple = 0, WaterMalen = 1, UnFruit1 = 2 };
enum class FruitStatus { Droping = 0, Cought = 1, Smashed = 2 };

class FruitrobRules {
public:
    static constexpr int kSeats = 4;
    static constexpr int kMatchSeconds = 30;
    static constexpr float kDropTime = 6.0f;
    static constexpr float kIronDropTime = 7.5f;
    static constexpr float kStunTime = 0.8f;
    static constexpr float kPersonSpeed = 5.0f;
    // Computer run speed by seat 1 to 3; seat 0 (under autoplay) runs at the first.
    static constexpr std::array<float, 3> kAiSpeeds{2.5f, 2.0f, 1.5f};
    static constexpr float kCenterR = 3.6f;
    static constexpr float kCatchRadius = 0.65f;
    static constexpr float kBodyRadius = 0.35f;
    static constexpr int kRockPenalty = 5;
    // A computer player steers away from a rock closer than this.
    static constexpr float kRockAvoidRadius = 1.8f;
    static constexpr int kPathPoints = 21;
    static constexpr int kMaxPathPoints = 2 * kPathPoints;
    // The players stay on the ground.
    static constexpr float kArenaHalfWidth = 6.4f;
    static constexpr float kArenaHalfHeight = 3.9f;
    static constexpr std::array<engine::Vector2, 4> kSpawnPos{
        engine::Vector2{1.2f, -1.2f}, engine::Vector2{-1.2f, 1.2f}, engine::Vector2{-1.2f, -1.2f},
        engine::Vector2{1.2f, 1.2f}};
    static constexpr std::array<float, 4> kSpawnFacing{45.0f, -135.0f, -45.0f, 135.0f};

    enum class Driver { Person, Computer };

    struct Player {
        FatBoyMotion body;
        Driver driver = Driver::Computer;
        // Seated in this match; an absent seat has no body and no score.
        bool present = true;
        float speed = kPersonSpeed;
        float stunLeft = 0.0f;
        int held = 0;
        int score = 0;
        int targetItem = -1;
        engine::Vector2 targetPos;
        engine::Vector2 curTargetPos;
    };

    struct Item {
        int id = 0;
        FruitType type = FruitType::Apple;
        FruitStatus status = FruitStatus::Droping;
        int pathKind = 0;
        std::array<engine::Vector2, kMaxPathPoints> path{};
        int pathCount = 0;
        float length = 0.0f;
        float duration = kDropTime;
        float age = 0.0f;
        engine::Vector2 pos;
        engine::Vector2 heading{0.0f, 1.0f};
        int holder = -1;
        int AddPoint() const { return type == FruitType::WaterMalen ? 5 : (type == FruitType::Apple ? 2 : 0); }
        bool IsRock() const { return type == FruitType::UnFruit1; }
    };

    enum class EventKind { Spawned, Caught, RockHit, Landed, Second, TimeUp };
    struct Event {
        EventKind kind;
        int seat = -1;
        int item = -1;
    };

    // A new match of seats 0 to seats - 1 (a party may seat fewer than four).
    void Start(std::uint32_t seed, int seats, const std::array<Driver, kSeats>& drivers);
    // One step. While playing: the clock, spawns, players, catches; after the end only items fly on.
    void Step(float dt, bool playing, const std::array<engine::Vector2, kSeats>& sticks);
    // This step's events, in order.
    const std::vector<Event>& Events() const { return events_; }

    // Gap before spawning the item with this index (items spawned so far).
    static float GapBefore(int spawned);
    // The kind of the next item; counts it on the rock counter.
    FruitType NextType();
    // A fresh path of kind 0 to 3 placed at random (shift up to 2 from the centre, a random turn).
    void BuildPath(int kind, Item& item);
    // Adds points to a seat.
    void AddScore(int seat, int points);
    // A rock costs s only while the seat holds more than s.
    void SubScore(int seat, int s);
    // Highest score among the seats, the lowest seat on a tie; -1 without seats.
    int Winner() const;
    // The seats, best first (score, then lower seat).
    std::vector<int> Standings() const;

    const std::array<Player, kSeats>& Players() const { return players_; }
    Player& PlayerAt(int seat) { return players_[static_cast<size_t>(seat)]; }
    const std::vector<Item>& Items() const { return items_; }
    Item* ItemById(int id);
    int Seats() const { return seats_; }
    int SecondsLeft() const { return clock_.ShownSeconds(); }
    int Spawned() const { return spawned_; }
    float Elapsed() const { return clock_.Elapsed(); }
    bool TimeUp() const { return clock_.Expired(); }
    const MatchClock& Clock() const { return clock_; }
    SkillProp& RockCounter() { return rockCounter_; }
    const SkillProp& RockCounter() const { return rockCounter_; }
    engine::RandomStream& Stream() { return random_; }
    std::uint64_t Hash() const;

    // Spawns one item now (the schedule calls it; tests may too).
    Item& Spawn();

private:
    void StepItems(float dt);
    void StepPlayers(float dt, const std::array<engine::Vector2, kSeats>& sticks);
    void StepComputer(int seat, float dt);
    void Catches();
    void Bumps();
    engine::Vector2 RandomInDisc(float radius);
    int RandomFruitInFlight();

    engine::RandomStream random_;
    int seats_ = kSeats;
    std::array<Player, kSeats> players_{};
    std::vector<Item> items_;
    std::vector<Event> events_;
    SkillProp rockCounter_;
    MatchClock clock_;
    float nextSpawn_ = 0.0f;
    int spawned_ = 0;
    int nextId_ = 1;
    BodyContacts contacts_;
    std::vector<int> candidates_;
};

}  // namespace QV::Main
