// Last one standing: outs ruled per step, the party's order, the finish button and the winner.
#include "game/core/frame/LastStanding.h"

#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"

namespace QV::Main {

void LastStanding::Start(const SeatRoster& roster, bool finishButton) {
    out_.Start(roster);
    ranking_.Start();
    finishButton_ = finishButton;
    persons_ = 0;
    pending_ = 0;
    for (int seat = 0; seat < roster.Count(); ++seat)
        if (roster.Present(seat) && !roster.ComputerSeat(seat)) ++persons_;
}

LastStanding::Step LastStanding::EndStep(RankContext& ctx, const SeatRoster& roster) {
    Step step;
    if (pending_ == 0) {
        step.winner = out_.Winner();
        return step;
    }
    pending_ = 0;
    step.winner = out_.EndStep();
    for (int seat : ranking_.Take(out_)) {
        const bool person = !roster.ComputerSeat(seat);
        if (ctx.playWithBot || person) GameRankRules::AddRank(ctx, seat);
        if (person && persons_ > 0 && --persons_ == 0 && finishButton_ && !step.winner) step.showFinish = true;
    }
    return step;
}

std::optional<int> LastStanding::RuleStep(RankContext& ctx, const SeatRoster& roster, const void* sender) {
    const Step step = EndStep(ctx, roster);
    if (step.showFinish) {
        QVNotification::Push(sender, Constant::Notification::EID_PRO_GAME, Constant::Notification::PLAYERFINISHGAME);
    }
    return step.winner;
}

}  // namespace QV::Main
