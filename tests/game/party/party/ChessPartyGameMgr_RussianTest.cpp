// Party state, set-up, the turn cycle and the mini-match hand-over.
#include "game/party/party/ChessPartyGameMgr_Russian.h"

#include <set>

#include "game/core/frame/PartyHandBack.h"
#include "game/core/services/TimeStampManager.h"

#include "tests/game/party/party/PartyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace partytest {
namespace {

using PartyStateTest = PartyTest;

// Bots fill the party up to four seats; without them it has as many seats as people. The query
// must show the same values as the manager, since code below the game reads the state through it.
TEST_F(PartyStateTest, SeatsByPeopleAndBotsAndTheQueryBelowTheGameReadsThem) {
    struct Case {
        int people;
        bool bots;
        int playerNum;
    };
    for (Case c : {Case{1, true, 4}, Case{2, false, 2}, Case{3, false, 3}, Case{4, true, 4}}) {
        Mgr().InitChessGame(c.people, c.bots);
        EXPECT_EQ(Mgr().PlayerNum, c.playerNum);
        EXPECT_EQ(Mgr().HumanPlayerNum, c.people);
        EXPECT_EQ(Mgr().PlayWithBot, c.bots);
        // Setting up the seats does not start the play: the phase stays None until a mode is
        // started, and then moves to SetOrder within the same call.
        EXPECT_EQ(PartyStateQuery::Get().NowGameProcess, PartyProcess::None);
        Mgr().StartEndPointGame();
        const PartyStateView view = PartyStateQuery::Get();
        EXPECT_EQ(view.NowGameProcess, PartyProcess::SetOrder);
        EXPECT_EQ(view.CurMode, ChassGameMode::EndPoint);
        EXPECT_EQ(view.PlayerNum, c.playerNum);
        EXPECT_EQ(view.PlayWithBot, c.bots);
        EXPECT_EQ(static_cast<int>(Mgr().m_ChessPlayers.size()), c.playerNum);
        // People take the lowest seats and bots the rest, so with one person seats 1 to 3 are
        // bots. Without bots the test is false even for seats that do not exist.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(Mgr().IsAI(s), c.bots && s >= c.people);
        // Seats count from 0, so the number of players is the first invalid seat and yields null.
        EXPECT_EQ(Mgr().GetPlayerData(c.playerNum), nullptr);
        // Going home ends the party, so the next case finds the phase at None again.
        Mgr().BackHome();
        EXPECT_FALSE(PartyStateQuery::InParty());
    }
}

// SetPhase on the query must write through to the manager's own phase, so that the result form can
// change it without knowing the manager.
TEST_F(PartyStateTest, TheResultFormHandsTheBoardBackThroughTheQuery) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    Mgr().NowGameProcess = PartyProcess::MiniMatch;
    PartyStateQuery::SetPhase(PartyProcess::Chessing);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
}

TEST_F(PartyStateTest, RotatedPanelsOnlyForPeopleOnTheFarSide) {
    Mgr().InitChessGame(2, true);
    Mgr().StartEndPointGame();
    // With this order the turn index equals the seat number, so each index below tests the seat of
    // the same number.
    Mgr().NowPlayersOrder = {0, 1, 2, 3};
    // Seats 0 and 1 are people and seats 2 and 3 are bots, so seat 1 alone gets the turned panel.
    const bool expected[4] = {false, true, false, false};
    for (int i = 0; i < 4; ++i) {
        Mgr().NowOrderIdx = i;
        EXPECT_EQ(Mgr().IsRotaUI(), expected[i]) << "seat " << i;
    }
}

