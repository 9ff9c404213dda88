// Whole parties played headless by four seats without touches, with the mini-games stood in by a scripted
// finishing order: each mode runs to its winner, the state other subsystems read is right at every phase,
// and a seed replays the same party move for move.
#include <cstdio>
#include <set>

#include "tests/game/party/party/PartyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace partytest {
namespace {

struct PartyRecord {
    std::vector<std::uint64_t> turnHashes;
    std::set<PartyProcess> phases;
    // Stays -1 until the final result form opens, which is how a party without a winner shows.
    int winner = -1;
    int miniGames = 0;
    int turns = 0;
    int cardsUsed = 0;
    double gameSeconds = 0.0;
};

// The scripted finishing order of the k-th mini-game; every fifth comes back broken (a repeat and a
// missing seat) and must be repaired, every seventh empty (a game that ranks nobody).
std::vector<int> ScriptedRanking(int k) {
    // Tested first, so it wins where both rules meet: k = 34 is 6 mod 7 and 4 mod 5, and gives the
    // empty ranking.
    if (k % 7 == 6) return {};
    // For k = 4 this is {0, 0, 9}: seat 0 twice, a 9 that is no seat, and seats 1 to 3 absent.
    if (k % 5 == 4) return {k % 4, k % 4, 9};
    // The offsets 0, 3, 1 and 2 differ mod 4, so each seat appears once; k = 1 gives {1, 0, 2, 3}.
    // The first place moves on by one seat with k.
    return {k % 4, (k + 3) % 4, (k + 1) % 4, (k + 2) % 4};
}

PartyRecord PlayParty(ChassGameMode mode, std::uint32_t seed) {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.ResetState();
    RecordingHost host;
    mgr.SetHost(&host);
    mgr.SetBoards(LoadBoard(ChassGameMode::EndPoint), LoadBoard(ChassGameMode::PrizeCup));
    mgr.SetItemCardRows(LoadCardRows());
    mgr.Seed(seed);
    PartyAutoPilot pilot(mgr);
    PartyRecord rec;

    // Reads the state through PartyStateQuery, not from the manager, and notes the phase. The
    // hooks call it as well as the frame loop, so a phase too short for the half-second sampling
    // can still be noted.
    auto checkShared = [&] {
        const PartyStateView v = PartyStateQuery::Get();
        rec.phases.insert(v.NowGameProcess);
        EXPECT_EQ(v.PlayerNum, 4);
        EXPECT_EQ(v.HumanPlayerNum, 1);
        EXPECT_TRUE(v.PlayWithBot);
        // The mode is compared only within a party, since the first check runs after InitChessGame
        // but before the mode's start call.
        if (v.InParty()) {
            EXPECT_EQ(v.CurMode, mode);
        }
    };
    host.onMessage = [&](const PartyMessage& m) {
        checkShared();
        if (m.Name == PartyMessages::StartRound) {
            EXPECT_EQ(mgr.NowGameProcess, PartyProcess::Chessing);
            EXPECT_EQ(m.Value, mgr.GetNowPlayerID());
            // The hash is taken before the pilot hears of the turn, so it describes the state in
            // which the turn begins.
            rec.turnHashes.push_back(mgr.StateHash());
            ++rec.turns;
        } else if (m.Name == PartyMessages::StartMiniGame) {
            EXPECT_EQ(mgr.NowGameProcess, PartyProcess::MiniMatch);
            EXPECT_EQ(mgr.NowOrderIdx, 0);
        } else if (m.Name == PartyMessages::UsingItem) {
            EXPECT_EQ(mode, ChassGameMode::PrizeCup);
            ++rec.cardsUsed;
        } else if (m.Name == PartyMessages::SetOrder) {
            EXPECT_EQ(mgr.NowGameProcess, PartyProcess::SetOrder);
        }
        // Comes last because the pilot may act on the manager at once, and the checks above must
        // read the state that belongs to the message.
        pilot.OnMessage(m);
    };
    host.onForm = [&](int id, int arg, const std::string& text) {
        checkShared();
        // The form's argument counts seats from 1: an argument of 3 records seat 2.
        if (id == PartyForms::FinalResult) rec.winner = arg - 1;
        pilot.OnFormOpened(id, arg, text);
    };
    host.onMiniGame = [&](int, int playerMode) {
        checkShared();
        EXPECT_EQ(mgr.NowGameProcess, PartyProcess::MiniMatch);
        EXPECT_EQ(playerMode, 1);
        // The first game gets k = 0. The callback below keeps its own copy, as the counter has
        // already moved on when it runs.
        const int k = rec.miniGames++;
        // The mini-game plays for a while; its result form opens, then hands the order back.
        mgr.Timers().After(20.0f, [&mgr, &checkShared, k, mode] {
            // This call takes the phase from MiniMatch back to Chessing; the ranking is handed
            // over only after that, through the call for the mode.
            mgr.OnPartyResultFormOpened();
            EXPECT_EQ(mgr.NowGameProcess, PartyProcess::Chessing);
            checkShared();
            if (mode == ChassGameMode::EndPoint) {
                mgr.OnEPMiniGameOver(ScriptedRanking(k));
            } else {
                mgr.OnPCMiniGameOver(ScriptedRanking(k));
            }
        });
    };

    mgr.InitChessGame(1, true);
    // Notes the phase None before the start, which the race test looks for among the phases.
    checkShared();
    EXPECT_EQ(mgr.NowGameProcess, PartyProcess::None);
    if (mode == ChassGameMode::EndPoint) {
        mgr.StartEndPointGame();
    } else {
        mgr.StartPrizeCupGame();
    }
    checkShared();
    // 60 frames by 60 seconds by 120 minutes is 432000 frames, two hours of game time. A party
    // that hangs stops there and fails the callers' checks instead of blocking the run.
    const int maxFrames = 60 * 60 * 120;
    for (int f = 0; f < maxFrames && mgr.NowGameProcess != PartyProcess::GameWin; ++f) {
        mgr.Timers().Advance(1.0f / 60.0f);
        if (f % 30 == 0) checkShared();
    }
    rec.gameSeconds = mgr.Timers().Now();
    std::printf("party mode %d seed %u: winner %d, %d turns, %d mini-games, %d cards, %.0f s\n",
                static_cast<int>(mode), seed, rec.winner, rec.turns, rec.miniGames, rec.cardsUsed,
                rec.gameSeconds);
    // The loop leaves as soon as GameWin is reached, often between two samples, so the last phase
    // is noted here.
    checkShared();
    mgr.BackHome();
    EXPECT_FALSE(PartyStateQuery::InParty());
    // The host and the pilot are locals of this function, so the shared manager is reset before
    // they go out of scope.
    mgr.ResetState();
    return rec;
}

TEST(PartyWholeGameTest, ARacePartyRunsToItsWinner) {
    testsupport::LogCapture log;
    const PartyRecord rec = PlayParty(ChassGameMode::EndPoint, 11);
    EXPECT_GE(rec.winner, 0);
    EXPECT_LT(rec.winner, 4);
    EXPECT_GE(rec.miniGames, 1);
    // More than eight turns means that the four seats got beyond two full rounds.
    EXPECT_GT(rec.turns, 8);
    for (PartyProcess p : {PartyProcess::None, PartyProcess::SetOrder, PartyProcess::Chessing,
                           PartyProcess::MiniMatch, PartyProcess::GameWin}) {
        EXPECT_TRUE(rec.phases.count(p)) << static_cast<int>(p);
    }
    // Cards belong to the prize cup, so a race must neither enter the card phase nor report a used
    // card.
    EXPECT_FALSE(rec.phases.count(PartyProcess::ItemUsing));
    EXPECT_EQ(rec.cardsUsed, 0);
}

TEST(PartyWholeGameTest, APrizeCupPartyRunsToItsWinner) {
    testsupport::LogCapture log;
    const PartyRecord rec = PlayParty(ChassGameMode::PrizeCup, 11);
    EXPECT_GE(rec.winner, 0);
    EXPECT_LT(rec.winner, 4);
    EXPECT_GE(rec.miniGames, 3);
    EXPECT_GT(rec.cardsUsed, 0);
    for (PartyProcess p : {PartyProcess::SetOrder, PartyProcess::Chessing, PartyProcess::MiniMatch,
                           PartyProcess::P1stItemUsing, PartyProcess::ItemUsing, PartyProcess::GameWin}) {
        EXPECT_TRUE(rec.phases.count(p)) << static_cast<int>(p);
    }
}

TEST(PartyWholeGameTest, TheSameSeedGivesTheSamePartyMoveForMove) {
    testsupport::LogCapture log;
    for (ChassGameMode mode : {ChassGameMode::EndPoint, ChassGameMode::PrizeCup}) {
        const PartyRecord a = PlayParty(mode, 23);
        const PartyRecord b = PlayParty(mode, 23);
        // Two empty lists would compare equal, so the comparison below means something only if
        // turns were recorded.
        ASSERT_FALSE(a.turnHashes.empty());
        EXPECT_EQ(a.turnHashes, b.turnHashes);
        EXPECT_EQ(a.winner, b.winner);
        const PartyRecord c = PlayParty(mode, 24);
        // A different seed must give different hashes; otherwise a hash that ignored the state
        // would pass the equality check above.
        EXPECT_NE(a.turnHashes, c.turnHashes);
    }
}

}  // namespace
}  // namespace partytest
