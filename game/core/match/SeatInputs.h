// One input per seat: a stick, a button and a tap. Widgets, the window's fingers and computer players write
// it; the game reads it in its fixed step and then ends the step.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector2.h"

namespace QV::Main {

// What one seat asks for in this step.
struct SeatInput {
    // Length at most 1.
    engine::Vector2 stick;
    bool held = false;
    // Went down / up since the last step (both when a press and its release fell between two steps).
    bool pressed = false;
    bool released = false;
    // Where the seat tapped since the last step (world or screen point, as the writer gives it).
    std::optional<engine::Vector2> tap;
};

class SeatInputs {
public:
    static constexpr int kSeats = 4;

    // Writers. A seat outside 0..3 is ignored.
    void SetStick(int seat, engine::Vector2 stick);
    void SetButton(int seat, bool down);
    void Press(int seat) { SetButton(seat, true); }
    void Release(int seat) { SetButton(seat, false); }
    void Tap(int seat, engine::Vector2 point);

    // The reader's view; a seat outside 0..3 reads as idle.
    const SeatInput& Of(int seat) const;
    // After the step has read them: edges and taps clear, stick and held stay.
    void EndStep();
    // The same for a reader that ends its steps from a frame hook: only when a fixed step has run since the
    // last call (fixedTime: the engine's fixed-step clock), so an edge of a frame without a step waits for
    // the next step instead of being lost.
    void EndFrame(float fixedTime);
    // A new match: everything idle.
    void Clear();

private:
    std::array<SeatInput, kSeats> seats_{};
    float lastFixedTime_ = -1.0f;
};

}  // namespace QV::Main
