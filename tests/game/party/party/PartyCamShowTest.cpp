// The opening camera show in the running frame: the camera over the goal, the widening field of view on the
// way to the board's centre, the narrowing on the way to the start holder, and "ChessPartySetOrder" only at
// its end; the guide's OK starting it, the pause holding it, Again and Home stopping it; PNGs mid-show.
#include <gtest/gtest.h>

#include <algorithm>

#include "appfw/event/EventHandler.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/PartyHudChannel.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyCamera.h"
#include "game/party/party/PartyStage_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

struct ModeCase {
    ChassGameMode mode;
    float wideFov;
    int hud;
    const char* name;
};

class PartyCamShow : public ::testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override {
        QVNotification::AddNotification(
            PartyHudChannel::Channel,
            appfw::EventHandler(this, 9, [this](const void*, appfw::GameEventArgs& e) {
                PartyMessage m;
                if (PartyHudChannel::Read(e, m) && m.Name == PartyMessages::SetOrder) ++setOrders;
            }));
    }
    void TearDown() override {
        QVNotification::RemoveNotification(PartyHudChannel::Channel, appfw::EventHandler(this, 9, {}));
        engine::Time::SetTimeScale(1.0f);
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
    }
    static ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }
    PlayerData& Profile() { return *GameRuningTimeData_Russian::Instance().PlayerData; }
    engine::Camera& Cam() { return *GameEntryBase::MainCamera(); }
    engine::Vector3 CamPos() { return Cam().transform().Position(); }
    QVChessPartyGameForm_Russian* Hud() { return f.FormLogic<QVChessPartyGameForm_Russian>(GetParam().hud); }

    void StartParty(bool guideSeen) {
        Profile().SetChessPartyGuide(guideSeen ? 1 : 0);
        Profile().SetChessPrizeCupGuide(guideSeen ? 1 : 0);
        // The fixture's home screen stands in front of everything; the party is entered from it.
        UIExtension::CloseUIForm(f.UI(), static_cast<int>(UIFormId::HomeForm));
        PartyStage_Russian::Ensure();
        Mgr().InitChessGame(1, true);
        if (GetParam().mode == ChassGameMode::EndPoint) {
            Mgr().StartEndPointGame();
        } else {
            Mgr().StartPrizeCupGame();
        }
        goal = Mgr().ChessPartyGamePos + Mgr().m_MapPoints.back().Pos;
        centre = Mgr().ChessPartyGamePos;
        holder = Mgr().ChessPartyGamePos + Mgr().m_StartTran;
    }
    // The start holder as the board's view frames it: the show ends there, with the loop in view.
    engine::Vector3 FramedHolder() const { return PartyStage_Russian::Current()->BoardView(holder); }
    // Steps to the frame the show starts in; its tweens advance from the next frame.
    bool UntilShowStarts(int maxFrames) {
        return f.StepUntil([&] { return !Mgr().CamShowAwaited(); }, maxFrames);
    }
    // Where the camera and its field of view stand k of n parts into a leg.
    void ExpectPose(engine::Vector3 from, engine::Vector3 to, float fovFrom, float fovTo, float k,
                    float tolerance) {
        const float e = engine::Eases::Evaluate(engine::Ease::InOutCubic, k);
        const engine::Vector3 at = CamPos();
        EXPECT_NEAR(Cam().FieldOfView(), fovFrom + (fovTo - fovFrom) * e, tolerance * 10.0f) << "at " << k;
        EXPECT_NEAR(at.x, from.x + (to.x - from.x) * e, tolerance) << "at " << k;
        EXPECT_NEAR(at.y, from.y + (to.y - from.y) * e, tolerance) << "at " << k;
        EXPECT_FLOAT_EQ(at.z, PartyCamera::BaseCamZ);
    }
    void Seconds(float s) { f.Step(static_cast<int>(s * 60.0f + 0.5f)); }

    GameFrameFixture f{21};
    engine::Vector3 goal;
    engine::Vector3 centre;
    engine::Vector3 holder;
    int setOrders = 0;
};

