// The non-stop runner without a scene: the chain of boards and their gaps, where each board's gap strip and
// speed tags lie, the runners' speed states and jump, the computer seats' jump roll, the eased camera and
// the runners' starting places from the visible bounds.
#pragma once

#include <array>
#include <span>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class NonStopRules {
public:
    static constexpr float kBoardSpacing = 1.8f;
    static constexpr int kMaxBoards = 6;
    static constexpr int kFirstBoards = 3;
    static constexpr int kFirstLength = 12;
    static constexpr int kRandomBoardsAtStart = 2;
    static constexpr int kMinLength = 8;
    static constexpr int kMaxLength = 11;
    static constexpr float kBaseSpeed = 8.0f;
    static constexpr float kMaxSpeed = 15.0f;
    static constexpr float kRushRate = 1.4f;
    static constexpr float kEaseRate = 0.6f;
    static constexpr float kFastShown = 3.0f;
    static constexpr float kJumpHalf = 0.26f;
    static constexpr float kJumpScale = 1.5f;
    static constexpr float kAheadCheck = 1.0f;
    static constexpr float kRollTop = 0.9f;
    static constexpr float kRollFall = 0.01f;
    static constexpr std::array<float, 4> kJumpBound{1.5f, 1.5f, 1.2f, 1.0f};
    static constexpr float kCameraZ = -14.0f;
    static constexpr float kStripDepth = kBoardSpacing - 1.2f;
    static constexpr float kStripWidth = 7.0f;
    static constexpr float kHideBehind = 9.0f;

    enum class State { Idle = 0, Running = 1, Rushing = 2, Jumping = 3, Dead = 4 };

    // Seat 0 to 3's starting place, from the visible left bound at this start.
    static engine::Vector2 StartPlace(int seat, float minX);

    // The chain of boards laid so far: where the next starts, how many are in play.
    class Boards {
    public:
        struct Board {
            float x = 0.0f;
            int length = 0;
            int speedUpIndex = -1;
            float hideAt = 0.0f;
        };
        void Start(float firstX, float maxX);
        // Lays the next board (length -1: random 8 to 11); none while six are in play.
        bool Lay(int length, engine::RandomStream& random, Board& laid);
        // A board left behind by the camera is dropped.
        void Drop() {
            if (inPlay_ > 0) --inPlay_;
        }
        int InPlay() const { return inPlay_; }
        float NextX() const { return nextX_; }

    private:
        float nextX_ = 0.0f;
        float maxX_ = 0.0f;
        int inPlay_ = 0;
    };

    // A board of length L covers x from start - 0.5 to start + L - 0.5; its gap strip's centre and the
    // speed tags' distance into the board (a is 2 or 3).
    static float StripCentre(int length) { return kBoardSpacing * 0.5f + static_cast<float>(length) - 1.0f + 0.5f; }
    static float TagDepth(int a, int speedUpIndex) { return static_cast<float>(a + speedUpIndex); }
    static bool ShowsTags(int length) { return length != kFirstLength; }

    // One frame of a runner's speed; the state turns from Rushing to Running near the top speed.
    static void Advance(State& state, float& speed, float dt);
    // The computer seat's roll when a gap lies ahead: true to jump; the bound falls by 0.01 per roll.
    static bool RollJump(float& bound, engine::RandomStream& random);
    // The camera's eased speed towards the fastest runner.
    static float EaseCamera(float camSpeed, float fastest, float dt);
    // The jump's scale t seconds in (1.5 at its top, twice 0.26 s), and whether it is still in the air.
    static bool JumpScale(float t, float& scale);
};

}  // namespace QV::Main
