// A person's hold button as its seat's input: the button's presses and releases write the seat's button, and
// the game's step takes the edges in the order they came.
#pragma once

#include "game/core/match/SeatInputs.h"

namespace QV::Main {

class AniButton_Russian;

namespace seatbutton {

// The button's presses and releases go to the seat's input; inputs must outlive the binding.
void Bind(AniButton_Russian& button, SeatInputs& inputs, int seat);
// The button writes nothing any more.
void Unbind(AniButton_Russian& button);

// The step's edges of a seat's button in the order they came: a press and its release call down then up; a
// release and a new press (the button held again) call up then down.
template <class Down, class Up>
void ApplyEdges(const SeatInput& in, Down&& down, Up&& up) {
    if (in.held) {
        if (in.released) up();
        if (in.pressed) down();
    } else {
        if (in.pressed) down();
        if (in.released) up();
    }
}

}  // namespace seatbutton

}  // namespace QV::Main
