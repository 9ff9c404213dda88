// Hot-potato dynamite through the frame: the hand-out a second after the start, the 8 s fuse and its glow,
// passes with their cool-down, the bomb following its holder, knock-backs, a scripted match with a known
// winner, the finish button, computer matches, a party of three, pause, Again, Exit and a mid-match PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/arcade/dynamite/DynamiteBombEntity_Russian.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"
#include "game/arcade/dynamite/DynamitePlayerEntity_Russian.h"
#include "game/arcade/dynamite/QVDynamiteGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "framework/core/PartyProcess.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Plays whole matches on a simulated frame loop of 60 steps a second and watches the manager, the
// bomb and the players from outside. Each test builds its own frame fixture, enters a match
// through Start and then steps time. Hand-outs are steered by scripting the manager's random
// stream and contacts by placing players next to each other. The manager is a singleton shared by
// the tests, so a match has to be entered before its seats, bomb or states are read.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Dynamite);
constexpr QVGameType kType = QVGameType::DYNAMITE;
using R = DynamiteRules;
using S = DynamitePlayerState;

class DynamiteGame : public ::testing::Test {
protected:
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();

    // Autoplay is static state that outlives the fixture, so it is switched off even after a test
    // that failed halfway.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    DynamitePlayerEntity_Russian* P(int seat) { return mgr.Player(seat); }
    QVDynamiteGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVDynamiteGameForm_Russian>(kForm); }
    // Brings a match to its first running frame and returns false at the first stage that does not
    // arrive in time. Waiting for the last seat's player means that P() can be used for each seat
    // in play. A party of three has to pass seats = 3, because seat 3 never appears there and the
    // wait would run out.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && P(seats - 1) != nullptr; }, 30)) return false;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 10);
    }
    // Returns the first seat holding the bomb, or -1 while no seat holds one, as between a blast
    // and the next hand-out.
    int Holder() {
        for (int seat = 0; seat < 4; ++seat)
            if (mgr.StateOf(seat) == S::HaveBomb) return seat;
        return -1;
    }
    // The next hand-out goes to the seat: the draw among the living, scripted.
    void NextHolderIs(int seat, int living = 4) {
        // The seat is a place in the list of living seats, not a seat number once someone is out.
        // Adding a half aims at the middle of that place's share of the draw: place 2 of 4 gives
        // 0.625, and place 1 of 2 gives 0.75. It has to be pushed before the hand-out that is to
        // use it.
        mgr.Rng().PushScripted((static_cast<float>(seat) + 0.5f) / static_cast<float>(living));
    }
};

