// The party board game's phases, shared vocabulary of the forms and the party state.
#pragma once

namespace QV::Main {

// The party's phase; MiniMatch stays from the start of a party mini-game until the next turn on the board.
enum class PartyProcess : int {
    None = 0,
    SetOrder = 1,
    P1stItemUsing = 2,
    Chessing = 3,
    ItemUsing = 4,
    ItemShopping = 5,
    MiniMatch = 6,
    GameWin = 7,
};

}  // namespace QV::Main
