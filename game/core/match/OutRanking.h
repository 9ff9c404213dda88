// The seats an elimination has ruled out, handed on once each, worst first: what a last-one-standing game
// appends to the party's order after each step (the winner goes last, through WinGame).
#pragma once

#include <array>
#include <vector>

namespace QV::Main {

class Elimination;

class OutRanking {
public:
    void Start() { taken_.fill(false); }
    // Seats ruled out and not taken before, worst first. Call it after the elimination's EndStep.
    std::vector<int> Take(const Elimination& out);

private:
    std::array<bool, 4> taken_{};
};

}  // namespace QV::Main
