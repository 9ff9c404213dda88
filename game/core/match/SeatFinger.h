// A finger on a seat's touch pad as a point of the world, carried by the seat's input: the pad's down and drag
// put the point there (and hold the seat's button), its up lets go. The game's step reads where the finger
// went since the last step and whether it was lifted.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "game/core/match/SeatInputs.h"

namespace QV::Main {

struct FingerReading {
    // The finger's newest world point this step, none when it did not move.
    std::optional<engine::Vector2> at;
    // The finger came up this step (and is not down again).
    bool lifted = false;
};

namespace seatfinger {

// Down or drag at a world point.
void Down(SeatInputs& inputs, int seat, engine::Vector2 world);
// Down or drag at a screen pixel (origin bottom-left), taken to the plane z = 0 through the main camera.
void DownOnScreen(SeatInputs& inputs, int seat, engine::Vector2 screenPixel);
void Up(SeatInputs& inputs, int seat);
FingerReading Read(const SeatInput& input);

// One step of the person seats' fingers: each seat's newest point as its target, none once lifted; then the
// step's edges are cleared. setTarget(seat, std::optional<engine::Vector2>).
template <class IsPerson, class SetTarget>
void ApplyTargets(SeatInputs& inputs, int seats, IsPerson isPerson, SetTarget setTarget) {
    for (int seat = 0; seat < seats; ++seat) {
        if (!isPerson(seat)) continue;
        const FingerReading finger = Read(inputs.Of(seat));
        if (finger.at) setTarget(seat, finger.at);
        if (finger.lifted) setTarget(seat, std::nullopt);
    }
    inputs.EndStep();
}

}  // namespace seatfinger

}  // namespace QV::Main