// Guide seen: the board shows the goal at 60, the show starts 0.5 s later, widens to the mode's field of
// view on the way to the centre, narrows back on the way to the start holder, and only then the order roll.
TEST_P(PartyCamShow, TheShowWidensToTheCentreNarrowsToTheStartAndThenTheOrderIsRolled) {
    testsupport::LogCapture log;
    const ModeCase c = GetParam();
    StartParty(true);
    const double shown = Mgr().Timers().Now();
    EXPECT_EQ(CamPos(), (engine::Vector3{goal.x, goal.y, PartyCamera::BaseCamZ}));
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    f.Step(20);
    EXPECT_TRUE(Mgr().CamShowAwaited());
    EXPECT_EQ(CamPos(), (engine::Vector3{goal.x, goal.y, PartyCamera::BaseCamZ}));
    ASSERT_TRUE(UntilShowStarts(20));
    EXPECT_NEAR(Mgr().Timers().Now() - shown, ChessPartyGameMgr_Russian::ShowBoardDelay, 0.02);
    EXPECT_TRUE(PartyStage_Russian::Current()->CamShowing());
    // n frames after the start the show has played n / 60 s (a PNG renders one frame).
    f.Step(45);
    ExpectPose(goal, centre, 60.0f, c.wideFov, 0.5f, 0.01f);
    f.Step(30);
    ExpectPose(goal, centre, 60.0f, c.wideFov, 75.0f / 90.0f, 0.01f);
    f.Step(14);
    f.SavePng(std::string("party_camshow_wide_") + c.name);
    ExpectPose(goal, centre, 60.0f, c.wideFov, 1.0f, 0.001f);
    f.Step(44);
    f.SavePng(std::string("party_camshow_back_") + c.name);
    ExpectPose(centre, FramedHolder(), c.wideFov, 60.0f, 0.5f, 0.01f);
    f.Step(44);
    EXPECT_EQ(setOrders, 0);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder);
    f.Step(1);
    ExpectPose(centre, FramedHolder(), c.wideFov, 60.0f, 1.0f, 0.001f);
    EXPECT_FALSE(PartyStage_Russian::Current()->CamShowing());
    // The push reaches the channel in the next frame.
    f.Step(1);
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    EXPECT_EQ(setOrders, 1);
    EXPECT_FALSE(PartyStage_Russian::Current()->CamShowing());
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(Hud()->DiceRolling(0));
    // The opening roll is watched from where the show ended.
    f.Step(60);
    EXPECT_NEAR(CamPos().x, FramedHolder().x, 0.5f);
    EXPECT_NEAR(CamPos().y, FramedHolder().y, 0.5f);
    // The loop and the start holder stand in the middle of the view, no empty half below them (at field of
    // view 60 and z -8 the view reaches 4.6 units above and below the camera; a pawn stands up to 1.2 above
    // its square).
    float lowest = holder.y - 0.8f, highest = holder.y + 0.8f;
    for (const auto& square : Mgr().m_MapPoints) {
        lowest = std::min(lowest, Mgr().ChessPartyGamePos.y + square.Pos.y - 0.7f);
        highest = std::max(highest, Mgr().ChessPartyGamePos.y + square.Pos.y + 1.2f);
    }
    const float below = lowest - (CamPos().y - 4.6f);
    const float above = (CamPos().y + 4.6f) - highest;
    EXPECT_GE(below, 0.0f);
    EXPECT_GE(above, 0.0f);
    EXPECT_LE(std::abs(below - above), 0.1f);
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Guide not seen: the camera stays over the goal while the guide shows; its OK starts the show.
TEST_P(PartyCamShow, AnUnseenGuideHoldsTheCameraOverTheGoalUntilItsOk) {
    const ModeCase c = GetParam();
    StartParty(false);
    ASSERT_TRUE(f.StepUntil([&] { return Hud() != nullptr; }, 30));
    EXPECT_TRUE(Hud()->GuideShown());
    Seconds(4.0f);
    EXPECT_TRUE(Mgr().CamShowAwaited());
    EXPECT_EQ(CamPos(), (engine::Vector3{goal.x, goal.y, PartyCamera::BaseCamZ}));
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    f.SavePng(std::string("party_camshow_guide_") + c.name);
    ASSERT_TRUE(f.TapChild(c.hud, "Guide/BtnOk"));
    ASSERT_TRUE(f.StepUntil([&] { return !Mgr().CamShowAwaited(); }, 5));
    EXPECT_FALSE(Hud()->GuideShown());
    f.Step(90);
    ExpectPose(goal, centre, 60.0f, c.wideFov, 1.0f, 0.01f);
    EXPECT_EQ(setOrders, 0);
    ASSERT_TRUE(f.StepUntil([&] { return setOrders == 1; }, 95));
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    EXPECT_EQ(
        c.mode == ChassGameMode::EndPoint ? Profile().ChessPartyGuide() : Profile().ChessPrizeCupGuide(), 1);
}

