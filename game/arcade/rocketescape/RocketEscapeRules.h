// Rocket escape without a scene: the seats' start points and gravity (seats 1 and 3 fall upward), the jump,
// the pipe schedule (six singles, five wide pairs, then narrow pairs) and their layout, the computer's
// look-ahead and the play field's edges.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

class RocketEscapeRules {
public:
    static constexpr std::array<engine::Vector2, 4> kSpawn{engine::Vector2{-2.4f, 0.0f}, engine::Vector2{-3.7f, 0.0f},
                                                           engine::Vector2{-5.0f, 0.0f}, engine::Vector2{-1.1f, 0.0f}};
    static constexpr std::array<std::string_view, 4> kPilots{"boy_b", "boy_r", "boy_g", "boy_y"};

    // The kick from rest against the seat's gravity, and the gravity scale of 1.2.
    static constexpr float kJumpForce = 6.0f;
    static constexpr float kGravityScale = 1.2f;
    // Tuned on the rocket's body so a person can play: 1 mass unit and a linear drag of 3 (a jump climbs about
    // 0.8 units; the fall settles near 3.9 units a second).
    static constexpr float kMass = 1.0f;
    static constexpr float kDrag = 3.0f;
    // The deadly edges of the field (top and bottom), symmetric about the rockets' line.
    static constexpr float kEdgeY = 4.3f;

    static constexpr float kPipeSpawnX = 12.0f;
    static constexpr float kPipeEndX = -12.0f;
    static constexpr float kPipeSpeed = 4.0f;
    static constexpr float kPipeWait = 2.0f;
    // Distance of a pipe's centre from its holder's: single pipes, wide pairs, narrow pairs.
    static constexpr float kLv1Height = 4.5f;
    static constexpr float kLv2Height = 4.6f;
    static constexpr float kLv3Height = 4.2f;
    static constexpr float kPairShift = 1.0f;
    // A pipe's length (its collider and picture).
    static constexpr float kPipeLength = 6.6f;
    static constexpr float kPipeWidth = 1.1f;

    // The computer: every 0.3 s it jumps when a pipe or an edge overlaps a 4 x 3 box 2 units ahead.
    static constexpr float kAIWait = 0.3f;
    static constexpr float kAIAhead = 2.0f;
    static constexpr engine::Vector2 kAIBox{4.0f, 3.0f};

    enum PipeType : int { Top = 0, Bottom = 1, WidePair = 2, NarrowPair = 3 };

    // Seats 1 and 3 fly upside down and fall upward.
    static bool FallsUp(int seat) { return seat == 1 || seat == 3; }
    static float GravityScale(int seat) { return FallsUp(seat) ? -kGravityScale : kGravityScale; }
    static engine::Vector2 JumpDirection(int seat) { return {0.0f, FallsUp(seat) ? -1.0f : 1.0f}; }
    // The velocity right after a jump, whatever it was before: the kick on a body at rest.
    static engine::Vector2 JumpVelocity(int seat, float mass) { return JumpDirection(seat) * (kJumpForce / mass); }

    // The type of the pipe after pipesCount pipes: top or bottom at random for the first six, wide pairs up
    // to the eleventh, then narrow pairs.
    static PipeType NextPipe(int pipesCount, engine::RandomStream& random);

    struct Layout {
        bool top = false;
        bool bottom = false;
        // The holder's local height and each pipe's distance from it.
        float shift = 0.0f;
        float height = kLv1Height;
    };
    static Layout LayoutOf(PipeType type, engine::RandomStream& random);
    // The gap left between a pair's pipes.
    static float Gap(float height) { return 2.0f * height - kPipeLength; }

    // A pipe at or past the left end goes.
    static bool PipeGone(float x) { return x <= kPipeEndX; }
};

}  // namespace QV::Main