// Four people; the bomb goes to scripted seats and every pass is a placed contact.
TEST_F(DynamiteGame, ScriptedMatchEndsWithTheLastSurvivorOnTheEndForm) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Form(f)->Joystick(seat)->Interactable());
    NextHolderIs(2);
    // Stops a tenth of a second short of the hand-out. The 20 steps that follow leave room for the
    // rest of the second and a few frames more.
    f.H().Seconds(0.9f);
    EXPECT_EQ(mgr.Bomb(), nullptr) << "no bomb in the first second";
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Bomb() != nullptr; }, 20));
    EXPECT_EQ(Holder(), 2);
    // The bomb follows its holder.
    P(2)->Place({-1.0f, 0.5f});
    f.Step(2);
    const engine::Vector3 point = P(2)->BombPos()->Position();
    const engine::Vector3 bomb = mgr.Bomb()->transform().Position();
    EXPECT_NEAR(bomb.x, point.x, 1e-3f);
    EXPECT_NEAR(bomb.y, point.y, 1e-3f);
    // A pass on contact after the cool-down; the touched one cannot pass it straight back.
    f.H().Seconds(0.5f);
    // Half a second has used up the 0.15 s cool-down that began with the hand-out, so the contact
    // at 0.7 units can pass the bomb at once.
    P(2)->Place({0.0f, 0.0f});
    P(1)->Place({0.7f, 0.0f});
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 1; }, 10));
    EXPECT_FALSE(mgr.Bomb()->IsPassOnCDFill());
    EXPECT_FALSE(P(1)->CanPlayerCtrl()) << "both are knocked back";
    EXPECT_FALSE(P(2)->CanPlayerCtrl());
    // The knock-back has driven the two apart, so they are put back into contact. Three frames are
    // 0.05 s, well inside the new cool-down, so a pass here would mean that the cool-down was not
    // restarted.
    P(2)->Place({0.0f, 0.0f});
    P(1)->Place({0.7f, 0.0f});
    f.Step(3);
    EXPECT_EQ(Holder(), 1) << "no pass back within 0.15 s";
    // The fuse counts from the bomb's creation: the blast takes seat 1 eight seconds after the hand-out.
    const float left = mgr.Bomb()->Fuse().BoomDelay();
    // At least the half second waited above is gone from the eight. A pass that restarted the fuse
    // would leave nearly the full time and fail here.
    EXPECT_LT(left, R::kBoomDelay - 0.5f);
    // Steps to a tenth of a second before the blast and then 0.2 s across it, so the same seat is
    // seen holding the bomb and then dead.
    f.H().Seconds(left - 0.1f);
    EXPECT_EQ(mgr.StateOf(1), S::HaveBomb);
    EXPECT_TRUE(mgr.Bomb()->GlowShown());
    f.H().Seconds(0.2f);
    EXPECT_EQ(mgr.StateOf(1), S::Dead);
    EXPECT_EQ(mgr.Bomb(), nullptr);
    EXPECT_TRUE(mgr.ShakeRunning());
    EXPECT_FALSE(Form(f)->Joystick(1)->Interactable()) << "the person out loses the stick at once";
    ASSERT_NE(P(1), nullptr);
    // Two more bombs, each left to blow at its holder.
    NextHolderIs(0, 3);
    f.H().Seconds(1.1f);
    EXPECT_EQ(P(1), nullptr) << "hidden a second later";
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 0; }, 60));
    f.H().Seconds(8.1f);
    EXPECT_EQ(mgr.StateOf(0), S::Dead);
    // With seats 0 and 1 out, place 1 of the two living is seat 3. Its blast leaves seat 2 alone
    // and ends the match.
    NextHolderIs(1, 2);  // of seats 2 and 3
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 3; }, 90));
    // Nine seconds cover the full eight-second fuse and leave time for the end form to open.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 9));
    // Player ids run one ahead of seats, so seat 2 is Player3.
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3) << "seat 2 survives";
    EXPECT_FALSE(mgr.FinishShown()) << "four people: never the finish button";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DynamiteGame, ContactsKnockBackAndPassOnlyWhenTheyShould) {
    GameFrameFixture f(12);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Before the first hand-out a knock-back ends at once.
    P(1)->Place({0.0f, 0.0f});
    P(2)->Place({0.7f, 0.0f});
    f.Step(3);
    EXPECT_FALSE(P(1)->KnockedBack());
    EXPECT_TRUE(P(1)->CanPlayerCtrl());
    NextHolderIs(0);
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 0; }, 90));
    // Two without the bomb: pushed apart, nothing passes.
    P(2)->Place({3.0f, 2.0f});
    // Seats 1 and 3 touch at 0.7 units while seat 2 was moved well to the right, so this contact
    // involves neither the holder nor a third player.
    P(1)->Place({-3.0f, 2.0f});
    P(3)->Place({-2.3f, 2.0f});
    f.Step(3);
    EXPECT_TRUE(P(1)->KnockedBack());
    EXPECT_TRUE(P(3)->KnockedBack());
    EXPECT_EQ(Holder(), 0);
    const float before = P(3)->Position2().x - P(1)->Position2().x;
    f.H().Seconds(0.6f);
    EXPECT_GT(P(3)->Position2().x - P(1)->Position2().x, before + 0.5f) << "about 0.6 units each way";
    EXPECT_TRUE(P(1)->CanPlayerCtrl());
    // A pass at one second left: the bomb still blows a second later, at its new holder.
    f.H().Seconds(mgr.Bomb()->Fuse().BoomDelay() - 1.0f);
    P(0)->Place({2.0f, -2.0f});
    P(2)->Place({2.7f, -2.0f});
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 2; }, 5));
    EXPECT_NEAR(mgr.Bomb()->Fuse().BoomDelay(), 1.0f, 0.1f);
    f.H().Seconds(1.1f);
    EXPECT_EQ(mgr.StateOf(2), S::Dead);
    EXPECT_EQ(mgr.StateOf(0), S::Normal);
}

