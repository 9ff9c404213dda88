// The skateboard race without a scene: the push and its decay, the finishing order, the clock that closes
// the race once the first skater is home, and the final ranking (crossing order, then distance).
#pragma once

#include <span>
#include <vector>

namespace QV::Main {

class SkateboardContestsRules {
public:
    static constexpr float kStartLine = -6.0f;
    static constexpr float kFinishLine = 4.1f;
    static constexpr float kPushForce = 3.0f;
    static constexpr float kStopBelow = 0.1f;
    static constexpr float kMoveFactor = 0.5f;
    // After the first finisher the others have this long to cross; then they are ranked by distance.
    static constexpr float kLateFinishSeconds = 10.0f;

    // One frame of a push: the distance moved; the push fades toward zero (and is zeroed below 0.1).
    static float Advance(float& force, float dt);

    void Start(int seats);
    int Seats() const { return seats_; }
    // Records a crossing once; the seat's first crossing wins the race when nobody crossed before.
    bool Finish(int seat);
    bool HasFinished(int seat) const;
    int WinId() const { return winId_; }
    int FinishedCount() const { return static_cast<int>(crossed_.size()); }
    bool AllFinished() const { return FinishedCount() >= seats_; }
    const std::vector<int>& Crossed() const { return crossed_; }

    // Runs the late clock while someone has finished and someone has not; true once it has run out.
    bool TickLateClock(float dt);
    float LateTimeLeft() const { return lateLeft_; }
    bool LateClockRunning() const { return winId_ >= 0 && !AllFinished(); }

    // Crossing order, then the seats still racing by distance covered (x of each seat), ties to the lower
    // seat.
    std::vector<int> Ranking(std::span<const float> positionsX) const;

private:
    int seats_ = 0;
    int winId_ = -1;
    std::vector<int> crossed_;
    float lateLeft_ = kLateFinishSeconds;
};

}  // namespace QV::Main
