// The typed result of a seat and of a team.
#include "game/core/match/MatchResult.h"

#include <gtest/gtest.h>

#include "game/core/match/SeatRoster.h"

namespace QV::Main {
namespace {

// Builds results for a seat, a team and a level match and asks them the same questions. Winner()
// names the first winning seat as a PlayerId one above the seat number, since Player0 means
// nobody: seat 2 gives Player3.
TEST(MatchResult, SeatAndTeamWinners) {
    const MatchResult seat = MatchResult::OfSeat(2, {2, 0, 1});
    EXPECT_EQ(seat.Winner(), PlayerId::Player3);
    EXPECT_TRUE(seat.IsWinner(2));
    EXPECT_FALSE(seat.winnerTeam);
    EXPECT_EQ(seat.order, (std::vector<int>{2, 0, 1}));

    RosterSetup setup;
    setup.mode = QVPlayerType::TWOPLAYERVS;
    // Indexed by seat: seats 1 and 2 form team 1, so the team's Winner() is seat 1, Player2.
    setup.twoVsTwoTeams = {0, 1, 1, 0};
    const MatchResult team = MatchResult::OfTeam(1, SeatRoster::Build(setup));
    EXPECT_EQ(team.winnerTeam, 1);
    EXPECT_EQ(team.winnerSeats, (std::vector<int>{1, 2}));
    EXPECT_EQ(team.Winner(), PlayerId::Player2);
    EXPECT_FALSE(team.IsWinner(0));

    const MatchResult none;
    EXPECT_FALSE(none.HasWinner());
    EXPECT_EQ(none.Winner(), PlayerId::Player0);
    EXPECT_FALSE(MatchResult::OfTeam(5, SeatRoster::Build(setup)).HasWinner()) << "a team nobody sits in";
}

TEST(MatchResult, ALevelMatchListsEverySeatOfTheRoster) {
    RosterSetup setup;
    setup.mode = QVPlayerType::PLAYER;
    // Two people and one computer, so the list below shows that computer seats count in a level
    // match too.
    setup.gameSeats = 3;
    const MatchResult level = MatchResult::Level(SeatRoster::Build(setup));
    EXPECT_EQ(level.winnerSeats, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(level.winnerTeam);
    EXPECT_EQ(level.Winner(), PlayerId::Player1);
    EXPECT_FALSE(MatchResult::Level(SeatRoster{}).HasWinner()) << "an empty roster has nobody to list";
}

}  // namespace
}  // namespace QV::Main
