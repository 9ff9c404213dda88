// Bumper boats through the frame: a scripted match of knife hits won by the one boat left, a spike's single
// hit however long a boat stays on it, a punch's knife, bounces that cost nothing, a person's stick, computer
// boats that wait for the start, the last two out in one step, the finish button with one person, a party of
// three, computer matches to the end form, pause, Again (sticks bound again) and Exit, and a PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/bumpership/BumperShipCenterFistEntity_Russian.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/arcade/bumpership/BumperShipPlayerEntity_Russian.h"
#include "game/arcade/bumpership/BumperShipRules.h"
#include "game/arcade/bumpership/BumperShipSceneEntity_Russian.h"
#include "game/arcade/bumpership/QVBumperShipGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::QVBumperShipForm);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::BUMPERSHIP;
using R = BumperShipRules;
using V = engine::Vector2;

// Drives the boat game through whole frames. The manager is a singleton, and B() gives null for a
// seat whose boat has sunk or never took part, so the helpers check it before use.
class BumperShipGameTest : public ::testing::Test {
protected:
    BumperShipGameMgr_Russian& mgr = BumperShipGameMgr_Russian::Instance();

    QVBumperShipGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVBumperShipGameForm_Russian>(kForm);
    }
    BumperShipPlayerEntity_Russian* B(int seat) { return mgr.Boat(seat); }
    // Enters the game and waits up to 30 steps until the form, seat 0's boat and the pool exist.
    // With skip false it returns while the countdown still runs, for tests that watch what happens
    // before the start. Otherwise it also skips the countdown and waits for the match to be
    // running.
    bool Start(GameFrameFixture& f, QVPlayerType mode, bool skip = true) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && B(0) != nullptr && mgr.Pool() != nullptr; }, 30))
            return false;
        if (!skip) return true;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 3);
    }
    // Parks the boats where no knife reaches (the corners' middles of the long walls are free of spikes).
    void Park() {
        const V spots[4] = {{3.8f, -2.2f}, {-3.8f, 2.2f}, {-3.8f, -2.2f}, {3.8f, 2.2f}};
        // Seats without a boat are passed over, so this also works with fewer than four afloat.
        for (int seat = 0; seat < 4; ++seat)
            if (B(seat) != nullptr) B(seat)->Place(spots[seat]);
    }
    // Hits the boat until it is no longer active. B(seat) is asked again on each round because the
    // boat may be gone after a hit. No frame runs in between, so two calls in a row put both boats
    // out in the same step.
    void Sink(int seat) {
        while (B(seat) != nullptr && B(seat)->Active()) B(seat)->ChangHP();
    }
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(BumperShipGameTest, ScriptedKnifeHitsSinkThreeBoatsAndTheLastAfloatWins) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ASSERT_EQ(mgr.Players().size(), 4u);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(B(seat)->HP(), R::m_PlayerMaxHP);
        EXPECT_EQ(B(seat)->BuoysShown(), 4);
    }
    // Seat 1: four hits leave one hit point and no buoy; the bar shows a fifth.
    for (int hit = 1; hit <= 4; ++hit) {
        B(1)->ChangHP();
        f.Step();
        EXPECT_EQ(B(1)->HP(), R::m_PlayerMaxHP - hit);
        EXPECT_EQ(B(1)->BuoysShown(), 4 - hit);
        EXPECT_TRUE(B(1)->HitFlashShown()) << "the hit flash shows";
    }
    // The two steps give the form time to bring the bar to the new value, 1 of 5 points = 0.2.
    f.Step(2);
    EXPECT_NEAR(Form(f)->Bar(1)->Value(), 0.2f, 1e-4f);
    // Together with the steps since the last hit that is 18 frames, 0.3 s, comfortably past the
    // 0.2 s fade.
    f.Step(15);
    EXPECT_FALSE(B(1)->HitFlashShown()) << "and fades in 0.2 s";
    B(1)->ChangHP();
    f.Step(2);
    // A sunk boat is not only inactive: the manager gives null for its seat, so B(1) must not be
    // used after this.
    EXPECT_EQ(B(1), nullptr) << "the fifth hit sinks it";
    EXPECT_FALSE(Form(f)->Bar(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(f.IsOpen(kEnd));
    // Seats 3 and 2 go out with steps between them, so each has a place of its own.
    Sink(3);
    f.Step(2);
    Sink(2);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    // The order runs best first: the boat still afloat, then the others from the last one out to
    // the first, so seat 1, sunk first, comes last.
    EXPECT_EQ(mgr.Outs().FinishingOrder(), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BumperShipGameTest, AnExtendedSpikeHitsOnceHoweverLongABoatStaysOnIt) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Moves the boats away from the spikes and the centre, so that the only point lost comes from
    // the spike tested here.
    Park();
    BumperShipSceneEntity_Russian* pool = mgr.Pool();
    // Spike 4 sits in the middle of the left wall.
    pool->ShowOutSpikes(4, true);
    // The spike slides to its place over several frames; its position is read only after it has
    // come to rest.
    f.Step(20);
    engine::Transform* spike = pool->Spike(4);
    ASSERT_NE(spike, nullptr);
    EXPECT_NEAR(spike->LocalPosition().y, R::outY, 1e-3f);
    const engine::Vector3 tip = spike->Position();
    // Spike 4 points from the left wall into the pool, so adding to the tip's x puts the boat in
    // front of it, close enough to overlap.
    B(2)->Place({tip.x + 0.45f, tip.y});
    // Half a second on the spike must still cost a single point: the hit belongs to the contact's
    // beginning and is not repeated every frame.
    f.Step(30);
    EXPECT_EQ(B(2)->HP(), R::m_PlayerMaxHP - 1);
    pool->ShowOutSpikes(4, false);
    f.Step(20);
    EXPECT_NEAR(spike->LocalPosition().y, R::inY, 1e-3f);
    // The boat is put back on the same spot, so the only difference from the first try is that the
    // spike is drawn in.
    B(2)->Place({tip.x + 0.45f, tip.y});
    f.Step(10);
    EXPECT_EQ(B(2)->HP(), R::m_PlayerMaxHP - 1) << "a drawn-in spike does not hurt";
}

TEST_F(BumperShipGameTest, TheSameGroupOfSpikesGoesBackAndTheCyclesSpeedUp) {
    GameFrameFixture f(5);
    // The countdown is not skipped, because the first group of spikes already comes out while it
    // runs.
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, false));
    BumperShipSceneEntity_Russian* pool = mgr.Pool();
    ASSERT_TRUE(f.StepUntil([&] { return pool->CycleSpikes().size() == 3u; }, 60));
    f.Step(15);
    // A copy, since the pool's own list is replaced by later cycles and the check after the start
    // needs the first group.
    const std::vector<int> group(pool->CycleSpikes().begin(), pool->CycleSpikes().end());
    for (int id = 0; id < R::spikesCount; ++id) {
        // Spikes in the group must be fully out and the others fully in, so a spike that moves
        // without being listed fails as well.
        const bool out = std::find(group.begin(), group.end(), id) != group.end();
        EXPECT_NEAR(pool->Spike(id)->LocalPosition().y, out ? R::outY : R::inY, 1e-3f) << id;
    }
    ASSERT_TRUE(f.SkipCountdown());
    f.H().Seconds(3.0f);
    // One cycle is counted when its group has gone back in, so all spikes should be near the inner
    // position again. The wider tolerance of 0.2 leaves room for a spike that is still moving.
    EXPECT_EQ(pool->SpikeTimes(), 1);
    for (int id = 0; id < R::spikesCount; ++id)
        EXPECT_NEAR(pool->Spike(id)->LocalPosition().y, R::inY, 0.2f) << "the same " << id << " went back";
    // After four cycles the next group has five spikes instead of three.
    ASSERT_TRUE(f.StepUntil([&] { return pool->SpikeTimes() == 4; }, 60 * 20));
    ASSERT_TRUE(f.StepUntil([&] { return pool->CycleSpikes().size() == 5u; }, 60));
}

