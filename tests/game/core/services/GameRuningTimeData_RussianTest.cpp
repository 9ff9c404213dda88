// Run-time state: catalogue views from the shipped game table, the two shuffle bags, the party finishing
// order, the rate rule and the daily counters.
#include "game/core/services/GameRuningTimeData_Russian.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/core/QVTimeUtils.h"
#include "game/core/frame/GameBase_Russian.h"
#include "game/core/frame/GameRegistry.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// State() is the one process-wide instance, not a copy, so whatever a test writes through it
// changes the shared state.
class RunTimeStateTest : public ::testing::Test {
protected:
    GameRuningTimeData_Russian& State() { return GameRuningTimeData_Russian::Instance(); }
    GameCoreScope scope{"runtime"};
};

TEST_F(RunTimeStateTest, StartsWithTheInitialValues) {
    auto& s = State();
    EXPECT_EQ(s.CurrentAILevel(), QVAILevel::Normal);
    EXPECT_EQ(static_cast<int>(s.CurrentGame()), 0);
    EXPECT_FLOAT_EQ(s.multiNum, 1.0f);
    EXPECT_EQ(s.HomeInsertAd, 30);
    EXPECT_EQ(s.EndAgainClickCount, 1);
    EXPECT_EQ(s.PauseAgainClickCount, 1);
    EXPECT_FLOAT_EQ(s.TransparentColor.a, 0.0f);
    EXPECT_EQ(s.testData.hasTick, 1);
    // An unset list differs from an empty one: it means that no external order was given, and
    // SetGameData then builds no hot view.
    EXPECT_FALSE(s.root.gamesort.has_value());
    EXPECT_EQ(s.PlayerData, nullptr);
    EXPECT_FALSE(s.IsInGame());
}

TEST_F(RunTimeStateTest, CatalogueIsSortedByGameOrderWithTheMorePlayerView) {
    ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
    State().SetGameData();
    const auto& games = State().GameInfos;
    ASSERT_EQ(games.size(), 29u);
    EXPECT_EQ(State().GameInfoDic.size(), 29u);
    // Compares neighbours from the second row on. Equal orders are allowed, hence LE and not LT.
    for (std::size_t i = 1; i < games.size(); ++i) EXPECT_LE(games[i - 1]->GameOrder, games[i]->GameOrder);
    // Nothing was put into root.gamesort, so the hot view stays unset even though the catalogue is
    // full.
    EXPECT_FALSE(State().HotGameInfos.has_value());
    for (const QVGameInfo* row : State().MorePlayerGameInfos) EXPECT_TRUE(row->MorePlayer);
    EXPECT_EQ(State().GameInfoDic.at(1023)->GameName, "CatchBall");
}

TEST_F(RunTimeStateTest, EqualGameOrdersKeepTableOrder) {
    // The orders are 2, 1, 2 for ids 1003, 1001, 1002. A stable sort gives 1001, 1003, 1002, while
    // breaking the tie by id would put 1002 before 1003.
    scope.MakeTable<QVGameInfo>(
        "\t1003\t\t2\tC\tT\tFalse\tFalse\tFalse\tTrue\ti\tTrue\tFalse\tFalse\t10001\n"
        "\t1001\t\t1\tA\tT\tFalse\tFalse\tFalse\tFalse\ti\tTrue\tFalse\tFalse\t10001\n"
        "\t1002\t\t2\tB\tT\tFalse\tFalse\tFalse\tTrue\ti\tTrue\tFalse\tFalse\t10001\n");
    State().SetGameData();
    ASSERT_EQ(State().GameInfos.size(), 3u);
    EXPECT_EQ(State().GameInfos[0]->Id(), 1001);
    EXPECT_EQ(State().GameInfos[1]->Id(), 1003);
    EXPECT_EQ(State().GameInfos[2]->Id(), 1002);
    // Only 1003 and 1002 are flagged for this view, and it keeps the same sorted order as the full
    // list.
    ASSERT_EQ(State().MorePlayerGameInfos.size(), 2u);
    EXPECT_EQ(State().MorePlayerGameInfos[0]->Id(), 1003);
}

TEST_F(RunTimeStateTest, AnExternalOrderOfEveryGameBuildsTheHotView) {
    scope.MakeTable<QVGameInfo>(
        "\t1001\t\t1\tA\tT\tFalse\tFalse\tFalse\tFalse\ti\tTrue\tFalse\tFalse\t10001\n"
        "\t1002\t\t2\tB\tT\tFalse\tFalse\tFalse\tTrue\ti\tTrue\tFalse\tFalse\t10001\n");
    // The external list reverses the table's GameOrder, so 1002 in front can only come from that
    // list.
    Gamesort first;
    first.gameid = 1002;
    Gamesort second;
    second.gameid = 1001;
    // Has to be set before SetGameData, which reads it while building the views.
    State().root.gamesort = std::vector<Gamesort>{first, second};
    State().SetGameData();
    ASSERT_TRUE(State().HotGameInfos.has_value());
    ASSERT_EQ(State().HotGameInfos->size(), 2u);
    EXPECT_EQ((*State().HotGameInfos)[0]->Id(), 1002);
}