TEST_F(PartyStateTest, PrizeCupLoadsTheCardTableOnceAndSetsTheLoopIndices) {
    Mgr().InitChessGame(1, true);
    Mgr().StartPrizeCupGame();
    ASSERT_TRUE(Mgr().ItemCardInfos.has_value());
    EXPECT_EQ(Mgr().ItemCardInfos->size(), 8u);
    // The rows are emptied before the second start. Eight cards afterwards show that the table
    // from the first start was kept and not read again.
    Mgr().SetItemCardRows({});
    Mgr().BackHome();
    Mgr().StartPrizeCupGame();
    EXPECT_EQ(Mgr().ItemCardInfos->size(), 8u);
    // The indices are resolved to points of the loaded board, so the test looks at the point
    // behind each index and not at its number.
    EXPECT_EQ(Mgr().m_MapPoints[static_cast<std::size_t>(Mgr().LoopPointIdx)].Name, "_LoopPoint");
    EXPECT_EQ(Mgr().m_MapPoints[static_cast<std::size_t>(Mgr().OutPointIdx)].Name, "_OutPoint");
    EXPECT_EQ(Mgr().m_MapPoints[static_cast<std::size_t>(Mgr().GateIdx)].Type, MapPointType::Gate);
    EXPECT_EQ(Mgr().CurPlayerIDs, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PartyStateTest, RestartAndBackHomeCancelOnlyThePartysTimers) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    PartyTimers appTimers;  // stands for the rest of the application
    bool appFired = false;
    appTimers.After(0.5f, [&] { appFired = true; });
    Mgr().ReStartEP();
    // The restart cancels what the party had pending, then queues itself as a party timer. The
    // message therefore comes after its wait and not within the call.
    EXPECT_EQ(Mgr().Timers().Pending(), 1u);  // only the restart itself
    EXPECT_EQ(host.Count(PartyMessages::ReStart), 0);
    Run(0.2f);
    EXPECT_EQ(host.Count(PartyMessages::ReStart), 1);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder);
    // The restart keeps the seats of the party it replaces: one person and three bots still make
    // four.
    EXPECT_EQ(Mgr().PlayerNum, 4);
    Mgr().BackHome();
    EXPECT_EQ(Mgr().Timers().Pending(), 0u);
    // A separate timer object has its own queue and clock, and the test moves it by hand. It still
    // fires although the party's queue was emptied twice.
    appTimers.Advance(0.5f);
    EXPECT_TRUE(appFired);
}

TEST_F(PartyStateTest, PartyTimersStopWhilePaused) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    Mgr().Timers().SetPaused(true);
    // The start of the round waits on a party timer. Two seconds are far more than that wait, yet
    // a paused timer must not count them.
    Run(2.0f);
    EXPECT_EQ(host.Count(PartyMessages::StartRound), 0);
    Mgr().Timers().SetPaused(false);
    // After the pause the wait runs on and the message is sent once, not once more for the time
    // spent paused.
    Run(0.4f);
    EXPECT_EQ(host.Count(PartyMessages::StartRound), 1);
}

