// Ice ball without a scene: two mallets held in their halves, a puck whose speed is capped and which gains
// speed from every mallet hit, the walls and the two goal mouths, goals that freeze play, serves on the
// scorer's half, first to three, and the computer mallet that chases and falls back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class IceBallRules {
public:
    static constexpr int kSeats = 2;
    static constexpr int kGoalsToWin = 3;
    // The fixed step the rules advance on, split in substeps for the collisions.
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kSubsteps = 2;
    static constexpr float kMalletSpeed = 28.0f;
    static constexpr float kChaseGain = 34.0f;
    static constexpr float kRetreatGain = 6.0f;
    static constexpr int kChaseSteps = 20;
    static constexpr int kRetreatSteps = 11;
    static constexpr float kBaseSpeed = 1.0f;
    static constexpr float kMaxSpeed = 20.0f;
    static constexpr float kPuckRadius = 0.32f;
    static constexpr float kMalletRadius = 0.5f;
    static constexpr float kRestitution = 0.9f;
    // The table's walls and the goal mouths in the two end walls.
    static constexpr float kHalfWidth = 6.2f;
    static constexpr float kHalfHeight = 3.2f;
    static constexpr float kMouthHalf = 1.0f;
    // Goal boxes, 1 wide and 2 high, behind the mouths: seat 0's goal on the right, seat 1's on the left.
    static constexpr std::array<engine::Vector2, 2> kGate{engine::Vector2{6.75f, 0.0f}, engine::Vector2{-6.75f, 0.0f}};
    static constexpr engine::Vector2 kGateSize{1.0f, 2.0f};
    // Seat 0 (blue) plays the right half, seat 1 (red) the left.
    static constexpr std::array<engine::Vector2, 2> kMinBound{engine::Vector2{1.0f, -2.6f},
                                                              engine::Vector2{-5.6f, -2.6f}};
    static constexpr std::array<engine::Vector2, 2> kMaxBound{engine::Vector2{5.6f, 2.6f}, engine::Vector2{-1.0f, 2.6f}};
    static constexpr std::array<engine::Vector2, 2> kHome{engine::Vector2{5.0f, 0.0f}, engine::Vector2{-5.0f, 0.0f}};
    static constexpr std::array<engine::Vector2, 2> kServe{engine::Vector2{3.0f, 0.0f}, engine::Vector2{-3.0f, 0.0f}};

    enum class Driver { Person, Computer };

    struct Mallet {
        Driver driver = Driver::Person;
        engine::Vector2 pos;
        engine::Vector2 velocity;
        // A person's touch target, none while the pad is not touched.
        std::optional<engine::Vector2> target;
        // The computer's chase and fall-back counter.
        int tempTimer = 0;
        int goals = 0;
        bool touching = false;
    };

    struct Puck {
        engine::Vector2 pos;
        engine::Vector2 velocity;
        // Stopped where it is after a goal, until it is put back.
        bool frozen = false;
        float Speed() const { return velocity.Magnitude(); }
    };

    enum class EventKind { Hit, Goal, Won };
    struct Event {
        EventKind kind;
        // Hit: the mallet's seat, or -1 for a wall; Goal and Won: the scorer.
        int seat = -1;
        engine::Vector2 point;
    };

    void Start(std::uint32_t seed, const std::array<Driver, kSeats>& drivers);
    // Mallets move only while play runs (off during the countdown and the freeze after a goal).
    void SetPlaying(bool on) { playing_ = on && !Ended(); }
    bool Playing() const { return playing_; }
    // Advances by dt on the fixed step; what is left over waits for the next call.
    void Step(float dt);
    // One fixed step.
    void FixedStep();

    // A person's finger in world units, held inside the seat's half; none lifts it.
    void SetTarget(int seat, std::optional<engine::Vector2> world);
    static engine::Vector2 ClampToHalf(int seat, engine::Vector2 point);
    // Mallets home and the puck still on the scorer's half (a random half for none).
    void ResetPos(std::optional<int> scorer);
    // The serve side drawn at random: seat 0's half or seat 1's.
    engine::Vector2 RandomServe();
    // The computer's steering vector for its mallet this step (zero while play is off).
    engine::Vector2 AiSteer(int seat) const;
    // The puck deep in the seat's own half.
    bool BallDeep(int seat) const;

    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const Mallet& MalletOf(int seat) const { return mallets_[static_cast<size_t>(seat)]; }
    Mallet& MutableMallet(int seat) { return mallets_[static_cast<size_t>(seat)]; }
    const Puck& GetPuck() const { return puck_; }
    Puck& MutablePuck() { return puck_; }
    int Goals(int seat) const { return MalletOf(seat).goals; }
    bool Ended() const { return winner_ >= 0; }
    int Winner() const { return winner_; }
    bool InGoal(int seat) const { return inGoal_[static_cast<size_t>(seat)]; }
    int Steps() const { return steps_; }
    engine::RandomStream& Stream() { return random_; }
    std::uint64_t Hash() const;

private:
    void StepMallet(int seat);
    void StepPuck(float h);
    void Walls();
    void MalletContact(int seat);
    void CapSpeed();
    void CheckGoals();
    static bool CircleOverlapsBox(engine::Vector2 centre, float radius, engine::Vector2 boxCentre,
                                  engine::Vector2 size);

    engine::RandomStream random_;
    std::array<Mallet, kSeats> mallets_{};
    Puck puck_;
    std::array<bool, kSeats> inGoal_{};
    std::vector<Event> events_;
    bool playing_ = false;
    int winner_ = -1;
    float carry_ = 0.0f;
    int steps_ = 0;
};

}  // namespace QV::Main