TEST_F(BumperShipGameTest, APunchSwitchesTheFistsKnifeOnAndOffAndCostsABoatOnePoint) {
    GameFrameFixture f(6);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    Park();
    BumperShipCenterFistEntity_Russian* centre = mgr.CenterFist();
    ASSERT_NE(centre, nullptr);
    const float angle = centre->CenterAngle();
    // 30 steps are half a second, and 90 degrees in that time make 180 a second. The angle falls,
    // which is clockwise.
    f.Step(30);
    EXPECT_LT(centre->CenterAngle(), angle) << "it turns clockwise";
    EXPECT_NEAR(std::fabs(centre->CenterAngle() - angle), 90.0f, 1.0f) << "half a turn a second";
    centre->ShowFistOut(0);
    // The knife is switched on by the punch's clip and not by the call itself, so a few frames
    // have to pass before it is looked at.
    f.Step(8);
    engine::Collider2D* knife = centre->FistCollider(0);
    ASSERT_NE(knife, nullptr);
    EXPECT_TRUE(knife->Enabled());
    // A boat put where the glove reaches takes one hit.
    const engine::Vector3 glove = knife->transform().Position();
    B(3)->Place({glove.x, glove.y});
    f.Step(6);
    EXPECT_EQ(B(3)->HP(), R::m_PlayerMaxHP - 1);
    // Long enough for the clip to run to the point where it switches the knife off again; left on,
    // it would hurt boats after the punch is over.
    f.Step(30);
    EXPECT_FALSE(knife->Enabled()) << "the clip draws the knife in";
}

