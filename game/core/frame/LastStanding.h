// Last one standing over the match's elimination: the outs of each step go to the party's order (person
// seats always, computer seats when the party plays with bots), the finish button is asked for once no
// person is left where the game offers it, and the last seat standing wins.
#pragma once

#include <optional>

#include "engine/core/Random.h"

#include "game/core/frame/GameRankRules.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/OutRanking.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

class LastStanding {
public:
    // A new match over the roster's seats; finishButton: the game shows its finish button once every person
    // seat is out.
    void Start(const SeatRoster& roster, bool finishButton);
    // Takes the seat out; false for a second cause, an absent seat or once decided.
    bool Out(int seat) {
        const bool out = out_.Out(seat);
        if (out) ++pending_;
        return out;
    }
    // Whether this step has outs to rule (a step without any costs nothing).
    bool StepHasOuts() const { return pending_ > 0; }
    bool InPlay(int seat) const { return out_.InPlay(seat); }
    const Elimination& Outs() const { return out_; }

    struct Step {
        std::optional<int> winner;
        // The last person seat went out in this step and the match goes on.
        bool showFinish = false;
    };
    // Rules the step's outs together (Elimination's rule) and ranks them in the party.
    Step EndStep(RankContext& ctx, const SeatRoster& roster);
    // The same, and when the last person went out pushes "PLAYERFINISHGAME" on the running game's channel
    // (the form shows its finish button); the winner once the match is decided.
    std::optional<int> RuleStep(RankContext& ctx, const SeatRoster& roster, const void* sender);

    // For a game that keeps its own Elimination: the seat goes out once (false for a second cause), out of
    // the roster's play and into the party's order (a computer seat only when the party plays with bots);
    // with one or two people "PLAYERFINISHGAME" is pushed once the last person is out while others play.
    static bool SeatOut(Elimination& outs, SeatRoster& roster, RankContext ctx, int seat, const void* sender);
    // The finish button over such an Elimination: the winner among the seats in play (none when none plays);
    // the others go out in a random order of the stream, so the party ranks them.
    static std::optional<int> FinishButton(Elimination& outs, SeatRoster& roster, RankContext ctx,
                                           engine::RandomStream& random);

private:
    Elimination out_;
    OutRanking ranking_;
    bool finishButton_ = false;
    int persons_ = 0;
    int pending_ = 0;
};

}  // namespace QV::Main
