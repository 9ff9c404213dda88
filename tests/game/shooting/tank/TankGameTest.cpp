// The tank battle through the frame: a scripted match won by the one tank that fires, shells that spare
// their own tank and live three seconds, the same-step double kill, the finish button with one person, a
// party of two, bars that follow their tanks, computer matches to the end form, pause, Again, Exit and a PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appfw/datatable/DataTableComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/Constant.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/shooting/tank/QVGameTankForm_Russian.h"
#include "game/shooting/tank/TankEntity.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"
#include "game/shooting/tank/TankRules.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Plays tank matches through the real frame, with the tests acting from outside. Start takes a
// match from entering the game to the moment the last seat's tank exists, so a test may use its
// tanks straight after it. From there a test pushes sticks and taps buttons, or calls a tank or
// the manager directly, then steps the frame before it reads tanks, shells, bars and forms. The
// manager is a single shared instance, while each test, or each round of a loop, builds its own
// frame fixture.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::GameTank);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::TANK;
using R = TankRules;

class TankGameTest : public ::testing::Test {
protected:
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();

    QVGameTankForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVGameTankForm_Russian>(kForm); }
    TankEntity* T(int seat) { return mgr.Tank(seat); }
    // The brick yard: its walls leave every line between two spawn points open.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4, int map = 1) {
        // Each stage gives false when it fails, so callers wrap Start in ASSERT_TRUE: going on
        // without tanks would dereference a null T(seat).
        if (!f.EnterGame(kType, mode, false)) return false;
        // The map rows, as the start-up loads them.
        appfw::DataTableComponent* tables = GameEntryBase::DataTable();
        DataTableExtension::LoadDataTable(*tables, "MapsInfo",
                                          AssetUtility::GetDataTableAsset("MapsInfo", QVLoadType::Text));
        // The order matters: the table is requested, updated once with no time passing, and only
        // then does MapMgr initialise and select a row.
        tables->Update(0.0f, 0.0f);
        MapMgr_Russian& maps = MapMgr_Russian::Instance();
        maps.Init();
        if (!maps.SelectNowMap(static_cast<int>(kType), map)) return false;
        f.H().Seconds(0.5f);
        // The map is already selected when the start is announced; the mode travels along as a
        // plain int.
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::STARTGAME,
                             static_cast<int>(mode));
        if (!f.StepUntil([&] { return f.IsOpen(static_cast<int>(UIFormId::CountDown)); }, 5)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm); }, 30)) return false;
        if (!f.SkipCountdown()) return false;
        // Waits for the highest seat in use. With four seats that is T(3); a party of two has to
        // pass seats = 2, because its T(3) stays null and the wait would run out.
        return f.StepUntil([&] { return T(seats - 1) != nullptr; }, 30);
    }
    engine::Vector2 StickAt(GameFrameFixture& f, int seat) {
        // The form's sticks count from 1, so seat 0 uses JoyStickFLW1.
        return f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW" + std::to_string(seat + 1));
    }
    // A short push of the seat's stick to the side, then let go: the tank has moved and fires from now on.
    void Nudge(GameFrameFixture& f, int seat, float dx, int frames) {
        const engine::Vector2 at = StickAt(f, seat);
        // The seat number doubles as the pointer number, which keeps the touches of different
        // seats apart. Press, drag and release each get a step of their own.
        f.H().Down(seat, at);
        f.Step();
        f.H().Move(seat, {at.x + dx, at.y});
        f.Step(frames);
        f.H().Up(seat, {at.x + dx, at.y});
        f.Step();
    }
    static std::string FirstError(const testsupport::LogCapture& log) {
        // Calling front() on an empty list is undefined, and the message is built from this even
        // when there is no error to show.
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(TankGameTest, ScriptedMatchIsWonByTheOneTankThatFires) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    // Four people and only one stick ever touched: the other three tanks never move, so they never
    // fire and the winner is known beforehand.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(T(seat)->NowHP(), R::kMaxHP);
        EXPECT_FALSE(T(seat)->FireFlag()) << "nobody fires before moving";
        EXPECT_TRUE(Form(f)->Stick(seat)->gameObject().ActiveSelf());
    }
    EXPECT_FLOAT_EQ(T(1)->HullHeading(), 180.0f) << "a person's tank in an odd seat faces down";
    // A push to the right asks for heading -90. Six frames are enough to leave 0 but not
    // necessarily to arrive, hence the loose check for less than -1.
    Nudge(f, 0, 90.0f, 6);
    EXPECT_LT(T(0)->HullHeading(), -1.0f) << "the hull turned toward the stick";
    EXPECT_TRUE(T(0)->FireFlag());
    // The turret finds the nearest tank, seat 3 straight above, and the cannon keeps firing.
    f.Step(30);
    // With the spawn points used in the rules tests, seat 0 at (4, -2.6) has seat 3 at 5.2, seat 2
    // at 8 and seat 1 at about 9.5.
    EXPECT_EQ(T(0)->Target(), 3);
    // A tank has ten hit points and a shell takes one, so this needs ten hits; the limit is twenty
    // seconds of steps.
    ASSERT_TRUE(f.StepUntil([&] { return T(3) == nullptr; }, 60 * 20));
    f.Step();
    EXPECT_EQ(T(0)->Target(), 2) << "the next nearest";
    EXPECT_FALSE(f.IsOpen(kEnd));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 50));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_FALSE(mgr.HaveStartGame());
    // Best first, so the reverse of the order in which they fell: seat 3 went first and is last,
    // seat 1 went last and is second.
    EXPECT_EQ(mgr.Outs().FinishingOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TankGameTest, ShellsSpareTheirOwnTankAndLiveThreeSeconds) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Nobody has touched a stick, so no tank fires and the count changes only through the shells
    // shown here.
    const int before = mgr.ShellsLive();
    // Born inside its own tank, flying left through it: it flies on, harmless to it.
    const engine::Vector2 at = T(0)->Position2() + engine::Vector2{0.6f, 0.0f};
    mgr.ShowShell({at.x, at.y, 0.0f}, 90.0f, 0, {1, 1, 1, 1});
    f.Step(5);
    EXPECT_EQ(mgr.ShellsLive(), before + 1);
    EXPECT_EQ(T(0)->NowHP(), R::kMaxHP);
    // Another seat's shell there is spent on the tank and costs it one hit point.
    mgr.ShowShell({at.x, at.y, 0.0f}, 90.0f, 1, {1, 1, 1, 1});
    f.Step(3);
    EXPECT_EQ(T(0)->NowHP(), R::kMaxHP - 1);
    // Still one above the start: seat 0's shell flies on while seat 1's is gone.
    EXPECT_EQ(mgr.ShellsLive(), before + 1);
    // Up an open lane it ends after three seconds, not before.
    mgr.ShowShell({0.0f, -3.8f, 0.0f}, -90.0f, 2, {1, 1, 1, 1});
    f.H().Seconds(0.5f);
    const int flying = mgr.ShellsLive();
    // At least one, not exactly one, since seat 0's earlier shell may or may not still be in the
    // air.
    EXPECT_GE(flying, 1);
    // Together with the half second above, the last shell is now 3.5 seconds old, past its limit
    // of three.
    f.H().Seconds(3.0f);
    EXPECT_EQ(mgr.ShellsLive(), 0);
}

