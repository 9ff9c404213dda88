// The chicken round-up without a scene: 28 chickens that flee the players, pick-up by the hand and drop at a
// cage door, the cage's seat credited by quadrant, computer players that chase and return, the 60 s clock and
// the winner (score, then the earliest last caging).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/match/MatchClock.h"
#include "game/core/pieces/FatBoyMotion.h"

namespace QV::Main {

enum class ChickenState { Running = 0, Caught = 1, InCage = 2 };

class ChickensRules {
public:
    static constexpr int kSeats = 4;
    static constexpr int kChickens = 28;
    static constexpr int kMatchSeconds = 60;
    static constexpr float kPersonSpeed = 3.6f;
    static constexpr float kAiSpeed = 2.0f;
    static constexpr float kChickenSpeed = 5.0f;
    static constexpr float kFleeRadius = 2.5f;
    static constexpr float kFleeEvery = 0.4f;
    static constexpr float kFenceReach = 0.6f;
    static constexpr float kBodyRadius = 0.35f;
    static constexpr float kChickenRadius = 0.25f;
    static constexpr float kHandReach = 0.8f;
    static constexpr float kPickDistance = 0.9f;
    static constexpr float kDoorReach = 0.6f;
    static constexpr float kCageRadius = 1.55f;
    // Caged chickens walk on this circle round the pen's middle, well inside its fence.
    static constexpr float kCageWalk = 1.2f;
    // The yard's fence.
    static constexpr float kYardHalfWidth = 7.2f;
    static constexpr float kYardHalfHeight = 4.1f;
    // Per seat: where a computer carries its chickens (the door), the cage's centre, the start.
    static constexpr std::array<engine::Vector2, 4> kCagePoses{
        engine::Vector2{3.97f, -1.8f}, engine::Vector2{-3.95f, 1.83f}, engine::Vector2{-3.83f, -1.84f},
        engine::Vector2{3.94f, 1.84f}};
    static constexpr std::array<engine::Vector2, 4> kCageCentres{
        engine::Vector2{5.45f, -2.45f}, engine::Vector2{-5.45f, 2.45f}, engine::Vector2{-5.45f, -2.45f},
        engine::Vector2{5.45f, 2.45f}};
    static constexpr std::array<engine::Vector2, 4> kSpawnPos{
        engine::Vector2{2.8f, -1.6f}, engine::Vector2{-2.8f, 1.6f}, engine::Vector2{-2.8f, -1.6f},
        engine::Vector2{2.8f, 1.6f}};
    static constexpr std::array<float, 4> kSpawnFacing{45.0f, -135.0f, -45.0f, 135.0f};

    enum class Driver { Person, Computer };
    enum class AiState { ChaseChicken = 0, RunToCage = 1 };

    struct Player {
        FatBoyMotion body;
        Driver driver = Driver::Person;
        int held = -1;  // chicken index
        AiState ai = AiState::ChaseChicken;
        int chase = -1;
        int score = 0;
        float caughtTime = 0.0f;  // seconds from the start to the last chicken caged in this seat's cage
    };

    struct Chicken {
        engine::Vector2 pos;
        float facing = 0.0f;
        ChickenState state = ChickenState::Running;
        engine::Vector2 dri;
        float nowSpeed = 1.0f;
        float fleeTimer = 0.0f;
        int cage = -1;
        int carrier = -1;
        engine::Vector2 walkTarget;
        bool hasWalkTarget = false;
    };

    enum class EventKind { PickedUp, Caged, Second, TimeUp, AllCaged };
    struct Event {
        EventKind kind;
        int seat = -1;     // the carrier
        int chicken = -1;
        int credited = -1;  // the cage's seat that scored, -1 when none
    };

    // A new match of `seats` players (2 to 4) with their drivers; chickens placed within 2 of the centre.
    void Start(std::uint32_t seed, int seats, const std::array<Driver, kSeats>& drivers);
    // One step while playing (nothing moves before the start or after the end).
    void Step(float dt, const std::array<engine::Vector2, kSeats>& sticks);
    const std::vector<Event>& Events() const { return events_; }

    // The seat whose cage this is, by the cage centre's quadrant; -1 on an axis.
    static int CreditedSeat(engine::Vector2 cageCentre);
    // Counts one chicken caged in `seat`'s cage at this time; a seat outside the match scores nothing.
    void AddScore(int seat, int points);
    // Best score, then the earliest last caging, then the lower seat; -1 without seats.
    int Winner() const;
    // Every seat of the match, best first by the same order.
    std::vector<int> Standings() const;
    bool RunOutOfChik() const { return caged_ >= kChickens; }

    // Puts a carried chicken into a cage (what a door does); the cage's seat scores.
    void PutInCage(int chicken, int cage);
    // A player picks a chicken up (what a hand does).
    void PickUp(int seat, int chicken);
    // The flee direction of a chicken now: away from the players near it, else back to the middle.
    engine::Vector2 FleeDirection(int chicken);

    int Seats() const { return seats_; }
    const std::array<Player, kSeats>& Players() const { return players_; }
    Player& PlayerAt(int seat) { return players_[static_cast<size_t>(seat)]; }
    const std::vector<Chicken>& Chickens() const { return chickens_; }
    Chicken& ChickenAt(int i) { return chickens_[static_cast<size_t>(i)]; }
    int Caged() const { return caged_; }
    int SecondsLeft() const { return clock_.ShownSeconds(); }
    float Elapsed() const { return clock_.Elapsed(); }
    bool Over() const { return clock_.Expired() || RunOutOfChik(); }
    const MatchClock& Clock() const { return clock_; }
    std::uint64_t Hash() const;

private:
    void StepPlayers(float dt, const std::array<engine::Vector2, kSeats>& sticks);
    void StepComputer(int seat, float dt);
    void StepChickens(float dt);
    void Contacts();
    int RandomUncaged();
    void KeepOutOfCages(engine::Vector2& pos, float radius) const;
    bool NearFence(engine::Vector2 pos) const;

    engine::RandomStream random_;
    int seats_ = 4;
    std::array<Player, kSeats> players_{};
    std::vector<Chicken> chickens_;
    std::vector<Event> events_;
    std::vector<int> candidates_;
    BodyContacts contacts_;
    MatchClock clock_;
    int caged_ = 0;
};

}  // namespace QV::Main