// The HUD's pause holds the show where it stands; Continue lets it finish.
TEST_P(PartyCamShow, ThePauseHoldsTheShow) {
    const ModeCase c = GetParam();
    StartParty(true);
    ASSERT_TRUE(UntilShowStarts(40));
    f.Step(50);
    ASSERT_TRUE(f.TapChild(c.hud, "BgImage/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return engine::Time::TimeScale() == 0.0f; }, 5));
    const float fov = Cam().FieldOfView();
    const engine::Vector3 at = CamPos();
    EXPECT_GT(fov, 60.0f);
    Seconds(5.0f);
    EXPECT_EQ(Cam().FieldOfView(), fov);
    EXPECT_EQ(CamPos(), at);
    EXPECT_EQ(setOrders, 0);
    ASSERT_TRUE(f.TapChild(c.hud, "PauseForm/Center/ImgBg/BtnContinue"));
    ASSERT_TRUE(f.StepUntil([&] { return engine::Time::TimeScale() == 1.0f; }, 30));
    // The rest of the show: about 3 s less the 50 frames played before the pause.
    ASSERT_TRUE(f.StepUntil([&] { return setOrders == 1; }, 140));
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
}

// Again during the show stops it and the new board runs its own; Home stops it for good.
TEST_P(PartyCamShow, AgainAndHomeStopTheShow) {
    const ModeCase c = GetParam();
    StartParty(true);
    ASSERT_TRUE(UntilShowStarts(40));
    f.Step(60);
    ASSERT_TRUE(f.TapChild(c.hud, "BgImage/BtnPause"));
    f.Step(20);
    ASSERT_TRUE(f.TapChild(c.hud, "PauseForm/Center/ImgBg/BtnAgain"));
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().CamShowAwaited(); }, 60));
    // The new board over its goal at 60, its show after 0.5 s, the old show's end never arriving.
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    EXPECT_EQ(CamPos(), (engine::Vector3{goal.x, goal.y, PartyCamera::BaseCamZ}));
    ASSERT_TRUE(UntilShowStarts(40));
    f.Step(170);
    EXPECT_EQ(setOrders, 0);
    ASSERT_TRUE(f.StepUntil([&] { return setOrders == 1; }, 20));

    Mgr().BackHome();
    StartParty(true);
    ASSERT_TRUE(UntilShowStarts(40));
    f.Step(100);
    ASSERT_GT(Cam().FieldOfView(), 60.0f);
    ASSERT_TRUE(f.TapChild(c.hud, "BgImage/BtnPause"));
    f.Step(20);
    // A tween of the rest of the application lives on past the party.
    bool appTweenDone = false;
    engine::Tweens::DelayedCall(
        1.0f, [&] { appTweenDone = true; }, true);
    ASSERT_TRUE(f.TapChild(c.hud, "PauseForm/Center/ImgBg/BtnHome"));
    f.Step(30);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::None);
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    EXPECT_FALSE(PartyStage_Russian::Current()->CamShowing());
    Seconds(4.0f);
    EXPECT_EQ(setOrders, 1);
    EXPECT_EQ(Cam().FieldOfView(), PartyCamera::GoalFov);
    EXPECT_TRUE(appTweenDone);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PartyCamShow,
    ::testing::Values(ModeCase{ChassGameMode::EndPoint, 115.0f, PartyForms::RaceHud, "race"},
                      ModeCase{ChassGameMode::PrizeCup, 95.0f, PartyForms::PrizeCupHud, "cup"}),
    [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace QV::Main::testing