TEST_F(DynamiteGame, PersonOutShowsTheFinishButtonOnceAndItCrownsASeatInPlay) {
    GameFrameFixture f(13);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_TRUE(Form(f)->Joystick(0)->Interactable());
    // Against the computer seat 0 is the one person, so the other three sticks stay dead.
    for (int seat = 1; seat < 4; ++seat) EXPECT_FALSE(Form(f)->Joystick(seat)->Interactable());
    NextHolderIs(0);
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 0; }, 90));
    // The person stands still in a corner; the computer seats run from it.
    P(0)->Place({4.5f, -3.0f});
    // A little more than the eight-second fuse, so the blast has happened if the bomb stayed with
    // seat 0.
    f.H().Seconds(8.2f);
    ASSERT_EQ(mgr.StateOf(0), S::Dead);
    f.Step(2);
    EXPECT_TRUE(mgr.FinishShown());
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_EQ(f.Messages(10002).size(), f.Messages(10002).size());
    // The computer seats play on; a later blast pushes nothing more.
    f.H().Seconds(9.5f);
    int finishes = 0;
    for (const std::string& m : f.Messages(10002)) finishes += m == "PLAYERFINISHGAME";
    EXPECT_EQ(finishes, 1);
    ASSERT_FALSE(f.IsOpen(kEnd));
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 30));
    // Turns the winner's id back into a seat, since ids start at one and StateOf takes seats from
    // 0.
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_NE(winner, 0) << "the finish button never crowns a seat that is out";
    EXPECT_NE(mgr.StateOf(winner), S::Dead);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DynamiteGame, ComputerSeatsPlayAWholeMatchToTheEndForm) {
    // Two seeds give two different matches, each with a fixture of its own.
    for (uint32_t seed : {21u, 22u}) {
        GameFrameFixture f(seed);
        testsupport::LogCapture log;
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        // Three blasts are needed to leave one of four seats, at about nine seconds each, so some
        // 27 s. Forty leave a margin, and a match that stalls fails here instead of running on.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 40));
        const int winner = static_cast<int>(f.EndWinner()) - 1;
        int alive = 0;
        for (int seat = 0; seat < 4; ++seat) alive += mgr.StateOf(seat) != S::Dead;
        EXPECT_EQ(alive, 1);
        EXPECT_NE(mgr.StateOf(winner), S::Dead);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(DynamiteGame, PartyOfThreeFieldsThreeSeatsAndRanksTheirFalls) {
    GameFrameFixture f(14);
    // The party state is put in place before Start enters the match, with three people and no
    // computer seats. It has to agree with the mode and seat count passed to Start below.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE, 3));
    EXPECT_EQ(P(3), nullptr) << "seat 3 is not in a party of three";
    for (int seat = 0; seat < 3; ++seat) {
        const engine::Vector2 at = P(seat)->Position2();
        EXPECT_NEAR(at.x, R::kSpawn[static_cast<size_t>(seat)].x, 1e-4f);
        EXPECT_NEAR(at.y, R::kSpawn[static_cast<size_t>(seat)].y, 1e-4f);
    }
    NextHolderIs(1, 3);
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 1; }, 90));
    f.H().Seconds(8.1f);
    // Seat 1 is out by now, so place 1 of the living seats 0 and 2 is seat 2.
    NextHolderIs(1, 2);  // of seats 0 and 2
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 2; }, 90));
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 60 * 9));
    // Seat 1 falls first, seat 2 second and seat 0 is left standing. The list reads the same as
    // ranks by seat, with 0 the best, and as seats in order of finish.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{0, 2, 1}));
}

