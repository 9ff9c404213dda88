// LastStanding, the manager's side: outs ranked as a party ranks them, the finish button asked for once no
// person is left in play with one or two people, and the finish button's winner with the rest ranked.
#include "game/core/frame/LastStanding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <string>

#include "engine/core/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {
namespace {

SeatRoster RosterOf(QVPlayerType mode, int seats = 4) {
    RosterSetup setup;
    setup.mode = mode;
    setup.gameSeats = seats;
    return SeatRoster::Build(setup);
}

TEST(LastStanding, OutsAreRankedPeopleAlwaysComputerSeatsWithBots) {
    struct Case {
        bool playWithBot;
        std::vector<int> ranked;
    } cases[] = {{false, {0}}, {true, {2, 0}}};
    for (const Case& c : cases) {
        SeatRoster roster = RosterOf(QVPlayerType::PLAYER);
        std::vector<int> order;
        RankContext rank{order, true, c.playWithBot, 2, 4, {}};
        Elimination outs;
        outs.Start(roster);
        EXPECT_TRUE(LastStanding::SeatOut(outs, roster, rank, 2, nullptr));
        EXPECT_TRUE(LastStanding::SeatOut(outs, roster, rank, 0, nullptr));
        EXPECT_FALSE(LastStanding::SeatOut(outs, roster, rank, 0, nullptr)) << "out once";
        EXPECT_FALSE(roster.InPlay(0));
        EXPECT_EQ(order, c.ranked) << c.playWithBot;
    }
}

TEST(LastStanding, TheFinishButtonIsAskedForOnceNoPersonIsLeftWithOneOrTwoPeople) {
    std::vector<std::string> log;
    QVNotification::SetObserver([&log](int, std::string_view key, const std::any&) {
        if (key == Constant::Notification::PLAYERFINISHGAME) log.emplace_back(key);
    });
    struct Case {
        QVPlayerType mode;
        std::vector<int> outs;
        bool due;
    } cases[] = {
        {QVPlayerType::ROBOT, {0}, true},         // the one person is out, three computer seats fight on
        {QVPlayerType::ROBOT, {2}, false},        // a computer seat out
        {QVPlayerType::PLAYER, {0}, false},       // one person still in play
        {QVPlayerType::PLAYER, {0, 1}, true},
        {QVPlayerType::PLAYERTHREE, {0, 1, 2}, false},  // three people: the match runs to its end
        {QVPlayerType::ROBOT, {1, 2, 0}, false},  // one seat left: the step decides, no button
    };
    for (const Case& c : cases) {
        SeatRoster roster = RosterOf(c.mode);
        std::vector<int> order;
        RankContext rank{order, false, false, static_cast<int>(c.mode), 4, {}};
        Elimination outs;
        outs.Start(roster);
        const size_t before = log.size();
        for (int seat : c.outs) LastStanding::SeatOut(outs, roster, rank, seat, nullptr);
        EXPECT_EQ(log.size() - before, c.due ? 1u : 0u) << static_cast<int>(c.mode) << " last out " << c.outs.back();
    }
    QVNotification::SetObserver({});
}

TEST(LastStanding, TheFinishButtonCrownsAComputerSeatInPlayAndRanksTheRest) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SeatRoster roster = RosterOf(QVPlayerType::ROBOT);
        std::vector<int> order;
        RankContext rank{order, true, true, 1, 4, {}};
        Elimination outs;
        outs.Start(roster);
        LastStanding::SeatOut(outs, roster, rank, 0, nullptr);
        LastStanding::SeatOut(outs, roster, rank, 3, nullptr);
        outs.EndStep();
        engine::RandomStream random(seed);
        const std::optional<int> winner = LastStanding::FinishButton(outs, roster, rank, random);
        ASSERT_TRUE(winner.has_value());
        EXPECT_TRUE(*winner == 1 || *winner == 2) << "never a seat that is out";
        EXPECT_EQ(outs.Winner(), winner);
        EXPECT_EQ(order.size(), 3u) << "everyone but the winner ranked";
        EXPECT_EQ(std::count(order.begin(), order.end(), *winner), 0);
    }
}

}  // namespace
}  // namespace QV::Main