TEST_F(PartyStateTest, TheBackgroundHandOverAlwaysCallsBack) {
    int calls = 0;
    // The second call asks for the state already set and must still call back, or a caller that
    // waits for the callback would hang. No time is run here, so the callbacks come within the
    // calls.
    Mgr().SetBGAct(true, [&] { ++calls; });
    Mgr().SetBGAct(true, [&] { ++calls; });
    Mgr().SetBGAct(false, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
}

using TurnCycleTest = PartyTest;

TEST_F(TurnCycleTest, OpeningRollsAreDistinctAndHigherRollsPlayFirst) {
    Mgr().InitChessGame(1, true);
    Mgr().StartEndPointGame();
    for (int trial = 0; trial < 50; ++trial) {
        // During the opening roll this list holds the roll of each seat, and 0 means not rolled
        // yet.
        Mgr().NowPlayersOrder = {0, 0, 0, 0};
        for (int s = 0; s < 4; ++s) {
            // Checked before each roll, while at least one seat still holds 0. The roll then gets
            // the list so that it can avoid numbers already taken.
            EXPECT_FALSE(Mgr().ChackAllPlayerSetOrderDice());
            Mgr().NowPlayersOrder[static_cast<std::size_t>(s)] =
                Mgr().GetRollDiceNumUNSame(Mgr().NormalDiceNums, Mgr().NowPlayersOrder);
        }
        EXPECT_TRUE(Mgr().ChackAllPlayerSetOrderDice());
        EXPECT_EQ(std::set<int>(Mgr().NowPlayersOrder.begin(), Mgr().NowPlayersOrder.end()).size(), 4u);
    }
    // SetPlayerOrder turns the same list from rolls by seat into seats by turn. Seat 1 rolled 6,
    // seat 3 rolled 4, seat 0 rolled 2 and seat 2 rolled 1, which gives 1, 3, 0, 2. Code that
    // reads the list must know which of the two it holds.
    Mgr().NowPlayersOrder = {2, 6, 1, 4};
    Mgr().SetPlayerOrder();
    EXPECT_EQ(Mgr().NowPlayersOrder, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(Mgr().RoundCount, 1);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
    // The first round is announced after the camera move; the extra 0.02 s carries the clock past
    // the end of that wait.
    Run(ChessPartyGameMgr_Russian::CamMoveTime + 0.02f);
    ASSERT_NE(host.Last(PartyMessages::StartRound), nullptr);
    EXPECT_EQ(host.Last(PartyMessages::StartRound)->Value, 1);
}

TEST_F(TurnCycleTest, TwoSeatsOrderIgnoresTheAbsentSeats) {
    Mgr().InitChessGame(2, false);
    Mgr().StartEndPointGame();
    // The list keeps four entries even for two seats. The zeros of seats 2 and 3 must not count as
    // missing rolls, or the order would never be complete.
    Mgr().NowPlayersOrder = {3, 5, 0, 0};
    EXPECT_TRUE(Mgr().ChackAllPlayerSetOrderDice());
    Mgr().SetPlayerOrder();
    EXPECT_EQ(Mgr().NowPlayersOrder[0], 1);
    EXPECT_EQ(Mgr().NowPlayersOrder[1], 0);
}

// The current player is last when nobody is behind, somebody is ahead and the pawn has left its
// start spot, which is index -1. Sharing the rearmost square counts: with 2, 2, 6, 7 seat 1 is
// last, but with 3, 3, 3, 3 nobody is.
TEST_F(TurnCycleTest, LastPlayerRules) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    struct Case {
        std::array<int, 4> idx;
        int current;
        bool last;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1}, 0, false},  // all at the start
        {{3, 3, 3, 3}, 0, false},      // all tied
        {{-1, 5, 6, 7}, 0, false},     // rearmost but still at its start spot
        {{2, 5, 6, 7}, 0, true},       // rearmost, left the start
        {{2, 2, 6, 7}, 1, true},       // shares the rearmost square
        {{2, 5, 6, 7}, 1, false},      // not rearmost
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 4; ++s) Place(s, c.idx[static_cast<std::size_t>(s)]);
        // The plain order makes the turn index equal to the seat number, so a case can name the
        // current seat directly.
        Mgr().NowPlayersOrder = {0, 1, 2, 3};
        Mgr().NowOrderIdx = c.current;
        EXPECT_EQ(Mgr().GetIsNowLastPlayer(), c.last) << c.idx[0] << " " << c.idx[1] << " cur " << c.current;
    }
}

TEST_F(TurnCycleTest, AMiniGameAfterEveryPlayerNumTurnsAndAgainDoesNotCount) {
    for (int seats : {2, 3, 4}) {
        // The host's record runs on over the passes, so it is emptied to let the count of 1 at the
        // end hold for each of them.
        host.messages.clear();
        Mgr().ResetState();
        // Host and board are given again after the reset, before the next party starts.
        Mgr().SetHost(&host);
        Mgr().SetBoards(LoadBoard(ChassGameMode::EndPoint), std::nullopt);
        StartAtFirstTurn(ChassGameMode::EndPoint, seats == 4 ? 1 : seats, seats == 4);
        // The first turn is already running, so the count starts at 1.
        int turns = 1;
        // An Again square in between: the same seat plays again, the count stays.
        Mgr().StartPlayerRound(Mgr().GetNowPlayerID());
        while (Mgr().NowGameProcess != PartyProcess::MiniMatch) {
            Mgr().NextPlayerRound();
            // The call after the last seat's turn opens the mini-game instead of a new turn, so it
            // is not counted. With two seats the first call makes the count 2 and the second ends
            // the loop.
            if (Mgr().NowGameProcess != PartyProcess::MiniMatch) ++turns;
        }
        EXPECT_EQ(turns, seats) << seats << " seats";
        EXPECT_EQ(Mgr().NowOrderIdx, 0);
        EXPECT_EQ(host.Count(PartyMessages::StartMiniGame), 1);
    }
}

