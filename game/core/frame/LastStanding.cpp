// Last one standing: outs ruled per step, the party's order, the finish button and the winner.
#include "game/core/frame/LastStanding.h"

namespace QV::Main {

void LastStanding::Start(const SeatRoster& roster, bool finishButton) {
    out_.Start(roster);
    ranking_.Start();
    finishButton_ = finishButton;
    persons_ = 0;
    for (int seat = 0; seat < roster.Count(); ++seat)
        if (roster.Present(seat) && !roster.ComputerSeat(seat)) ++persons_;
}

LastStanding::Step LastStanding::EndStep(RankContext& ctx, const SeatRoster& roster) {
    Step step;
    step.winner = out_.EndStep();
    for (int seat : ranking_.Take(out_)) {
        const bool person = !roster.ComputerSeat(seat);
        if (ctx.playWithBot || person) GameRankRules::AddRank(ctx, seat);
        if (person && persons_ > 0 && --persons_ == 0 && finishButton_ && !step.winner) step.showFinish = true;
    }
    return step;
}

}  // namespace QV::Main
