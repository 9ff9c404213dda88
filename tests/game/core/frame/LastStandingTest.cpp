// Last one standing without a scene: who wins a step, the party's order and when the finish button shows.
#include "game/core/frame/LastStanding.h"

#include <gtest/gtest.h>

#include <vector>

namespace QV::Main {
namespace {

// Builds the roster for a mode on a four-seat game by default; the mode decides which of the seats
// are persons and which computers.
SeatRoster Roster(QVPlayerType mode, int seats = 4) {
    RosterSetup setup;
    setup.mode = mode;
    setup.gameSeats = seats;
    return SeatRoster::Build(setup);
}

// Each row plays a list of steps. Seats that go out in one step are ranked from the highest seat
// down, whatever order they were reported in: {0, 2, 3} leaves seat 1 as winner and appends 3, 2,
// 0.
TEST(LastStandingTest, StepsTable) {
    struct Case {
        const char* name;
        QVPlayerType mode;
        bool inParty, withBots, finishButton;
        std::vector<std::vector<int>> steps;
        std::optional<int> winner;
        int finishAtStep;  // -1: never
        std::vector<int> rank;  // worst first, the winner not included
    } cases[] = {
        {"last one standing", QVPlayerType::PLAYERFOUR, true, false, true, {{1}, {3}, {0}}, 2, -1, {1, 3, 0}},
        {"the last two in one step: the lower seat wins", QVPlayerType::PLAYERFOUR, true, false, true, {{0}, {2}, {3, 1}}, 1, -1, {0, 2, 3}},
        {"three together leave one", QVPlayerType::PLAYERFOUR, true, false, true, {{0, 2, 3}}, 1, -1, {3, 2, 0}},
        {"the person out first asks for the button", QVPlayerType::ROBOT, false, false, true, {{0}, {2}}, std::nullopt, 0, {}},
        {"no button where the game has none", QVPlayerType::ROBOT, false, false, false, {{0}}, std::nullopt, -1, {}},
        {"the person out last ends it: no button", QVPlayerType::ROBOT, false, false, true, {{1}, {2}, {0}}, 3, -1, {}},
        {"a party without bots ranks only persons", QVPlayerType::PLAYER, true, false, true, {{3}, {1}, {2}}, 0, -1, {1}},
        {"a party with bots ranks every seat", QVPlayerType::PLAYER, true, true, true, {{3}, {2}}, std::nullopt, -1, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeatRoster roster = Roster(c.mode);
        // The context writes into this vector, which is why it is declared first and compared
        // after the loop.
        std::vector<int> rank;
        RankContext ctx{rank, c.inParty, c.withBots, static_cast<int>(c.mode), 4, {}};
        LastStanding standing;
        standing.Start(roster, c.finishButton);
        std::optional<int> winner;
        int finishAt = -1;
        // Steps after the one that names a winner are not played.
        for (size_t i = 0; i < c.steps.size() && !winner; ++i) {
            // Seats of one step are all reported before EndStep, so they count as out together:
            // {3, 1} as the last two gives seat 1 the win and ranks seat 3.
            for (int seat : c.steps[i]) standing.Out(seat);
            const LastStanding::Step step = standing.EndStep(ctx, roster);
            if (step.showFinish) {
                // A second request in the same match fails here, because finishAt already holds
                // the first one's step.
                EXPECT_EQ(finishAt, -1) << "asked once";
                finishAt = static_cast<int>(i);
            }
            winner = step.winner;
        }
        EXPECT_EQ(winner, c.winner);
        EXPECT_EQ(finishAt, c.finishAtStep);
        EXPECT_EQ(rank, c.rank);
    }
}

}  // namespace
}  // namespace QV::Main
