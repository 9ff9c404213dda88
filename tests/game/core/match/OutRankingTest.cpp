// The ruled outs of an elimination handed on once each, worst first.
#include "game/core/match/OutRanking.h"

#include <gtest/gtest.h>

#include "game/core/match/Elimination.h"

namespace QV::Main {
namespace {

// Every case starts with four seats and reads the ranking after each step. In the third case seats
// 1 and 0 are already gone when 3 and 2 fall together, so that step hands on only {3}: seat 2 is
// the better of the two and stays as the winner.
TEST(OutRankingTest, StepsHandOnTheirOutsOnceWorstFirst) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> steps;  // the outs of each step
        std::vector<std::vector<int>> taken;  // what each step hands on
    } cases[] = {
        {"one at a time", {{1}, {3}, {0}}, {{1}, {3}, {0}}},
        {"two in a step: the higher seat is worse", {{2, 0}, {}}, {{2, 0}, {}}},
        {"the last two together: the better one wins and is not handed on", {{1}, {0}, {3, 2}}, {{1}, {0}, {3}}},
        {"a second cause changes nothing", {{1}, {1}}, {{1}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Elimination out;
        out.Start(4);
        OutRanking ranking;
        ranking.Start();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            for (int seat : c.steps[i]) out.Out(seat);
            // The step is closed before the ranking reads it, because outs of one step are ordered
            // against each other.
            out.EndStep();
            EXPECT_EQ(ranking.Take(out), c.taken[i]) << "step " << i;
        }
    }
}

TEST(OutRankingTest, ANewStartTakesAgain) {
    Elimination out;
    out.Start(3);
    OutRanking ranking;
    ranking.Start();
    out.Out(2);
    out.EndStep();
    EXPECT_EQ(ranking.Take(out), (std::vector<int>{2}));
    EXPECT_TRUE(ranking.Take(out).empty());
    // Start forgets what was handed on, so seat 2 comes out again although the elimination itself
    // was not restarted.
    ranking.Start();
    EXPECT_EQ(ranking.Take(out), (std::vector<int>{2}));
}

}  // namespace
}  // namespace QV::Main