TEST_F(TurnCycleTest, RaceBonusStepsThreeTwoOneZeroUsedOnce) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    EXPECT_EQ(Mgr().GetExtAddDiceNum(), 0);  // no mini-game yet
    Mgr().NowGameProcess = PartyProcess::MiniMatch;
    // Opening the result form moves the phase back to the board before the ranking arrives.
    Mgr().OnPartyResultFormOpened();
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
    const int before = Mgr().RoundCount;
    // The ranking lists seats from best to worst, and it also becomes the turn order of the next
    // round.
    Mgr().OnEPMiniGameOver({2, 0, 3, 1});
    EXPECT_EQ(Mgr().RoundCount, before + 1);
    EXPECT_EQ(Mgr().NowPlayersOrder, (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(Mgr().GetNowPlayerID(), 2);
    // The scores are stored by seat, not by rank: seat 0 came second and gets 2, seat 1 came last
    // and gets 0. That they look the same as the ranking is a coincidence of these numbers.
    EXPECT_EQ(*Mgr().AddScore, (std::array<int, 4>{2, 0, 3, 1}));
    const int expected[4] = {3, 2, 1, 0};
    for (int i = 0; i < 4; ++i) {
        Mgr().NowOrderIdx = i;
        // Reading the bonus uses it up, so the second call for the same seat gives 0. A caller
        // must keep the value from the first call.
        EXPECT_EQ(Mgr().GetExtAddDiceNum(), expected[i]);
        EXPECT_EQ(Mgr().GetExtAddDiceNum(), 0);
    }
    ASSERT_FALSE(host.forms.empty());
    EXPECT_EQ(host.forms.back(),
              (std::pair<int, std::string>{PartyForms::RaceHud, "ChessPartyMiniGameOver"}));
}

TEST_F(TurnCycleTest, PrizeCupStarsEightSixFourTwoAndTheWinnersShieldBreaks) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Pawn(3).HaveShield = true;
    Pawn(1).CurStarNum = 10;
    // The ranking 3, 1, 0, 2 pays 8, 6, 4 and 2 stars on top of what a pawn holds, so seat 1 goes
    // from 10 to 16. The winner also loses its shield.
    Mgr().OnPCMiniGameOver({3, 1, 0, 2});
    EXPECT_EQ(Pawn(3).CurStarNum, 8);
    EXPECT_EQ(Pawn(1).CurStarNum, 16);
    EXPECT_EQ(Pawn(0).CurStarNum, 4);
    EXPECT_EQ(Pawn(2).CurStarNum, 2);
    EXPECT_FALSE(Pawn(3).HaveShield);
    // Stored by seat: seat 0 came third and has 4. The race's score stays unset in this mode, so
    // code that reads it must check first.
    EXPECT_EQ(*Mgr().AddStarsNum, (std::array<int, 4>{4, 6, 2, 8}));
    EXPECT_FALSE(Mgr().AddScore.has_value());
}

