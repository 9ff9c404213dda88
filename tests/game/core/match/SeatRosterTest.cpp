// The roster for every mode, a party of two and three people with computer seats, and autoplay.
#include "game/core/match/SeatRoster.h"

#include <gtest/gtest.h>

#include <string>

namespace QV::Main {
namespace {

// P person, C computer, - nobody; then the teams.
std::string Drivers(const SeatRoster& roster) {
    std::string out;
    // The loop runs over the seat limit and not over Count, so seats nobody fills show up as '-'
    // and the string keeps its length.
    for (int s = 0; s < SeatRoster::kMaxSeats; ++s) {
        out += roster.DrivenByPerson(s) ? 'P' : roster.DrivenByComputer(s) ? 'C' : '-';
    }
    return out;
}

std::string Teams(const SeatRoster& roster) {
    std::string out;
    // Only the seats of this match are listed, so a duel gives "01" and a party of three without
    // bots gives "012".
    for (int s = 0; s < roster.Count(); ++s) out += std::to_string(roster.Team(s));
    return out;
}

PartyStateView Party(int people, bool bots) {
    PartyStateView party;
    party.NowGameProcess = PartyProcess::MiniMatch;
    party.HumanPlayerNum = people;
    party.PlayWithBot = bots;
    // With bots the party counts a full table of four; without them it counts just its people, and
    // the roster then leaves the other seats empty.
    party.PlayerNum = bots ? 4 : people;
    return party;
}

// The drivers and the people are separate expectations: under autoplay the drivers read "CCCC"
// while the people count stays what the mode or party gave.
struct RosterCase {
    const char* name;
    QVPlayerType mode;
    int gameSeats;
    PartyStateView party;
    bool autoplay;
    const char* drivers;
    const char* teams;
    int people;
};

TEST(SeatRoster, BuiltFromModePartyAndAutoplay) {
    // The game's seats and the party both limit the table. A party of two with bots fills four
    // seats in a game of four, but in a duel it gets two and no bot. Two against two pairs
    // neighbours, "0011", when the setup names no teams.
    const RosterCase cases[] = {
        {"one person", QVPlayerType::ROBOT, 4, {}, false, "PCCC", "0123", 1},
        {"two people", QVPlayerType::PLAYER, 4, {}, false, "PPCC", "0123", 2},
        {"three people", QVPlayerType::PLAYERTHREE, 4, {}, false, "PPPC", "0123", 3},
        {"four people", QVPlayerType::PLAYERFOUR, 4, {}, false, "PPPP", "0123", 4},
        {"two against two", QVPlayerType::TWOPLAYERVS, 4, {}, false, "PPPP", "0011", 4},
        {"a duel against the computer", QVPlayerType::ROBOT, 2, {}, false, "PC--", "01", 1},
        {"a duel of two", QVPlayerType::PLAYER, 2, {}, false, "PP--", "01", 2},
        {"party of two with bots", QVPlayerType::PLAYER, 4, Party(2, true), false, "PPCC", "0123", 2},
        {"party of three with bots", QVPlayerType::PLAYERTHREE, 4, Party(3, true), false, "PPPC", "0123", 3},
        {"party of three, no bots", QVPlayerType::PLAYERTHREE, 4, Party(3, false), false, "PPP-", "012", 3},
        {"party of two in a duel", QVPlayerType::PLAYER, 2, Party(2, true), false, "PP--", "01", 2},
        {"autoplay of one person", QVPlayerType::ROBOT, 4, {}, true, "CCCC", "0123", 1},
        {"autoplay of two against two", QVPlayerType::TWOPLAYERVS, 4, {}, true, "CCCC", "0011", 4},
        {"autoplay in a party of two", QVPlayerType::PLAYER, 4, Party(2, true), true, "CCCC", "0123", 2},
    };
    for (const RosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        RosterSetup setup;
        setup.mode = c.mode;
        setup.gameSeats = c.gameSeats;
        setup.party = c.party;
        setup.autoplay = c.autoplay;
        setup.level = QVAILevel::Hard;
        const SeatRoster roster = SeatRoster::Build(setup);
        EXPECT_EQ(Drivers(roster), c.drivers);
        EXPECT_EQ(Teams(roster), c.teams);
        EXPECT_EQ(roster.PersonCount(), c.people) << "autoplay keeps the people's seats theirs for ranking";
        EXPECT_EQ(roster.InPlayCount(), roster.Count());
        for (int s = 0; s < roster.Count(); ++s) {
            EXPECT_EQ(roster.At(s).level, QVAILevel::Hard);
            // ComputerSeat tells whose seat it is, not who steers it now. People take the lowest
            // seats, so with two people seats 0 and 1 are theirs even in the autoplay rows, where
            // DrivenByComputer holds for them as well.
            EXPECT_EQ(roster.ComputerSeat(s), s >= c.people);
        }
    }
}

TEST(SeatRoster, TwoAgainstTwoTakesTheGamesPairing) {
    RosterSetup setup;
    setup.mode = QVPlayerType::TWOPLAYERVS;
    // The pairing is indexed by seat: seats 0 and 3 play against 1 and 2, in place of the default
    // "0011".
    setup.twoVsTwoTeams = {0, 1, 1, 0};
    EXPECT_EQ(Teams(SeatRoster::Build(setup)), "0110");
}

TEST(SeatRoster, ASeatGoesOutOnceAndOddSeatsReadEmpty) {
    // A default setup gives four seats in play, so one out leaves three.
    SeatRoster roster = SeatRoster::Build({});
    EXPECT_TRUE(roster.SetOut(2));
    // The result says whether this call changed anything, so a caller can act on an out just once.
    EXPECT_FALSE(roster.SetOut(2));
    EXPECT_FALSE(roster.InPlay(2));
    EXPECT_EQ(roster.InPlayCount(), 3);
    for (int odd : {-1, 4, 99}) {
        EXPECT_FALSE(roster.Present(odd));
        EXPECT_FALSE(roster.SetOut(odd));
        // Minus one is no real team, so an odd seat can't be mistaken for a member of team 0.
        EXPECT_EQ(roster.Team(odd), -1);
    }
}

TEST(SeatRoster, AutoplaySwitchedOnDuringAMatchTakesEverySeat) {
    // The switch is static and shared by all rosters, so the test first checks that no earlier one
    // left it on.
    EXPECT_FALSE(SeatRoster::Autoplay());
    RosterSetup setup;
    setup.mode = QVPlayerType::PLAYER;
    setup.gameSeats = 3;
    const SeatRoster roster = SeatRoster::Build(setup);
    EXPECT_EQ(Drivers(roster), "PPC-");
    // The roster is const and is not rebuilt, yet its answers change: the drivers follow the
    // switch at the time of asking, not at Build.
    SeatRoster::SetAutoplay(true);
    EXPECT_EQ(Drivers(roster), "CCC-") << "an absent seat stays absent";
    // Switching it back shows that the people get their seats again, and also keeps the static
    // switch from reaching later tests.
    SeatRoster::SetAutoplay(false);
    EXPECT_EQ(Drivers(roster), "PPC-");
}

TEST(SeatRoster, FieldedTeamsFillTheSeatsAPartyLeftEmptyWithComputers) {
    struct Case {
        const char* name;
        QVPlayerType mode;
        PartyStateView party;
        const char* drivers;
        int people;
    };
    const Case cases[] = {
        {"one person", QVPlayerType::ROBOT, {}, "PCCC", 1},
        {"two against two", QVPlayerType::TWOPLAYERVS, {}, "PPPP", 4},
        {"party of three, no bots", QVPlayerType::PLAYERTHREE, Party(3, false), "PPPC", 3},
        {"party of two, no bots", QVPlayerType::PLAYER, Party(2, false), "PPCC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RosterSetup setup;
        setup.mode = c.mode;
        setup.party = c.party;
        setup.level = QVAILevel::Easy;
        SeatRoster roster = SeatRoster::Build(setup);
        // FieldTeams works on a built roster and replaces its teams. A party of three without bots
        // comes out of Build with seat 3 empty; here that seat gets a computer and counts as in
        // play.
        roster.FieldTeams(4, {0, 1, 1, 0});
        EXPECT_EQ(Drivers(roster), c.drivers);
        EXPECT_EQ(Teams(roster), "0110");
        EXPECT_EQ(roster.Count(), 4);
        EXPECT_EQ(roster.InPlayCount(), 4);
        EXPECT_EQ(roster.PersonCount(), c.people) << "a fielded seat is never a person's";
        // Seat 3 is the last one, so it belongs to a person only when all four seats do.
        EXPECT_TRUE(roster.ComputerSeat(3) == (c.people < 4));
        EXPECT_EQ(roster.At(3).level, QVAILevel::Easy);
    }
}

}  // namespace
}  // namespace QV::Main
