// The party board game's process-wide state that the frame, forms and services read: the party phase, its
// mode and its seats. Until a party runs every field reads as "no party".
#pragma once

#include "framework/core/PartyProcess.h"
#include "framework/core/Singleton.h"

namespace QV::Main {

enum class ChassGameMode : int { EndPoint = 1, PrizeCup = 2 };

class ChessPartyGameMgr_Russian : public Singleton<ChessPartyGameMgr_Russian> {
public:
    // True while a party runs (any phase but None); the pause and end forms choose their party forms by it.
    bool InParty() const { return NowGameProcess != PartyProcess::None; }

    PartyProcess NowGameProcess = PartyProcess::None;
    ChassGameMode CurMode = ChassGameMode::EndPoint;
    // Seats in the party: the mini-game's player count.
    int PlayerNum = 0;
    // Bots fill the empty seats (which decides the seats of the finishing order).
    bool PlayWithBot = false;
    // The player mode of a party mini-game.
    int HumanPlayerNum = 0;

private:
    friend class Singleton<ChessPartyGameMgr_Russian>;
    ChessPartyGameMgr_Russian() = default;
};

}  // namespace QV::Main
