// Elimination: out once, the finishing order, seats out in one step, and the finish button's winner.
#include "game/core/match/Elimination.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {
namespace {

// Checks who is out, who wins and in which order the seats finish. Start sets the seats, Out marks
// a seat during a step, and EndStep rules on the whole step, returning the winner or nothing while
// the match goes on. The finishing order runs from best to worst: seats still in play by number,
// then the seats out, latest step first. FinishButtonWinner picks a winner for a match that is cut
// short.
TEST(Elimination, ASeatGoesOutOnce) {
    Elimination e;
    e.Start(4);
    EXPECT_TRUE(e.Out(2));
    EXPECT_FALSE(e.Out(2)) << "a second cause of going out is ignored";
    EXPECT_EQ(e.EndStep(), std::nullopt);
    EXPECT_FALSE(e.Out(2));
    EXPECT_EQ(e.InPlayCount(), 3);
    EXPECT_EQ(e.FinishingOrder(), (std::vector<int>{0, 1, 3, 2}));
}

TEST(Elimination, LastOneStandingWinsInOrderOfGoingOut) {
    Elimination e;
    e.Start(4);
    for (int seat : {1, 3}) {
        e.Out(seat);
        EXPECT_EQ(e.EndStep(), std::nullopt);
    }
    e.Out(0);
    EXPECT_EQ(e.EndStep(), 2);
    // The tail reads backwards in time: seat 1 went out first, then 3, then 0.
    EXPECT_EQ(e.FinishingOrder(), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_FALSE(e.Out(2)) << "the decided match takes nobody out";
    EXPECT_EQ(e.Winner(), 2);
}

// Seats in earlier each get a step of their own and fill the end of the order; those in together
// share one step and are ranked by seat number. With earlier {0, 1} and together {3, 2}, seat 2
// wins, 3 is second, and 1 and 0 follow, giving {2, 3, 1, 0}.
struct SameStepCase {
    const char* name;
    int seats;
    std::vector<int> earlier;  // out one per step before
    std::vector<int> together;  // out in one step, in handling order
    int winner;
    std::vector<int> order;
};

TEST(Elimination, SeatsOutInOneStepAreRuledTogether) {
    const SameStepCase cases[] = {
        {"two of three fall, the third stands", 3, {}, {0, 2}, 1, {1, 0, 2}},
        {"the last two fall together: the lower seat wins", 4, {0, 1}, {3, 2}, 2, {2, 3, 1, 0}},
        {"handling order does not matter", 4, {0, 1}, {2, 3}, 2, {2, 3, 1, 0}},
        {"everybody falls in the first step", 4, {}, {1, 3, 0, 2}, 0, {0, 1, 2, 3}},
    };
    for (const SameStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Elimination e;
        e.Start(c.seats);
        for (int seat : c.earlier) {
            e.Out(seat);
            // An ASSERT, because a match decided here would leave nothing for the shared step to
            // show.
            ASSERT_EQ(e.EndStep(), std::nullopt);
        }
        for (int seat : c.together) {
            EXPECT_TRUE(e.Out(seat));
            // Holds even in the last row, where all four seats are marked out before EndStep
            // rules.
            EXPECT_FALSE(e.Decided()) << "the first handled never crowns another of the same step";
        }
        EXPECT_EQ(e.EndStep(), c.winner);
        EXPECT_EQ(e.FinishingOrder(), c.order);
    }
}

TEST(Elimination, FinishButtonNeverCrownsASeatOutOrAbsent) {
    RosterSetup setup;
    // One person in seat 0 and computers in seats 1 and 2, so once 1 is out a single computer seat
    // is left.
    setup.mode = QVPlayerType::ROBOT;
    setup.gameSeats = 3;  // seat 3 absent
    const SeatRoster roster = SeatRoster::Build(setup);
    engine::RandomStream random(7);
    Elimination e;
    e.Start(roster);
    e.Out(1);
    e.EndStep();
    std::set<int> winners;
    // Repeated because a single draw could hit the right seat by chance. Asking does not decide
    // the match, so seat 2 can still go out below.
    for (int i = 0; i < 50; ++i) winners.insert(*e.FinishButtonWinner(roster, random));
    EXPECT_EQ(winners, (std::set<int>{2})) << "the computer seat still in play, never the out or absent one";

    e.Out(2);
    e.EndStep();
    EXPECT_EQ(e.FinishButtonWinner(roster, random), 0) << "only the person is left";

    RosterSetup four;
    four.mode = QVPlayerType::PLAYERFOUR;
    const SeatRoster people = SeatRoster::Build(four);
    Elimination all;
    all.Start(people);
    all.Out(0);
    // No EndStep follows: seats marked out in the current step are already barred from winning.
    all.Out(1);
    winners.clear();
    for (int i = 0; i < 50; ++i) winners.insert(*all.FinishButtonWinner(people, random));
    EXPECT_EQ(winners, (std::set<int>{2, 3})) << "all people: any seat in play";
}

TEST(Elimination, NoSeatInPlayGivesNoFinishWinner) {
    const SeatRoster roster = SeatRoster::Build({});
    Elimination e;
    e.Start(0);
    engine::RandomStream random(1);
    EXPECT_EQ(e.FinishButtonWinner(roster, random), std::nullopt);
    // With no seats started, even seat 0 is refused, just like a number beyond the table.
    EXPECT_FALSE(e.Out(0));
    EXPECT_FALSE(e.Out(7));
}

TEST(Elimination, StartsFromTheRostersSeatsInPlay) {
    RosterSetup setup;
    setup.gameSeats = 2;
    SeatRoster roster = SeatRoster::Build(setup);
    Elimination e;
    e.Start(roster);
    EXPECT_EQ(e.SeatsInPlay(), (std::vector<int>{0, 1}));
    e.Out(0);
    // With two seats, the first one out decides the match for the other.
    EXPECT_EQ(e.EndStep(), 1);
}

}  // namespace
}  // namespace QV::Main
