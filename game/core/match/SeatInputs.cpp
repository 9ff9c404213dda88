// Per-seat input with edges kept until the fixed step has read them.
#include "game/core/match/SeatInputs.h"

namespace QV::Main {

namespace {
// Stores what writers report for each seat and collects button edges and taps until EndStep clears
// them. Writers drop an invalid seat, while Of answers it with this shared idle input.
const SeatInput kIdle{};
bool Valid(int seat) {
    return seat >= 0 && seat < SeatInputs::kSeats;
}
}  // namespace

void SeatInputs::SetStick(int seat, engine::Vector2 stick) {
    if (!Valid(seat)) return;
    // A stick of (3, 4) has length 5 and is stored as (0.6, 0.8); shorter sticks keep their
    // length.
    const float length = stick.Magnitude();
    if (!(length == length)) stick = engine::Vector2::zero();  // NaN from a broken writer
    else if (length > 1.0f) stick = stick / length;
    seats_[static_cast<size_t>(seat)].stick = stick;
}

void SeatInputs::SetButton(int seat, bool down) {
    if (!Valid(seat)) return;
    SeatInput& in = seats_[static_cast<size_t>(seat)];
    // Repeating the current state raises no edge, so a drag that keeps pressing counts as one
    // press.
    if (down == in.held) return;
    in.held = down;
    if (down) in.pressed = true;
    else in.released = true;
}

void SeatInputs::Tap(int seat, engine::Vector2 point) {
    if (Valid(seat)) seats_[static_cast<size_t>(seat)].tap = point;
}

const SeatInput& SeatInputs::Of(int seat) const {
    return Valid(seat) ? seats_[static_cast<size_t>(seat)] : kIdle;
}

void SeatInputs::EndStep() {
    for (SeatInput& in : seats_) {
        in.pressed = false;
        in.released = false;
        in.tap.reset();
    }
}

void SeatInputs::EndFrame(float fixedTime) {
    // The stored time starts at -1, so a first call at time 0 already ends a step.
    if (fixedTime == lastFixedTime_) return;
    lastFixedTime_ = fixedTime;
    EndStep();
}

void SeatInputs::Clear() {
    seats_ = {};
}

}  // namespace QV::Main