TEST_F(TurnCycleTest, RankingsAreNormalisedBeforeUse) {
    Mgr().InitChessGame(2, false);
    Mgr().StartEndPointGame();
    struct Case {
        std::vector<int> in;
        std::vector<int> out;
    };
    // Unknown seats and repeats are dropped, then missing seats are added in seat order. With two
    // seats, 3, 1 loses the 3, keeps the 1 and gains the 0, giving 1, 0. An empty ranking becomes
    // plain seat order.
    const Case cases[] = {
        {{}, {0, 1}},     {{1, 0}, {1, 0}},  {{1, 1, 0}, {1, 0}},
        {{3, 1}, {1, 0}}, {{-1, 7}, {0, 1}}, {{0}, {0, 1}},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(Mgr().NormaliseRanking(c.in), c.out);
    Mgr().NowPlayersOrder = {0, 1, 0, 0};
    // The same clean-up must run on the real path: 1, 1, 3 becomes 1, 0, so seat 1 gets 3 steps
    // and seat 0 gets 2.
    Mgr().OnEPMiniGameOver({1, 1, 3});
    EXPECT_EQ(Mgr().NowPlayersOrder[0], 1);
    EXPECT_EQ(Mgr().NowPlayersOrder[1], 0);
    EXPECT_EQ((*Mgr().AddScore)[1], 3);
    EXPECT_EQ((*Mgr().AddScore)[0], 2);
    EXPECT_EQ((*Mgr().AddScore)[3], 0);  // not in the party
}

TEST_F(TurnCycleTest, TheResultFormHandsTheRankingBackByMode) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Mgr().NowGameProcess = PartyProcess::MiniMatch;
    // The phase goes back to the board first and the ranking follows, the order in which the
    // result form works.
    PartyStateQuery::SetPhase(PartyProcess::Chessing);
    // The hand-back picks the handler by mode. In the prize cup the winner gets 8 stars, and as
    // first in the ranking seat 1 also has the next turn.
    EXPECT_TRUE(PartyHandBack::MiniGameOver({1, 0, 2, 3}));
    EXPECT_EQ(Pawn(1).CurStarNum, 8);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
}

TEST_F(TurnCycleTest, AWinIsShownOnce) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    Mgr().ShowWinPlayer(2);
    // The first win sets the phase to GameWin; a second one, even for another seat, must not open
    // another final form.
    Mgr().ShowWinPlayer(1);
    int finals = 0;
    for (const auto& f : host.forms) finals += f.first == PartyForms::FinalResult;
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
}

TEST_F(TurnCycleTest, RollDiceFinDoesNothingWithoutThePawn) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    // Going home removes the pawns. The roll then ends quietly and drops its callback, so nothing
    // may rely on that callback once the party is over.
    Mgr().BackHome();
    bool called = false;
    Mgr().RollDiceFin(
        3, [&] { called = true; }, 0.6f);
    Run(1.0f);
    EXPECT_FALSE(called);
}

TEST_F(TurnCycleTest, TheMiniGameStartsHalfASecondAfterTheBanner) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    // This call changes the phase at once; the next one counts the mini-game and starts the
    // half-second wait. The checks at 0.45 s and 0.55 s enclose the moment of the start.
    Mgr().Start4RoundMatchGame();
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::MiniMatch);
    Mgr().StartEPMiniGame();
    EXPECT_EQ(Mgr().MinigameCount, 1);
    Run(0.45f);
    EXPECT_TRUE(host.startedGames.empty());
    Run(0.1f);
    EXPECT_EQ(host.startedGames, (std::vector<int>{10001}));
}

