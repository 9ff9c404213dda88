// The typed match result from the win call to the end form, and in a party to its result form's ranking.
#include "game/core/frame/MatchEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UILocalization.h"

#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {
namespace {

using testgame::kTapDuelType;
using testgame::TapDuelGameMgr_Russian;
// A match outside a party ends on the first form and one inside a party on the second. The tests
// read both through the same form class, so the id alone tells which way the result went.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);

// The match is entered for two persons, but the result is built from a two-against-two roster.
// Seats 2 and 3 can thus reach the form only through the result itself, not through the match's
// own mode.
TEST(MatchEnd, ATeamResultReachesTheEndForm) {
    GameFrameFixture f;
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    // Waiting for the started flag gives the later check its meaning: the flag was set, so finding
    // it false shows that the win call cleared it.
    ASSERT_TRUE(f.StepUntil([] { return TapDuelGameMgr_Russian::Instance().HaveStartGame(); }, 5));
    RosterSetup teams;
    teams.mode = QVPlayerType::TWOPLAYERVS;
    TapDuelGameMgr_Russian::Instance().WinMatch(MatchResult::OfTeam(1, SeatRoster::Build(teams)));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    auto* end = f.FormLogic<QVPartyGameEndForm_Russian>(kEnd);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->WinnerSeats(), (std::vector<int>{2, 3}));
    // For a team, the single winner id is the first of its seats, here 2 out of 2 and 3.
    EXPECT_EQ(end->WinID(), 2);
    // Last() may be empty, so it is asserted before it is dereferenced.
    ASSERT_TRUE(MatchEnd::Last());
    EXPECT_EQ(MatchEnd::Last()->winnerTeam, 1);
    EXPECT_FALSE(TapDuelGameMgr_Russian::Instance().HaveStartGame());
    // A second win call of the same match opens nothing more.
    TapDuelGameMgr_Russian::Instance().WinMatch(MatchResult::OfSeat(0));
    // Had the second call been taken, a result for seat 0 alone would have replaced the team's.
    EXPECT_EQ(MatchEnd::Last()->winnerTeam, 1);
}

// The order given to OfSeat runs from best to worst, and the party's form must return it unchanged
// with the winner, seat 1, in front.
TEST(MatchEnd, InAPartyTheResultsOrderIsTheRankingHandedBack) {
    GameFrameFixture f;
    // The party state is installed before the game is entered, so the whole match runs as a
    // party's mini match with one person and three bots.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 4;
        v.HumanPlayerNum = 1;
        v.PlayWithBot = true;
        return v;
    });
    // UIExtension asks for the party phase through a query of its own. Reading it from the
    // installed state keeps the two from disagreeing about whether a party is on.
    UIExtension::SetPartyPhaseQuery([] { return PartyStateQuery::Get().NowGameProcess; });
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([] { return TapDuelGameMgr_Russian::Instance().HaveStartGame(); }, 5));
    TapDuelGameMgr_Russian::Instance().WinMatch(MatchResult::OfSeat(1, {1, 3, 0, 2}));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    auto* result = f.FormLogic<QVPartyGameEndForm_Russian>(kPartyEnd);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->WinnerSeats(), (std::vector<int>{1}));
    EXPECT_EQ(result->WinIDs(), (std::vector<int>{1, 3, 0, 2}));
}