TEST_F(BumperShipGameTest, BoatsBounceOffEachOtherAndTheWallsWithoutLosingPoints) {
    GameFrameFixture f(7);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    Park();
    // The boats stand 0.9 apart on one line, and boat 0 drives at boat 2 with 3 units a second.
    // The collision falls within the next three steps, so the signs of the two speeds show who was
    // pushed which way.
    B(0)->Place({2.0f, -2.6f});
    B(2)->Place({2.9f, -2.6f});
    B(0)->Body()->SetVelocity({3.0f, 0.0f});
    f.Step(3);
    // The picture rests at a scale of about 0.95, so a value below 0.9 is a real squash. It is
    // checked right after the bounce because it springs back.
    EXPECT_LT(B(0)->PictureScale().x, 0.9f) << "the picture squashes at the bounce";
    EXPECT_LT(B(0)->Body()->Velocity().x, 0.0f) << "pushed back";
    EXPECT_GT(B(2)->Body()->Velocity().x, 0.0f);
    f.Step(60);
    EXPECT_NEAR(B(0)->PictureScale().x, 0.95f, 0.02f) << "and springs back in 0.6 s";
    // Placed near the left wall and driven into it; a positive x speed afterwards can come only
    // from the bounce.
    B(1)->Place({-5.0f, 2.0f});
    B(1)->Body()->SetVelocity({-3.0f, 0.0f});
    f.Step(20);
    EXPECT_GT(B(1)->Body()->Velocity().x, 0.0f) << "a wall bounces it back";
    // Neither the boat that was rammed nor the one that met the wall may lose a point: only knives
    // and spikes cost any.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(B(seat)->HP(), R::m_PlayerMaxHP);
}

TEST_F(BumperShipGameTest, APersonsStickThrustsAndTurnsTheBoatAndTheHudFollows) {
    GameFrameFixture f(8);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    ASSERT_TRUE(B(2)->Steerable());
    const V before = B(2)->Position2();
    // The form's children count from 1, so JoyStickFLW3 belongs to seat 2. The pointer id 2 is
    // separate from that; it only has to be the same in Down, Move and Up.
    const engine::Vector2 at = f.ScreenOf(kForm, "PlayerJoySticks/JoyStickFLW3");
    f.H().Down(2, at);
    // The press needs a frame of its own, so that the stick has taken hold before the finger is
    // dragged 90 to the right.
    f.Step();
    f.H().Move(2, {at.x + 90.0f, at.y});
    f.Step(40);
    f.H().Up(2, {at.x + 90.0f, at.y});
    f.Step();
    // A heading of -90 is a bow pointing right, the way the stick was pushed. The 8 degrees allow
    // for a turn that is not quite finished.
    EXPECT_NEAR(B(2)->Heading(), -90.0f, 8.0f) << "the bow turned to the stick";
    EXPECT_GT(B(2)->Position2().x, before.x + 0.5f);
    const engine::Vector2 hud = Form(f)->Hud(2)->AnchoredPosition();
    // At rest the HUD lies at (-100, -100), so positive coordinates mean that it has been placed
    // at the boat.
    EXPECT_GT(hud.x, 0.0f);
    EXPECT_GT(hud.y, 0.0f) << "the HUD left its rest spot for the boat";
}

TEST_F(BumperShipGameTest, ComputerBoatsWaitForTheStart) {
    GameFrameFixture f(9);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT, false));
    EXPECT_TRUE(B(1)->IsAi() && !B(0)->IsAi());
    // Still inside the countdown, as the next line checks. Without that check a start that came
    // too early would look like a boat moving too soon.
    f.H().Seconds(2.8f);
    ASSERT_FALSE(mgr.HaveStartGame());
    // Compared exactly with the spawn point: even a slight push during the countdown would fail.
    EXPECT_EQ(B(1)->Position2(), V(R::m_SpownPos[1])) << "no thrust in the countdown";
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(Form(f)->Hud(seat)->AnchoredPosition(), V(-100.0f, -100.0f)) << "HUDs wait at rest";
    ASSERT_TRUE(f.SkipCountdown());
    f.H().Seconds(1.5f);
    EXPECT_NE(B(1)->Position2(), V(R::m_SpownPos[1]));
}

TEST_F(BumperShipGameTest, TheLastTwoOutInOneStepAreRuledTogether) {
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "seat 0 handled first" : "seat 3 handled first");
        GameFrameFixture f(31);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        Sink(1);
        f.Step(2);
        Sink(2);
        f.Step(2);
        EXPECT_FALSE(f.IsOpen(kEnd));
        // Both boats sink with no step between, once in each order. The ruling must wait until the
        // step's outs are all known, and the lower seat wins: if the first one handled were simply
        // put out, the winner would change with the order.
        Sink(lowerFirst ? 0 : 3);
        Sink(lowerFirst ? 3 : 0);
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
        EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    }
}

