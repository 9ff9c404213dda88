// Last one standing: outs ruled per step, the party's order, the finish button and the winner.
#include "game/core/frame/LastStanding.h"

#include <algorithm>
#include <vector>

#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"

namespace QV::Main {

// Turns seats going out into a party order, a possible winner and the moment to offer the finish
// button. There are two ways in: RuleStep settles the object's own outs at the end of a step,
// while SeatOut and FinishButton work on an Elimination and roster that the caller owns. Start has
// to run before the first step, since it resets the counts and tallies the persons whose departure
// brings up the button.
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
    // With nothing pending the step changes no state: it repeats the winner already known, if any,
    // and never asks for the button.
    if (pending_ == 0) {
        step.winner = out_.Winner();
        return step;
    }
    pending_ = 0;
    step.winner = out_.EndStep();
    for (int seat : ranking_.Take(out_)) {
        const bool person = !roster.ComputerSeat(seat);
        if (ctx.playWithBot || person) GameRankRules::AddRank(ctx, seat);
        // The count reaches zero once per match, so the button is asked for at most once. With two
        // persons against two computer seats, that is the step in which the second person goes
        // out, unless it also settles the winner.
        if (person && persons_ > 0 && --persons_ == 0 && finishButton_ && !step.winner)
            step.showFinish = true;
    }
    return step;
}

std::optional<int> LastStanding::RuleStep(RankContext& ctx, const SeatRoster& roster, const void* sender) {
    const Step step = EndStep(ctx, roster);
    if (step.showFinish) {
        QVNotification::Push(sender, Constant::Notification::EID_PRO_GAME,
                             Constant::Notification::PLAYERFINISHGAME);
    }
    return step.winner;
}

bool LastStanding::SeatOut(Elimination& outs, SeatRoster& roster, RankContext ctx, int seat,
                           const void* sender) {
    // False means the seat's out was not accepted, and then roster and order stay untouched. True
    // says nothing about the match being over.
    if (!outs.Out(seat)) return false;
    roster.SetOut(seat);
    // The context is a copy, but its rank is a reference, so the seat still lands in the caller's
    // order.
    if (ctx.playWithBot || !roster.ComputerSeat(seat)) GameRankRules::AddRank(ctx, seat);
    const int mode = static_cast<int>(roster.Mode());
    if ((mode != 1 && mode != 2) || roster.ComputerSeat(seat)) return true;
    for (int s = 0; s < SeatRoster::kMaxSeats; ++s)
        if (roster.Present(s) && !roster.ComputerSeat(s) && outs.InPlay(s)) return true;
    // With a single seat left the match is already settled, so the button is pushed only while
    // several computer seats still play.
    if (outs.InPlayCount() > 1)
        QVNotification::Push(sender, Constant::Notification::EID_PRO_GAME,
                             Constant::Notification::PLAYERFINISHGAME);
    return true;
}

std::optional<int> LastStanding::FinishButton(Elimination& outs, SeatRoster& roster, RankContext ctx,
                                              engine::RandomStream& random) {
    const std::optional<int> winner = outs.FinishButtonWinner(roster, random);
    if (!winner) return std::nullopt;
    std::vector<int> rest = outs.SeatsInPlay();
    rest.erase(std::remove(rest.begin(), rest.end(), *winner), rest.end());
    // The losers go out in random order, each in a step of its own: with seats 1, 2 and 3 in play
    // and 2 winning, seats 1 and 3 take two rounds. The winner is returned but not added to the
    // order here.
    while (!rest.empty()) {
        const int pick = random.Range(0, static_cast<int>(rest.size()));
        const int seat = rest[static_cast<size_t>(pick)];
        rest.erase(rest.begin() + pick);
        if (outs.Out(seat)) {
            roster.SetOut(seat);
            if (ctx.playWithBot || !roster.ComputerSeat(seat)) GameRankRules::AddRank(ctx, seat);
        }
        outs.EndStep();
    }
    return winner;
}

}  // namespace QV::Main
