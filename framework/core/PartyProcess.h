// The party board game's phase and mode, and the query through which the layers below the game read the
// party state. The game installs the query when its party state comes up; until then it reads "no party".
#pragma once

#include <functional>

namespace QV::Main {

// The party's phase; MiniMatch stays from the draw of a party mini-game until its result form opens.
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

enum class ChassGameMode : int { EndPoint = 1, PrizeCup = 2 };

// What the frame, forms and services read of the party.
struct PartyStateView {
    PartyProcess NowGameProcess = PartyProcess::None;
    ChassGameMode CurMode = ChassGameMode::EndPoint;
    // Seats in the party: the mini-game's player count.
    int PlayerNum = 0;
    // The player mode of a party mini-game.
    int HumanPlayerNum = 0;
    // Bots fill the empty seats (which decides the seats of the finishing order).
    bool PlayWithBot = false;

    bool InParty() const { return NowGameProcess != PartyProcess::None; }
};

class PartyStateQuery {
public:
    using Reader = std::function<PartyStateView()>;
    // The one writer below the game: the party result form hands the board back (phase Chessing).
    using PhaseWriter = std::function<void(PartyProcess)>;

    static void Install(Reader reader, PhaseWriter writer = {});
    static void Uninstall();
    static PartyStateView Get();
    static bool InParty() { return Get().InParty(); }
    static void SetPhase(PartyProcess phase);
};

}  // namespace QV::Main
