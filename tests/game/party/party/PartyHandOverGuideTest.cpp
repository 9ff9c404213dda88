// The hand-over from the board to a mini-game as the game list does it: the first play of a guided game
// opens its guide (keyed by the chosen map where the game has a map choice), the guide's close starts the
// game, and the next time the game starts straight 0.5 s after the transition.
#include <gtest/gtest.h>

#include "framework/core/Constant.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/ProfileRecords.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyStage_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/party/party/PartyFrameSupport.h"
#include "tests/game/party/party/PartyTestSupport.h"

namespace QV::Main::testing {
namespace {

constexpr int kGuide = static_cast<int>(UIFormId::GameGuideForm);
constexpr int kGame = Constant::Notification::EID_PRO_GAME;

class PartyHandOverGuide : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        partytest::LoadGuidesAndMaps();
        partytest::LoadEnglishTexts();
    }
    void TearDown() override {
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
        MapMgr_Russian::Instance().ResetState();
    }
    static ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }

    // The board draws this game and hands over to it.
    void HandOver(int game) {
        Mgr().NowGameProcess = PartyProcess::MiniMatch;
        Mgr().NowMiniGame = game;
        f.ClearNotices();
        Mgr().StartEPMiniGame();
    }
    // "StartGame" pushes on 10002, with their player mode.
    std::vector<int> GameStarts() const {
        std::vector<int> modes;
        for (const Notice& n : f.Notices()) {
            if (n.channel != kGame || n.message != Constant::Notification::STARTGAME) continue;
            const int* mode = std::any_cast<int>(&n.value);
            modes.push_back(mode != nullptr ? *mode : -1);
        }
        return modes;
    }

    partytest::TempPreferences prefsFile;
    GameFrameFixture f{31};
};

TEST_P(PartyHandOverGuide, TheFirstPlayShowsTheGuideWhichStartsTheGameAndTheNextStartsStraight) {
    const int game = GetParam();
    auto& state = GameRuningTimeData_Russian::Instance();
    state.PlayerData->SetChessPartyGuide(1);
    const QVGameInfo* row = state.GameInfoDic.at(game);
    ASSERT_TRUE(row->ShowGuide);
    ASSERT_TRUE(row->JoinTournament);
    int mapEntity = 0;
    if (row->SelectMap) {
        const QVMapsInfo* map = MapMgr_Russian::Instance().GetNowMap(game);
        ASSERT_NE(map, nullptr);
        mapEntity = map->EntityID;
    }
    const std::string key = GameGuide_Russian::GuideKey(*row, mapEntity);
    EXPECT_EQ(key, row->SelectMap ? row->GameName + "_" + std::to_string(mapEntity) + "_ShowedGuide"
                                  : row->GameName + "_ShowedGuide");
    engine::PreferenceStore& prefs = PreferenceExtension::Store();
    ASSERT_EQ(prefs.GetInt(key, 0), 0);

    PartyStage_Russian::Ensure();
    Mgr().InitChessGame(2, false);
    Mgr().StartEndPointGame();
    f.Step(10);
    HandOver(game);
    f.Step(25);
    EXPECT_FALSE(f.IsOpen(kGuide));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kGuide); }, 30));
    EXPECT_NE(f.CurrentProcedure<ProcedureMain>(), nullptr);
    EXPECT_EQ(prefs.GetInt(key, 0), 1);
    const auto* data = std::any_cast<GameData>(f.OpenedWith(kGuide));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->gameInfo, row);
    EXPECT_EQ(data->playerType, static_cast<QVPlayerType>(2));
    EXPECT_EQ(data->mapEntityID, mapEntity);
    f.Step(60);
    EXPECT_TRUE(GameStarts().empty()) << "started under its guide";
    f.SavePng("party_handover_guide_" + std::to_string(game));
    ASSERT_TRUE(f.TapChild(kGuide, "GuideClose"));
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kGuide));
    EXPECT_EQ(GameStarts(), std::vector<int>{2});

    // Back on the board; the game's next draw starts it without the guide.
    QVNotification::Push(nullptr, Constant::Notification::EID_PRO_MAIN, Constant::Notification::CLOS_PRO);
    ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr; }, 60));
    HandOver(game);
    ASSERT_TRUE(f.StepUntil([&] { return !GameStarts().empty(); }, 40));
    EXPECT_EQ(GameStarts(), std::vector<int>{2});
    EXPECT_FALSE(f.IsOpen(kGuide));
    EXPECT_EQ(f.OpenCount(kGuide), 1);
}

// 1016 has no map choice; 1002 keys its guide by the chosen map.
INSTANTIATE_TEST_SUITE_P(Games, PartyHandOverGuide, ::testing::Values(1016, 1002));

}  // namespace
}  // namespace QV::Main::testing