TEST_F(TankGameTest, TheLastTwoOutInOneStepAreRuledTogether) {
    // Whichever of the two is handled first, the step is ruled as one: the lower seat of it wins.
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "seat 0 handled first" : "seat 1 handled first");
        GameFrameFixture f(31);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        // These two go out in separate steps, so each is ruled alone and seats 0 and 1 are left as
        // the last pair.
        T(2)->TankOver();
        f.Step(2);
        T(3)->TankOver();
        f.Step(2);
        EXPECT_FALSE(f.IsOpen(kEnd));
        // With one hit point left, a single TakingDmg finishes the tank.
        for (int seat : {0, 1}) T(seat)->Data()->nowHP = 1;
        TankEntity* first = T(lowerFirst ? 0 : 1);
        TankEntity* second = T(lowerFirst ? 1 : 0);
        // No step may come between the two hits. If the match were ruled at the first one, the
        // round that starts with seat 0 would crown seat 1 instead.
        first->TakingDmg();
        second->TakingDmg();
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
        EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    }
}

TEST_F(TankGameTest, WithOnePersonTheFinishButtonComesWhenItsTankIsGoneAndCrownsATankInPlay) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_FALSE(Form(f)->Stick(1)->gameObject().ActiveSelf()) << "computer seats have no stick";
    T(2)->TankOver();
    f.Step(2);
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf()) << "a computer tank out shows nothing";
    T(0)->TankOver();
    f.Step(3);
    ASSERT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(f.IsOpen(kEnd)) << "the computer tanks fight on";
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    // Seats 0 and 2 are out, which leaves seats 1 and 3, that is Player2 and Player4. Their fight
    // is not scripted, so either may be crowned.
    const PlayerId winner = f.EndWinner();
    EXPECT_TRUE(winner == PlayerId::Player2 || winner == PlayerId::Player4) << static_cast<int>(winner);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TankGameTest, WithTwoPeopleTheButtonWaitsForBothTanks) {
    GameFrameFixture f(6);
    // In this mode seats 0 and 1 belong to people and seats 2 and 3 to the computer, so two tanks
    // are still fighting when the button appears.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    T(0)->TankOver();
    f.Step(3);
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    T(1)->TankOver();
    f.Step(3);
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
}