TEST_F(RunTimeStateTest, QuickPlayBagDrawsEveryBuiltGameButBallDodgeOnceThenRefills) {
    ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
    GameRegistry::Reset();
    // RecentGames() fills an empty bag before returning it, while the recentGames field shows the
    // bag as it stands. With nothing registered, the fill finds no game.
    EXPECT_TRUE(State().RecentGames().empty()) << "no built game: nothing to draw";
    // Their ids are 1023, 1001, 1002 and 1005. All four count as built, yet 1023 must never come
    // out of this bag.
    for (QVGameType type : {QVGameType::CATCHBALL, QVGameType::BILLIARDS, static_cast<QVGameType>(1002),
                            QVGameType::TICTACTOE}) {
        // Being registered is enough to count as built. The factory returns null because no game
        // is started here.
        GameRegistry::Register(type, [] { return std::unique_ptr<GameBase_Russian>(); });
    }
    engine::Random::SetSeed(7);
    std::set<int> drawn;
    // Three draws that give three different ids prove that a drawn row leaves the bag. The set
    // makes the order of the draws irrelevant.
    for (int i = 0; i < 3; ++i) {
        const QVGameInfo* row = State().GetOneRandomGame();
        ASSERT_NE(row, nullptr);
        drawn.insert(row->Id());
    }
    EXPECT_EQ(drawn, (std::set<int>{1001, 1002, 1005}));
    EXPECT_TRUE(State().recentGames.empty());
    // The fourth draw finds the bag empty, refills it with three rows and takes one, which leaves
    // two.
    EXPECT_NE(State().GetOneRandomGame(), nullptr);
    EXPECT_EQ(State().recentGames.size(), 2u);
    // The registry is static, so games registered here would otherwise count as built in later
    // tests.
    GameRegistry::Reset();
}

TEST_F(RunTimeStateTest, PartyBagHoldsOnlyBuiltTournamentGames) {
    ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
    GameRegistry::Reset();
    EXPECT_TRUE(State().RecentPartyGames().empty()) << "no built game: nothing to draw";
    // Two built games that join the party and one built that does not.
    for (QVGameType type : {QVGameType::CATCHBALL, static_cast<QVGameType>(1002), QVGameType::TICTACTOE}) {
        GameRegistry::Register(type, [] { return std::unique_ptr<GameBase_Russian>(); });
    }
    // The earlier call left the bag empty, so this one fills it again and now sees the registered
    // games.
    const std::size_t count = State().RecentPartyGames().size();
    ASSERT_EQ(count, 2u);
    std::set<int> drawn;
    for (std::size_t i = 0; i < count; ++i) {
        const QVGameInfo* row = State().GetPartyRandomGame();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->JoinTournament);
        EXPECT_TRUE(GameRegistry::IsBuilt(static_cast<QVGameType>(row->Id())));
        drawn.insert(row->Id());
    }
    // 1005 is built but does not join the tournament, so it is left out. 1023 is allowed here,
    // although the quick-play bag excludes it.
    EXPECT_EQ(drawn, (std::set<int>{1002, 1023}));
    GameRegistry::Reset();
}

TEST_F(RunTimeStateTest, AOneRowBagNeedsNoRandomDrawAndRefillsNextTime) {
    scope.MakeTable<QVGameInfo>(
        "\t1001\t\t1\tA\tT\tTrue\tFalse\tFalse\tFalse\ti\tTrue\tFalse\tFalse\t10001\n");
    GameRegistry::Reset();
    GameRegistry::Register(QVGameType::BILLIARDS, [] { return std::unique_ptr<GameBase_Russian>(); });
    engine::Random::ClearScripted();
    // Works as a marker: a draw that used the random source would consume this value, and the
    // count below would drop from 1 to 0.
    engine::Random::PushScripted(0.9f);
    EXPECT_EQ(State().GetOneRandomGame()->Id(), 1001);
    EXPECT_EQ(engine::Random::ScriptedCount(), 1);
    // The first draw emptied the bag, so the same single row comes back after a refill.
    EXPECT_EQ(State().GetOneRandomGame()->Id(), 1001);
    engine::Random::ClearScripted();
    GameRegistry::Reset();
}

TEST_F(RunTimeStateTest, ABagWithNoEligibleGameDrawsNothingAndSaysSo) {
    // The only row is 1023, the game that the quick-play bag leaves out even when it is built.
    scope.MakeTable<QVGameInfo>(
        "\t1023\t\t1\tA\tT\tFalse\tFalse\tFalse\tFalse\ti\tTrue\tFalse\tFalse\t10001\n");
    testsupport::LogCapture log;
    EXPECT_EQ(State().GetOneRandomGame(), nullptr);
    EXPECT_EQ(State().GetPartyRandomGame(), nullptr);
    // One matching line is enough, so this does not tell which of the two draws logged it.
    EXPECT_TRUE(log.ErrorContains("bag has no game to draw"));
}

