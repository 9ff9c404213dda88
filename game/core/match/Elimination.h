// "Last one standing": seats go out once, the finishing order, the last seat standing, and the finish
// button's winner among the seats still in play.
//
// Seats out in the same step: each is out at once (it acts no more), but the step's outs are ruled together
// when the step ends. None of them can be crowned because another of the same step fell first; they share
// the step's place, the lower seat ranked better. When the step leaves one seat in play, that seat wins;
// when it leaves none, the best of that step's seats wins (lowest seat).
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace engine {
class RandomStream;
}

namespace QV::Main {

class SeatRoster;

class Elimination {
public:
    static constexpr int kMaxSeats = 4;

    // A new match over the roster's seats in play.
    void Start(const SeatRoster& roster);
    // A new match over seats 0..seats-1.
    void Start(int seats);

    // Takes the seat out; false for a second cause, a seat not in play or once the match is decided.
    bool Out(int seat);
    bool IsOut(int seat) const;
    bool InPlay(int seat) const;
    int InPlayCount() const;
    std::vector<int> SeatsInPlay() const;

    // Rules the step's outs (see above): the winner once the match is decided, else none.
    std::optional<int> EndStep();
    std::optional<int> Winner() const { return winner_; }
    bool Decided() const { return winner_.has_value(); }
    // Best first: the winner, then the seats in reverse order of going out (one step's seats by seat
    // number). Seats still in play without a winner come first, by seat number.
    std::vector<int> FinishingOrder() const;

    // The finish button: a computer seat still in play (the person pressing it gives up), else any seat in
    // play; never a seat that is out or absent. Drawn from the game's stream; none when no seat is in play.
    std::optional<int> FinishButtonWinner(const SeatRoster& roster, engine::RandomStream& random) const;

private:
    std::array<bool, kMaxSeats> inPlay_{};
    // Seats out before this step, in order of going out (one step's seats ordered worst first).
    std::vector<int> outOrder_;
    std::vector<int> pending_;
    std::optional<int> winner_;
};

}  // namespace QV::Main
