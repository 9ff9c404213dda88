// The board's lights in the running frame: a stepped square shines and settles, the prize cup's road
// markers follow the manager's road lights, and the prize box goes from "Standby" to "open"; PNG frames.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyPawn.h"
#include "game/party/party/PartyStage_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/party/party/PartyTestSupport.h"

namespace QV::Main::testing {
namespace {

constexpr int kSetup = static_cast<int>(UIFormId::QVPartyGameSelectForm);

class PartyBoardLights : public ::testing::Test {
protected:
    void SetUp() override { PartyStage_Russian::SetAutoplay(false); }
    void TearDown() override {
        ZQGameMgrBase_Russian::AutoplayAllSeats = false;
        engine::Time::SetTimeScale(1.0f);
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
    }
    partytest::TempPreferences prefs;
    static ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }

    // Two people on the prize-cup board, past the opening show.
    static bool StartCup(GameFrameFixture& f) {
        GameRuningTimeData_Russian::Instance().PlayerData->SetChessPrizeCupGuide(1);
        UIExtension::OpenUIForm(f.UI(), kSetup);
        if (!f.StepUntil([&] { return f.IsOpen(kSetup); }, 10)) return false;
        for (const char* path : {"BgImage/SelectMap/MapHolder/MapBtn1", "BgImage/SelectPlayer/Center/Select/BtnPlayer2",
                                 "BgImage/SelectBot/Center/Select/BtnNo"}) {
            f.Step(40);
            if (!f.TapChild(kSetup, path)) return false;
            f.Step(2);
        }
        return f.StepUntil([] { return PartyStage_Russian::Current() != nullptr &&
                                       PartyStage_Russian::Current()->BoardShown() &&
                                       !PartyStage_Russian::Current()->CamShowing(); },
                           60 * 10);
    }
};

TEST_F(PartyBoardLights, ShineRoadLightsAndPrizeBox) {
    GameFrameFixture f(11);
    ASSERT_TRUE(StartCup(f));
    PartyStage_Russian& stage = *PartyStage_Russian::Current();

    // A shine swells and is over half a second later; the square is back at its size.
    Mgr().PlayPointShine(2);
    f.Step(12);
    EXPECT_GT(stage.SquareShineLeft(2), 0.0f);
    EXPECT_EQ(stage.SquareShineLeft(3), 0.0f);
    f.Step(30);
    EXPECT_EQ(stage.SquareShineLeft(2), 0.0f);

    // A seat reaching the prize stars lights the road; every marker shows exactly as the rules have it.
    PartyPawn& pawn = *Mgr().GetPawn(0);
    pawn.Data.CurStarNum = Mgr().BuyPrizeStarsNum - 1;
    pawn.AddStar(1.0f, PartyMessages::ItemAddStar);
    f.Step(60 * 4);
    int shown = 0;
    for (int i = 0; i < Mgr().MapPointsCount; ++i) {
        EXPECT_EQ(stage.RoadMarkerShown(i), Mgr().RoadOn(i)) << "square " << i;
        shown += stage.RoadMarkerShown(i);
    }
    EXPECT_GT(shown, 3);
    Mgr().PlayPointShine(1);
    f.Step(15);
    f.SavePng("party_board_lights_cup");
    Mgr().SetOffAllRoads();
    f.Step(1);
    for (int i = 0; i < Mgr().MapPointsCount; ++i) EXPECT_FALSE(stage.RoadMarkerShown(i)) << "square " << i;

    EXPECT_FALSE(stage.PrizeBoxOpen()) << "the box stands by from the start";
    stage.PrizeBox(true);
    f.Step(60);
    EXPECT_TRUE(stage.PrizeBoxOpen());
    f.SavePng("party_prize_box_open");
}

}  // namespace
}  // namespace QV::Main::testing
