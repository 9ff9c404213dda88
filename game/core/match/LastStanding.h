// A last-one-standing match: the seats go out one by one (ranked in a party: people always, computer seats
// when the party plays with bots), the finish button is due once no person is left in play with one or two
// people seated, and each step's outs are ruled together by Elimination.
#pragma once

#include <optional>

#include "game/core/frame/GameRankRules.h"
#include "game/core/match/Elimination.h"

namespace engine {
class RandomStream;
}

namespace QV::Main {

class SeatRoster;

class LastStanding {
public:
    void Start(const SeatRoster& roster) { elimination_.Start(roster); }
    // Takes the seat out of play (and out of the roster's play) and ranks it; false when it was not in play.
    bool Out(int seat, SeatRoster& roster, RankContext& rank);
    // Whether this out leaves the finish button due: a person's seat went, one or two people sit, none of
    // them is in play and at least two seats still are.
    bool FinishButtonDue(int seat, const SeatRoster& roster) const;
    // Rules the step's outs: the winner once decided.
    std::optional<int> EndStep() { return elimination_.EndStep(); }
    // The finish button: a winner among the seats in play (never one that is out); every other seat in play
    // goes out in a random order, so a party ranks them. None when no seat is in play.
    std::optional<int> Finish(SeatRoster& roster, RankContext& rank, engine::RandomStream& random);

    const Elimination& Outs() const { return elimination_; }

private:
    Elimination elimination_;
};

}  // namespace QV::Main