TEST_F(TankGameTest, APartyOfTwoFieldsTwoTanksAndRanksThem) {
    GameFrameFixture f(9);
    // The party state has to be in place before Start, because the match takes its number of seats
    // from it.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 2;
        v.HumanPlayerNum = 2;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 2));
    f.Step(2);
    EXPECT_EQ(mgr.PlayerDatas().size(), 2u);
    for (int seat : {2, 3}) {
        EXPECT_EQ(T(seat), nullptr);
        EXPECT_FALSE(Form(f)->Bar(seat)->gameObject().ActiveSelf());
    }
    // With two tanks in the field, one going out decides the match, and a party gets its own end
    // form rather than the usual one.
    T(1)->TankOver();
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{0, 1})) << "best first";
}

TEST_F(TankGameTest, BarsHangBelowTheirTanksAndShowHitPoints) {
    GameFrameFixture f(7);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // The tank is driven off its spawn point first, so a bar that merely sat at the start position
    // would fail.
    Nudge(f, 2, 90.0f, 20);
    f.Step();
    engine::Camera* camera = GameEntryBase::MainCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 screen = camera->WorldToScreenPoint(T(2)->transform().Position());
    // Turns screen pixels into units of a layout 720 high. On a screen 1080 high k is 2/3, so a
    // tank at pixel height 540 is at 360, and its bar hangs kHudDrop below that.
    const float k = 720.0f / static_cast<float>(engine::Screen::Height());
    auto* rect = dynamic_cast<engine::RectTransform*>(&Form(f)->Bar(2)->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->AnchoredPosition().x, screen.x * k, 3.0f);
    EXPECT_NEAR(rect->AnchoredPosition().y, screen.y * k - R::kHudDrop, 3.0f);
    // Ten less four is six: the bar shows 0.6 and there is no smoke yet. Two more hits reach four,
    // where smoke begins, and the last four reach zero and remove the tank.
    for (int hit = 0; hit < 4; ++hit) T(3)->TakingDmg();
    f.Step(2);
    EXPECT_FLOAT_EQ(Form(f)->Bar(3)->Value(), 0.6f);
    EXPECT_FALSE(T(3)->SmokeShown());
    for (int hit = 0; hit < 2; ++hit) T(3)->TakingDmg();
    f.Step(2);
    EXPECT_TRUE(T(3)->SmokeShown()) << "smoke from four hit points down";
    for (int hit = 0; hit < 4; ++hit) T(3)->TakingDmg();
    f.Step(2);
    EXPECT_EQ(T(3), nullptr);
    EXPECT_FALSE(Form(f)->Bar(3)->gameObject().ActiveSelf());
}

TEST_F(TankGameTest, ComputerTanksPlayAWholeMatchOnEachMap) {
    for (int map : {0, 1}) {
        SCOPED_TRACE(map);
        GameFrameFixture f(40 + map);
        testsupport::LogCapture log;
        // Hands the people's seats to the computer too, so the match plays itself although the
        // mode has four people. It is set before Start.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 4, map));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
        // PlayerId counts from 1 and seats from 0.
        const int winner = static_cast<int>(f.EndWinner()) - 1;
        EXPECT_TRUE(mgr.Outs().InPlay(winner));
        EXPECT_TRUE(log.errors.empty()) << FirstError(log);
    }
}

TEST_F(TankGameTest, PauseHoldsTheTanksAndContinueLetsThemGo) {
    GameFrameFixture f(8);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    std::vector<engine::Vector2> at;
    for (int seat = 0; seat < 4; ++seat) at.push_back(T(seat)->Position2());
    f.H().Seconds(2.0f);
    // Compared exactly: a paused tank may not drift even a little.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(T(seat)->Position2(), at[static_cast<size_t>(seat)]);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(3.0f);
    bool moved = false;
    // One moved tank is enough, since a computer tank may choose to stand still for a while.
    for (int seat = 0; seat < 4; ++seat) moved = moved || T(seat)->Position2() != at[static_cast<size_t>(seat)];
    EXPECT_TRUE(moved);
}

TEST_F(TankGameTest, AgainStartsAFreshMatchAndExitClosesTheForm) {
    GameFrameFixture f(10);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Leaves one tank damaged and one out, so the new match has something to restore in both hit
    // points and standing.
    T(3)->TakingDmg();
    T(2)->TankOver();
    f.Step(2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(3);
    EXPECT_EQ(T(0), nullptr) << "the tanks come back when the countdown ends";
    EXPECT_EQ(mgr.ShellsLive(), 0);
    // The countdown runs its full length here instead of being skipped, hence the ten seconds.
    ASSERT_TRUE(f.StepUntil([&] { return T(3) != nullptr; }, 60 * 10));
    EXPECT_TRUE(mgr.HaveStartGame());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(T(seat)->NowHP(), R::kMaxHP);
        EXPECT_TRUE(mgr.Outs().InPlay(seat));
        EXPECT_FLOAT_EQ(Form(f)->Bar(seat)->Value(), 1.0f);
    }
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.PlayerDatas().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TankGameTest, MidMatchFrameAsPng) {
    GameFrameFixture f(13);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(6.0f);
    EXPECT_FALSE(f.SavePng("tank_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
