// Seat buttons.
#include "game/core/match/SeatButton.h"

#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main::seatbutton {

// Routes a button's pointer callbacks to one seat's Press and Release until Unbind clears them.
// The lambdas hold inputs by reference and the seat by value.
void Bind(AniButton_Russian& button, SeatInputs& inputs, int seat) {
    button.OnPointDown = [&inputs, seat] { inputs.Press(seat); };
    button.OnPointUp = [&inputs, seat] { inputs.Release(seat); };
}

void Unbind(AniButton_Russian& button) {
    button.OnPointDown = nullptr;
    button.OnPointUp = nullptr;
}

}  // namespace QV::Main::seatbutton
