// Seat fingers.
#include "game/core/match/SeatFinger.h"

#include "framework/core/QVMath.h"

namespace QV::Main::seatfinger {

// Stores a finger as the seat's tap point plus its held button, which Read turns back into a
// position and a lift.
void Down(SeatInputs& inputs, int seat, engine::Vector2 world) {
    inputs.Tap(seat, world);
    inputs.Press(seat);
}

void DownOnScreen(SeatInputs& inputs, int seat, engine::Vector2 screenPixel) {
    const engine::Vector3 w = QVMath::GetWorldPos(screenPixel);
    Down(inputs, seat, {w.x, w.y});
}

void Up(SeatInputs& inputs, int seat) { inputs.Release(seat); }

FingerReading Read(const SeatInput& input) {
    // Lifting and touching again between two steps leaves held true, so it is no lift.
    return {input.tap, input.released && !input.held};
}

}  // namespace QV::Main::seatfinger
