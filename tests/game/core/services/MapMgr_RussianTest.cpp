// Map selection over the shipped maps: first map by default, a choice per game, refused indices.
#include "game/core/services/MapMgr_Russian.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessReset.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

class MapTest : public ::testing::Test {
protected:
    // Init reads the maps table, so the table is loaded first. The manager is a shared instance,
    // hence the reset before Init and again in TearDown.
    void SetUp() override {
        ASSERT_TRUE(scope.LoadAssetTable<QVMapsInfo>());
        Maps().ResetState();
        Maps().Init();
    }
    void TearDown() override { Maps().ResetState(); }
    static MapMgr_Russian& Maps() { return MapMgr_Russian::Instance(); }
    GameCoreScope scope{"maps"};
};

TEST_F(MapTest, BeforeAChoiceAGameGetsItsFirstMap) {
    const auto* first = Maps().GetNowMap(1005);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Maps().GetMapList(1005)->front());
    // GetNowMapID returns the position in the game's map list, not a row id.
    EXPECT_EQ(Maps().GetNowMapID(1005), 0);
    EXPECT_TRUE(Maps().GameCanSelectMap(1002));
    EXPECT_EQ(Maps().GetMapList(1002)->size(), 4u);
}

TEST_F(MapTest, AProcessResetForgetsTheRowsOfItsTables) {
    ASSERT_TRUE(Maps().SelectNowMap(1002, 1));
    // The manager holds pointers to table rows, so a process reset must clear both its lists and
    // the choices made.
    engine::ProcessReset::RunAll();
    EXPECT_FALSE(Maps().GameCanSelectMap(1002)) << "no row of the old tables is kept";
    EXPECT_TRUE(Maps().nowSelectedMap.empty());
}

TEST_F(MapTest, AChoiceHoldsForItsGameOnly) {
    ASSERT_TRUE(Maps().SelectNowMap(1002, 1));
    EXPECT_EQ(Maps().GetNowMap(1002), (*Maps().GetMapList(1002))[1]);
    EXPECT_EQ(Maps().GetNowMapID(1002), 1);
    // 1004 was never chosen for, so it still gets its first map.
    EXPECT_EQ(Maps().GetNowMap(1004), Maps().GetMapList(1004)->front());
}

TEST_F(MapTest, IndicesOutsideTheListAndGamesWithoutMapsAreRefused) {
    testsupport::LogCapture log;
    // 1023 has two maps, so 1 is the last valid index and 2 is the first one refused.
    ASSERT_TRUE(Maps().SelectNowMap(1023, 1));
    EXPECT_FALSE(Maps().SelectNowMap(1023, 2));
    EXPECT_FALSE(Maps().SelectNowMap(1023, -1));
    // The refused calls leave the earlier choice in place.
    EXPECT_EQ(Maps().GetNowMapID(1023), 1);
    EXPECT_FALSE(Maps().GameCanSelectMap(1013));
    // A game without maps gives a null list, not an empty one, so callers must check before using
    // it.
    EXPECT_EQ(Maps().GetMapList(1013), nullptr);
    EXPECT_EQ(Maps().GetNowMap(1013), nullptr);
    EXPECT_FALSE(Maps().SelectNowMap(1013, 0));
    EXPECT_TRUE(log.ErrorContains("FRUITDUEL  没有地图"));
}

}  // namespace
}  // namespace QV::Main