TEST_F(TurnCycleTest, ThePartysEventsAndBannersFromItsStartToItsEnd) {
    using Params = std::map<std::string, std::string>;
    // The time stamps live in a single shared instance, so a start time left by an earlier test
    // would make the party look started.
    QV::Main::TimeStampManager::ResetInstance();
    // No party started: its time is unknown and nothing is sent.
    Mgr().QuitGameStatistics("Adventure_run");
    EXPECT_TRUE(host.analytics.empty());

    StartAtFirstTurn(ChassGameMode::EndPoint);
    EXPECT_EQ(host.banners, (std::vector<std::string>{"show:ba_007"}));
    ASSERT_NE(host.LastEvent("Adventure_map_show"), nullptr);
    EXPECT_EQ(host.LastEvent("Adventure_map_show")->params, (Params{{"number", "1001"}}));
    ASSERT_NE(host.LastEvent("Adventure_game_show"), nullptr);
    EXPECT_EQ(host.LastEvent("Adventure_game_show")->params, (Params{{"qv_name", "1"}}));

    Mgr().Start4RoundMatchGame();
    Mgr().StartEPMiniGame();
    EXPECT_EQ(host.banners.back(), "show:ba_001");
    ASSERT_NE(host.LastEvent("Adventure_first_game"), nullptr);
    EXPECT_TRUE(host.LastEvent("Adventure_first_game")->firstOnly);
    // Lets the half-second wait pass, so the mini-game has started before its result comes in.
    Run(0.6f);
    Mgr().OnEPMiniGameOver({2, 0, 1, 3});
    ASSERT_NE(host.LastEvent("Adventure_first_gameend"), nullptr);
    EXPECT_EQ(host.LastEvent("Adventure_first_gameend")->params, (Params{{"qv_name", "1"}}));

    Mgr().ShowWinPlayer(2);
    const auto* end = host.LastEvent("Adventure_end");
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->firstOnly);
    EXPECT_EQ(end->params.at("qv_name"), "1");
    EXPECT_EQ(end->params.at("number"), "1");
    // Whole seconds since the start, as decimal text.
    const std::string seconds = end->params.at("qv_time");
    // The search below also finds no wrong character in an empty text, so emptiness needs its own
    // check.
    EXPECT_FALSE(seconds.empty());
    EXPECT_EQ(seconds.find_first_not_of("0123456789"), std::string::npos) << seconds;

    Mgr().BackHome();
    EXPECT_EQ(host.banners.back(), "close:ba_007");

    // The prize cup takes the race's banner and the home's native banner down.
    host.banners.clear();
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    EXPECT_EQ(host.banners, (std::vector<std::string>{"close:ba_007", "close:na_002"}));
    EXPECT_EQ(host.LastEvent("Adventure_map_show")->params, (Params{{"number", "1002"}}));
    EXPECT_EQ(host.LastEvent("Adventure_game_show")->params, (Params{{"qv_name", "2"}}));
}

using OpeningShowTest = PartyTest;