// The one-seat win call takes the same road: a typed result on the end form, the party's ranking as its order.
TEST(MatchEnd, WinGameEndsTheMatchWithTheSeatsTypedResult) {
    // Each pass has its own fixture, so the match played alone and the one in a party do not share
    // a framework.
    for (const bool party : {false, true}) {
        SCOPED_TRACE(party ? "in a party" : "alone");
        GameFrameFixture f;
        // Only the party pass installs the state, this time with four persons to match the
        // PLAYERFOUR mode entered below.
        if (party) {
            PartyStateQuery::Install([] {
                PartyStateView v;
                v.NowGameProcess = PartyProcess::MiniMatch;
                v.PlayerNum = 4;
                v.HumanPlayerNum = 4;
                return v;
            });
            UIExtension::SetPartyPhaseQuery([] { return PartyStateQuery::Get().NowGameProcess; });
        }
        ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::PLAYERFOUR));
        ASSERT_TRUE(f.SkipCountdown());
        ASSERT_TRUE(f.StepUntil([] { return TapDuelGameMgr_Russian::Instance().HaveStartGame(); }, 5));
        // Seats count from 0 and PlayerId from Player1, so seat 2 is expected as Player3 further
        // down.
        TapDuelGameMgr_Russian::Instance().WinGame(2);
        const int form = party ? kPartyEnd : kEnd;
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(form); }, 10));
        // The pointer form of any_cast gives null instead of throwing when the form was opened
        // with another type, such as a bare PlayerId, or with no argument at all. The assert below
        // then reports it.
        const auto* typed = std::any_cast<MatchResult>(f.OpenedWith(form));
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->winnerSeats, (std::vector<int>{2}));
        EXPECT_EQ(f.EndWinner(form), PlayerId::Player3);
        ASSERT_TRUE(MatchEnd::Last());
        EXPECT_EQ(MatchEnd::Last()->winnerSeat, 2);
        EXPECT_FALSE(TapDuelGameMgr_Russian::Instance().HaveStartGame());
        auto* end = f.FormLogic<QVPartyGameEndForm_Russian>(form);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->WinnerSeats(), (std::vector<int>{2}));
        if (party) {
            // WinGame is given no order, so the one in the result is compared with the ranking
            // that the game's running state holds.
            EXPECT_EQ(typed->order, GameRuningTimeData_Russian::Instance().GetPlayerRank());
            // Calling front() on an empty vector is undefined, so this has to stop the test first.
            ASSERT_FALSE(end->WinIDs().empty());
            EXPECT_EQ(end->WinIDs().front(), 2) << "the winner heads the ranking handed back";
        }
    }
}

// The banner names the seat as the HUDs do, a computer seat as the computer, and a team's two side by side.
TEST(MatchEnd, TheEndFormNamesEachWinnerAsTheHudDoes) {
    // One row per kind of winner. The banners are listed in the order of the form's winner seats,
    // which is how the loop below pairs them.
    struct Case {
        QVPlayerType mode;
        bool team;
        int winner;  // a seat, or the team
        std::vector<std::pair<std::string, float>> banners;  // dictionary key and x of each winner shown
    };
    // Seat 1 appears twice on purpose: against a person it is Red, against the computer it is
    // named as the computer. A single winner stands in the middle at 0, while team 1 puts seat 2
    // at -230 and seat 3 at 230.
    const std::vector<Case> cases = {
        {QVPlayerType::PLAYER, false, 1, {{"SEAT.RedWins", 0.0f}}},
        {QVPlayerType::ROBOT, false, 0, {{"SEAT.BlueWins", 0.0f}}},
        {QVPlayerType::ROBOT, false, 1, {{"SEAT.ComputerWins", 0.0f}}},
        {QVPlayerType::TWOPLAYERVS, true, 1, {{"SEAT.GreenWins", -230.0f}, {"SEAT.YellowWins", 230.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameFrameFixture f;
        ASSERT_TRUE(f.EnterGame(kTapDuelType, c.mode));
        ASSERT_TRUE(f.SkipCountdown());
        ASSERT_TRUE(f.StepUntil([] { return TapDuelGameMgr_Russian::Instance().HaveStartGame(); }, 5));
        // Only a team result needs this roster, to turn the team's number into its seats.
        RosterSetup setup;
        setup.mode = c.mode;
        TapDuelGameMgr_Russian::Instance().WinMatch(c.team ? MatchResult::OfTeam(c.winner, SeatRoster::Build(setup))
                                                           : MatchResult::OfSeat(c.winner));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
        auto* end = f.FormLogic<QVPartyGameEndForm_Russian>(kEnd);
        ASSERT_NE(end, nullptr);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(end->WinnerSeats().size(), c.banners.size());
        for (size_t i = 0; i < c.banners.size(); ++i) {
            // The figure is looked up by seat, not by position: in the team row, index 0 asks for
            // seat 2.
            engine::SkeletonGraphic* spine = end->WinSpine(end->WinnerSeats()[i]);
            ASSERT_NE(spine, nullptr);
            EXPECT_TRUE(spine->gameObject().ActiveSelf());
            engine::Transform* label = spine->transform().Find("Banner/Label");
            ASSERT_NE(label, nullptr);
            // Comparing the dictionary key and not the shown text keeps the check independent of
            // the language in use.
            EXPECT_EQ(label->gameObject().GetComponent<UILocalization>()->Key(), c.banners[i].first);
            EXPECT_FLOAT_EQ(spine->gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                            c.banners[i].second);
        }
        if (c.team) f.SavePng("end_form_team");
    }
}

}  // namespace
}  // namespace QV::Main::testing
