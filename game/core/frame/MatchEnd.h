// The end of a match: its typed result goes to the end form (the party's result form during a party),
// which shows the winners and hands the finishing order to the party.
#pragma once

#include <optional>

#include "game/core/match/MatchResult.h"

namespace QV::Main {

class MatchEnd {
public:
    // Opens the end form with the result; an empty order takes the party's finishing order so far.
    static void Open(MatchResult result);
    // The result opened last; none before any (put back by the process reset).
    static const std::optional<MatchResult>& Last();
};

}  // namespace QV::Main
