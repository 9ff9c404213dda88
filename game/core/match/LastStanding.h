// The manager's side of a "last one standing" match over an Elimination: a seat going out is ranked in the
// party and, with one or two people, the finish button comes once every person is out; the finish button
// crowns a seat still in play and ranks the rest.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "game/core/frame/GameRankRules.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

class LastStanding {
public:
    // The seat goes out once (false for a second cause): out of the roster's play, into the party's
    // finishing order (a computer seat only when the party plays with bots), and "PLAYERFINISHGAME" pushed by
    // sender when it was the last person's seat out in mode 1 or 2 while others still play.
    static bool Out(Elimination& outs, SeatRoster& roster, RankContext ctx, int seat, const void* sender);
    // The finish button: the winner among the seats in play (none when none plays); the others go out in a
    // random order of the stream, so the party ranks them.
    static std::optional<int> FinishButton(Elimination& outs, SeatRoster& roster, RankContext ctx,
                                           engine::RandomStream& random);
};

}  // namespace QV::Main