TEST_F(BumperShipGameTest, WithOnePersonTheFinishButtonComesWhenItsBoatSinksAndCrownsABoatAfloat) {
    GameFrameFixture f(10);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_FALSE(Form(f)->Joystick(1)->gameObject().ActiveSelf()) << "computer seats have no stick";
    Sink(2);
    f.Step(2);
    // A computer's boat sinking is no reason for the button; it appears only after the person in
    // seat 0 is out.
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    Sink(0);
    f.Step(3);
    ASSERT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(Form(f)->Joystick(0)->Interactable()) << "the sunk person's stick goes off";
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    // Seats 0 and 2 have sunk, so only seats 1 and 3, Player2 and Player4, may be crowned,
    // whatever the ranking between them.
    const PlayerId winner = f.EndWinner();
    EXPECT_TRUE(winner == PlayerId::Player2 || winner == PlayerId::Player4) << static_cast<int>(winner);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BumperShipGameTest, APartyOfThreeFieldsThreeBoatsAndRanksThem) {
    GameFrameFixture f(11);
    // Installed before Start, so the party's answers are in place when the match is set up: three
    // players, all of them people.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE));
    f.Step(2);
    EXPECT_EQ(mgr.Players().size(), 3u);
    // Three players mean three boats and no computer to fill the fourth seat, so its bar must be
    // hidden too.
    EXPECT_EQ(B(3), nullptr);
    EXPECT_FALSE(Form(f)->Bar(3)->gameObject().ActiveInHierarchy());
    // Seat 2 sinks first and seat 0 second, which leaves seat 1 as the winner and gives the rank
    // 1, 0, 2.
    for (int seat : {2, 0}) {
        Sink(seat);
        f.Step(2);
    }
    // A party match ends in its own end form, so waiting for kEnd would run into the limit.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0, 2}))
        << "best first";
}

TEST_F(BumperShipGameTest, ComputerBoatsPlayAWholeMatch) {
    GameFrameFixture f(40);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // The limit is 60 * 240 steps, four minutes of play, as nothing here forces a boat to sink.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    // The winner must still be in play, so the match ended with a boat afloat and not by a ruling
    // between two lost ones.
    EXPECT_TRUE(mgr.Outs().InPlay(winner));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BumperShipGameTest, PauseHoldsTheBoatsAndTheCentreAndContinueLetsThemGo) {
    GameFrameFixture f(12);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.5f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Read only after the pause form is open. Values taken at the tap could still change in the
    // steps before the pause takes hold.
    const V at = B(1)->Position2();
    const float angle = mgr.CenterFist()->CenterAngle();
    f.H().Seconds(2.0f);
    // Exact equality over two seconds: neither drift nor turning is allowed while the pause lasts.
    EXPECT_EQ(B(1)->Position2(), at);
    EXPECT_EQ(mgr.CenterFist()->CenterAngle(), angle);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_NE(mgr.CenterFist()->CenterAngle(), angle);
}

TEST_F(BumperShipGameTest, AgainStartsAFreshMatchWithTheSticksBoundAgainAndExitClosesTheForm) {
    GameFrameFixture f(13);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Seat 0 belongs to a person and seat 3 does not take a person in this mode, so the restart
    // has to bring back a boat of each kind.
    Sink(0);
    Sink(3);
    f.Step(2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    // Both of these boats were null before Reset, so seeing them again shows that the new match
    // has made its boats.
    ASSERT_TRUE(f.StepUntil([&] { return B(3) != nullptr && B(0) != nullptr; }, 10));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(B(seat)->HP(), R::m_PlayerMaxHP);
        EXPECT_TRUE(mgr.Outs().InPlay(seat));
        EXPECT_TRUE(Form(f)->Bar(seat)->gameObject().ActiveInHierarchy());
    }
    // In PLAYER mode seats 0 and 1 are people. The new boats are new objects, so a stick still
    // bound to the old one would leave them without steering.
    for (int seat : {0, 1}) {
        EXPECT_TRUE(B(seat)->Steerable()) << "person seat " << seat << " steers again";
        EXPECT_TRUE(Form(f)->Joystick(seat)->Interactable());
    }
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.Players().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(BumperShipGameTest, MidMatchFrameAsPng) {
    GameFrameFixture f(14);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(6.0f);
    // The fists are sent out by hand, because a punch of their own might not fall on the frame
    // that is saved.
    mgr.CenterFist()->ShowFistOut(BumperShipRules::FistGroup(6, 0.9f));
    // A few frames let the gloves travel outwards before the picture is taken.
    f.Step(9);
    EXPECT_FALSE(f.SavePng("bumpership_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