// The board shows its goal, the show starts 0.5 s later (no HUD guide to wait for) and the opening roll
// begins only at the show's end, in both modes with their own field of view.
TEST_F(OpeningShowTest, GoalThenTheShowHalfASecondLaterAndTheOrderOnlyAtItsEnd) {
    struct Case {
        ChassGameMode mode;
        float wideFov;
    };
    for (Case c : {Case{ChassGameMode::EndPoint, 115.0f}, Case{ChassGameMode::PrizeCup, 95.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A fresh record for each mode, written into the same object, so a pointer to the host
        // stays valid.
        host = RecordingHost{};
        // The host keeps the end callback of the show, and the test decides when the show is over.
        host.holdShow = true;
        Mgr().InitChessGame(1, true);
        if (c.mode == ChassGameMode::EndPoint) {
            Mgr().StartEndPointGame();
        } else {
            Mgr().StartPrizeCupGame();
        }
        const engine::Vector3 base = Mgr().ChessPartyGamePos;
        ASSERT_EQ(host.goals.size(), 1u);
        // Map points are relative to the board, so the board's position is added; the goal is the
        // last point.
        EXPECT_EQ(host.goals[0], base + Mgr().m_MapPoints.back().Pos);
        // Awaited means that the show is due but has not begun. It turns false at the start of the
        // show, not at its end.
        EXPECT_TRUE(Mgr().CamShowAwaited());
        Run(0.45f);
        EXPECT_TRUE(host.shows.empty());
        Run(0.1f);
        ASSERT_EQ(host.shows.size(), 1u);
        EXPECT_FALSE(Mgr().CamShowAwaited());
        EXPECT_EQ(host.shows[0].wideFov, c.wideFov);
        EXPECT_EQ(host.shows[0].centre, base);
        EXPECT_EQ(host.shows[0].startHolder, base + Mgr().m_StartTran);
        // However long the show lasts, the opening roll waits for its callback and not for a
        // timer.
        Run(5.0f);
        EXPECT_EQ(host.Count(PartyMessages::SetOrder), 0);
        // A second start of the same board's show is refused.
        Mgr().CamStartShow();
        EXPECT_EQ(host.shows.size(), 1u);
        // Calling an empty std::function would throw, so the test stops here if no callback was
        // handed over.
        ASSERT_TRUE(host.showDone);
        host.showDone();
        EXPECT_EQ(host.Count(PartyMessages::SetOrder), 1);
        EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder);
        Mgr().BackHome();
    }
}

// Where the HUD shows the mode's guide for the first time, the board waits for its OK.
TEST_F(OpeningShowTest, AnUnseenHudGuideHoldsTheShowUntilItsOk) {
    host.hudGuide = true;
    Mgr().InitChessGame(2, false);
    Mgr().StartEndPointGame();
    ASSERT_EQ(Mgr().ModeGuideSeen(), false);  // no saved profile here
    // With the guide open no timer runs towards the show, so even 10 s change nothing. The direct
    // call below stands for the OK.
    Run(10.0f);
    EXPECT_TRUE(host.shows.empty());
    EXPECT_TRUE(Mgr().CamShowAwaited());
    Mgr().CamStartShow();
    EXPECT_EQ(host.shows.size(), 1u);
    // The host does not hold the show here, so its end comes at once and the opening roll starts
    // within the same call.
    EXPECT_EQ(host.Count(PartyMessages::SetOrder), 1);
    // Once rolled, a late OK starts nothing.
    Mgr().CamStartShow();
    EXPECT_EQ(host.shows.size(), 1u);
}

// Leaving or restarting during the show stops it, and its end never reaches the next party.
TEST_F(OpeningShowTest, RestartAndBackHomeStopTheShowAndItsLateEndIsIgnored) {
    host.holdShow = true;
    Mgr().InitChessGame(1, true);
    Mgr().StartPrizeCupGame();
    Run(0.6f);
    ASSERT_EQ(host.shows.size(), 1u);
    // A copy, because the next show replaces the host's callback. It plays the part of an end that
    // arrives too late.
    std::function<void()> stale = host.showDone;
    Mgr().ReStartPC();
    EXPECT_EQ(host.showStops, 1);
    stale();
    EXPECT_EQ(host.Count(PartyMessages::SetOrder), 0);
    Run(0.25f);  // the restart shows the board again
    EXPECT_EQ(host.goals.size(), 2u);
    // The restart takes 0.2 s and the wait before the show another 0.5 s; 0.25 s and 0.5 s
    // together pass both.
    Run(0.5f);
    ASSERT_EQ(host.shows.size(), 2u);
    // Now a new show is running, so checking that some show is active would not do: the end of the
    // first one must be told apart from that of the second.
    stale();
    EXPECT_EQ(host.Count(PartyMessages::SetOrder), 0);
    host.showDone();
    EXPECT_EQ(host.Count(PartyMessages::SetOrder), 1);

    Mgr().ReStartPC();
    Run(0.8f);
    ASSERT_EQ(host.shows.size(), 3u);
    stale = host.showDone;
    Mgr().BackHome();
    // One stop for each restart and one for going home. The second restart sends its stop although
    // that show had already ended.
    EXPECT_EQ(host.showStops, 3);
    EXPECT_FALSE(Mgr().CamShowAwaited());
    stale();
    Run(5.0f);
    // Still the one opening roll from the second show: neither the late end nor 5 s of party time
    // adds another.
    EXPECT_EQ(host.Count(PartyMessages::SetOrder), 1);
    EXPECT_EQ(host.shows.size(), 3u);
}

// A pause holds the wait before the show like every party wait.
TEST_F(OpeningShowTest, APauseHoldsTheWaitBeforeTheShow) {
    Mgr().InitChessGame(1, true);
    Mgr().StartEndPointGame();
    Run(0.3f);
    Mgr().Timers().SetPaused(true);
    Run(3.0f);
    EXPECT_TRUE(host.shows.empty());
    Mgr().Timers().SetPaused(false);
    // The 0.3 s before the pause still count: 0.3 + 0.25 passes the half second. If the wait began
    // anew after the pause, no show would have started yet.
    Run(0.25f);
    EXPECT_EQ(host.shows.size(), 1u);
    EXPECT_EQ(host.Count(PartyMessages::SetOrder), 1);
}

}  // namespace
}  // namespace partytest