TEST_F(RunTimeStateTest, NoTableDrawsNothing) {
    testsupport::LogCapture log;
    // No game table was made or loaded, so the draw has no rows to fill its bag from and must
    // return null.
    EXPECT_EQ(State().GetOneRandomGame(), nullptr);
}

TEST_F(RunTimeStateTest, RankingIsRecordedOnlyInAPartyOnceAndReadWinnerFirst) {
    // Outside a party the seat is dropped without being stored.
    State().AddPlayerRank(2);
    EXPECT_TRUE(State().PlayerRank.empty());
    QV::Main::PartyStateQuery::Install([] {
        QV::Main::PartyStateView v;
        v.NowGameProcess = QV::Main::PartyProcess::MiniMatch;
        return v;
    });
    // Seat 2 comes twice and only its first place counts, so 2, 0, 2, 1, 3 is stored as 2, 0, 1,
    // 3.
    for (int seat : {2, 0, 2, 1, 3}) State().AddPlayerRank(seat);
    EXPECT_EQ(State().PlayerRank, (std::vector<int>{2, 0, 1, 3}));
    // Reading reverses the stored order, so the seat recorded last comes first.
    EXPECT_EQ(State().GetPlayerRank(), (std::vector<int>{3, 1, 0, 2}));
    // A second read gives the same answer, so the reversal must not touch the stored list;
    // reversing in place would flip it back.
    EXPECT_EQ(State().GetPlayerRank(), (std::vector<int>{3, 1, 0, 2}));
    State().ClearPlayerRank();
    EXPECT_TRUE(State().GetPlayerRank().empty());
}

TEST_F(RunTimeStateTest, RateFormOnlyAtTheThirdEndFormWhileNotRated) {
    // PlayerData starts as null and the rate rule depends on its rated flag, so a profile is
    // loaded first.
    State().PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
    // The count must be exactly 3: one below and one above both refuse.
    for (int count : {2, 3, 4}) {
        State().PlayGamesCount = count;
        EXPECT_EQ(State().CanShowRateForm(), count == 3) << count;
    }
    // Back at the count that allowed the form, so the rated flag alone decides the result.
    State().PlayGamesCount = 3;
    State().PlayerData->SetHasRate(1);
    EXPECT_FALSE(State().CanShowRateForm());
}

TEST_F(RunTimeStateTest, DailyCountersAddOneAndStoreIt) {
    // Init takes the stored 4 into memory. The getter then adds one before returning, giving 5,
    // and writes 5 back.
    QVDictionaryData::Instance()->SetValue("play.playGameNumOneDay", 4);
    State().InitPlayGameNumOneDay();
    EXPECT_EQ(State().GetPlayGameNumOneDay(), 5);
    EXPECT_EQ(QVDictionaryData::Instance()->GetInt("play.playGameNumOneDay", 0), 5);
    // These getters count as well: with nothing stored, the first call goes from 0 to 1. Reading
    // one just to look at it would change it.
    EXPECT_EQ(State().GetRewardAdsOneDay(), 1);
    EXPECT_EQ(State().GetInsertAdsOneDay(), 1);
    State().ResetAllCount();
    // The default 9 tells a stored 0 from a missing key.
    EXPECT_EQ(QVDictionaryData::Instance()->GetInt("play.showRewardAdsOneDay", 9), 0);
}

TEST_F(RunTimeStateTest, ANewDayZeroesTheCountersOnce) {
    auto* store = QVDictionaryData::Instance();
    EXPECT_TRUE(State().IsSameDay());  // nothing stored yet
    // One day before the fake clock set below, so the next comparison finds a new day.
    store->SetValue("play.offlineTime", "2026-12-27");
    store->SetValue("play.playGameNumOneDay", 6);
    State().InitPlayGameNumOneDay();
    // The clock source returns ticks since the Unix epoch, so the epoch's own ticks are subtracted
    // from the date's.
    QVTimeUtils::SetSources(
        [] { return QVDateTime::FromParts(2026, 12, 28, 9)->ticks - QVDateTime::UnixEpochTicks; },
        [] { return 0.0; });
    // The call that notices the new day also does the work: it stores the new date and zeroes the
    // counters. That is why the same question returns true further down.
    EXPECT_FALSE(State().IsSameDay());
    EXPECT_EQ(store->GetValue("play.offlineTime", ""), "2026-12-28");
    EXPECT_EQ(store->GetInt("play.playGameNumOneDay", -1), 0);
    // The value in memory must be zeroed along with the stored one, or the next count would go on
    // from 6.
    EXPECT_EQ(State().playGameNumOneDay, 0);
    EXPECT_TRUE(State().IsSameDay());
    // Takes the fake clock away again, since the sources are static and would reach later tests.
    QVTimeUtils::SetSources({}, {});
}

TEST_F(RunTimeStateTest, SettingTheCurrentRowSetsItsGameType) {
    ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
    State().SetGameData();
    // The game type follows from the row's id: 1013 is FRUITDUEL.
    State().SetCurrentGameInfo(State().GameInfoDic.at(1013));
    EXPECT_EQ(State().CurrentGame(), QVGameType::FRUITDUEL);
}

}  // namespace
}  // namespace QV::Main