TEST_F(DynamiteGame, PauseHoldsTheFuseAndAgainDuringTheWaitShowsNoOldBomb) {
    GameFrameFixture f(15);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Bomb() != nullptr; }, 90));
    f.H().Seconds(1.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(UIFormId::PauseForm)); }, 30));
    // Read once the pause form is open, because the fuse may still burn in the frames between the
    // tap and the form.
    const float held = mgr.Bomb()->Fuse().BoomDelay();
    f.H().Seconds(3.0f);
    EXPECT_FLOAT_EQ(mgr.Bomb()->Fuse().BoomDelay(), held) << "the fuse stops in a pause";
    ASSERT_TRUE(f.TapChild(static_cast<int>(UIFormId::PauseForm), "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_LT(mgr.Bomb()->Fuse().BoomDelay(), held);
    // The blast, then Again during the shake and the wait for the next bomb.
    f.H().Seconds(mgr.Bomb()->Fuse().BoomDelay() + 0.05f);
    ASSERT_TRUE(mgr.ShakeRunning());
    ASSERT_TRUE(mgr.BombPending());
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    EXPECT_FALSE(mgr.ShakeRunning()) << "the shake ends with the match";
    EXPECT_FALSE(mgr.BombPending()) << "the pending hand-out ends with the match";
    // Longer than the one-second wait for a hand-out, so one left over from the old match would
    // have come due by now.
    f.H().Seconds(1.5f);
    EXPECT_EQ(mgr.Bomb(), nullptr) << "no bomb of the old match";
    // A shake that was stopped partway without putting the camera back would leave it off centre
    // here.
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        EXPECT_NEAR(camera->transform().Position().x, 0.0f, 1e-4f);
        EXPECT_NEAR(camera->transform().Position().y, 0.0f, 1e-4f);
    }
    // The countdown is not skipped this time, so the limit of ten seconds has to cover it in full.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(mgr.StateOf(seat), S::Normal);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Bomb() != nullptr; }, 90)) << "the new match hands out its bomb";
    // Exit: the match is torn down and the menu comes back.
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(DynamiteGame, AStickMovesItsPersonAndAFrameMidMatchIsWritten) {
    GameFrameFixture f(16);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    NextHolderIs(3);
    ASSERT_TRUE(f.StepUntil([&] { return Holder() == 3; }, 90));
    const engine::Vector2 ring = f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW1/joy");
    const engine::Vector2 before = P(0)->Position2();
    // The finger goes down on the stick and a frame passes before it moves, so the press and the
    // drag arrive as separate events. The drag is 120 screen units to the left with no vertical
    // part, which is why y may hardly change.
    f.H().Down(0, ring);
    f.Step();
    f.H().Move(0, ring + engine::Vector2{-120.0f, 0.0f});
    f.H().Seconds(0.5f);
    EXPECT_LT(P(0)->Position2().x, before.x - 0.5f) << "dragged left, it walks left";
    EXPECT_NEAR(P(0)->Position2().y, before.y, 0.2f);
    f.SavePng("dynamite_mid_match");
    f.H().Up(0, ring + engine::Vector2{-120.0f, 0.0f});
    // Two frames let the release reach the player before its resting place is read.
    f.Step(2);
    const engine::Vector2 stopped = P(0)->Position2();
    f.Step(20);
    EXPECT_NEAR(P(0)->Position2().x, stopped.x, 1e-3f) << "released, it stands";
}

}  // namespace
}  // namespace QV::Main::testing
