// The cross-road runner through the frame: a scripted match with a known winner, the hop and its sound, the
// camera leaving runners behind, traffic after a full countdown, the finish button, a party of three,
// computer seats to the end, pause and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <vector>

#include "appfw/entity/Entity.h"
#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/crossroad/CrossRoadFastCarEntity_Russian.h"
#include "game/racing/crossroad/CrossRoadFatBoyEntity_Russian.h"
#include "game/racing/crossroad/CrossRoadGameMgr_Russian.h"
#include "game/racing/crossroad/QVCrossRoadGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::CrossRoad);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::HIGHWAY;

// The shown entities whose logic is T.
template <class T>
std::vector<T*> Shown() {
    // Returns borrowed pointers to what is loaded at this moment, and an empty list when there is
    // no entity component. Entities can go away as frames pass, so the tests ask again after
    // stepping instead of keeping a list.
    std::vector<T*> out;
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        for (appfw::Entity* e : entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(e->Logic())) out.push_back(logic);
    }
    return out;
}

// Shared steps for a match with up to four seats. Seats count from 0, while button names and
// PlayerId values count from 1, so seat 2 is BtnPlayer3 and Player3.
class CrossRoadGame : public ::testing::Test {
protected:
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();

    // Stops before the countdown. The game counts as entered when the form is open and seat 0's
    // runner exists, within 30 frames; the other seats are not checked. If that fails, the
    // captured errors are added to the test output, since the returned false alone would not tell
    // the cause.
    bool Enter(GameFrameFixture& f, QVPlayerType mode) {
        testsupport::LogCapture log;
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Runner(0) != nullptr; }, 30)) {
            for (const auto& e : log.errors) ADD_FAILURE() << e;
            ADD_FAILURE() << "form open " << f.IsOpen(kForm) << ", runner shown " << (mgr.Runner(0) != nullptr);
            return false;
        }
        return true;
    }
    // The steps run in order and the first failure stops the rest. The last wait is needed because
    // the match may begin a few frames after the countdown is skipped.
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        return Enter(f, mode) && f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 5);
    }
    std::string Button(int seat) const { return "BgImage/PlayerBtns/BtnPlayer" + std::to_string(seat + 1); }
    // A press and release of a seat's button (one finger per seat), two frames.
    void Press(GameFrameFixture& f, int seat) {
        // The button's place is looked up at every press. The step between down and up gives each
        // its own frame, so the press is not lost as a change within one frame.
        const engine::Vector2 at = f.ScreenOf(kForm, Button(seat));
        f.H().Down(seat, at);
        f.Step();
        f.H().Up(seat, at);
        f.Step();
    }
    // The runner is dereferenced without a check, so a caller must know that the seat has one.
    float X(int seat) { return mgr.Runner(seat)->transform().Position().x; }
};

TEST_F(CrossRoadGame, FourPeopleTheOneWhoHopsToTheGrassOutlastsTheOthers) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_NE(mgr.Runner(seat), nullptr);
        EXPECT_TRUE(f.FormLogic<QVCrossRoadGameForm_Russian>(kForm)->transform().Find(Button(seat))->gameObject().ActiveSelf());
    }
    // Seat 2 hops once, onto the grass column at x 2 (no road ever runs there); the others stand at x 4.
    Press(f, 2);
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.Runner(2)->IsMoving(); }, 60));
    EXPECT_FLOAT_EQ(X(2), 2.0f);
    // Ten seconds is ample: runners that stand still are left behind by the camera after about
    // six.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 10));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
    EXPECT_EQ(mgr.Alive(), (std::vector<int>{2}));
    EXPECT_TRUE(mgr.Runner(2)->IsAlive());
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_FALSE(mgr.isGolong) << "the camera stops with the match";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CrossRoadGame, AHopIsTwoToTheLeftInHalfASecondAndAPressMidHopGainsNothing) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    const float from = X(0);
    Press(f, 0);
    // A press takes two frames and the hop half a second, about 30 frames, so the second press is
    // certain to fall within the hop.
    EXPECT_TRUE(mgr.Runner(0)->IsMoving());
    Press(f, 0);  // mid-hop
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.Runner(0)->IsMoving(); }, 60));
    // One hop's distance after two presses shows that the second was neither added to the hop nor
    // saved up for later.
    EXPECT_FLOAT_EQ(X(0), from - 2.0f);
    EXPECT_NEAR(mgr.Runner(0)->HopSeconds(), 0.5f, 1e-6f);
}

TEST_F(CrossRoadGame, TapsDuringTheCountdownDoNothing) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Enter(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    const float from = X(1);
    // Calling the runner directly passes by the button, so it is the runner itself that has to
    // refuse before the match starts.
    mgr.Runner(1)->RunForword();
    f.Step(40);
    EXPECT_EQ(X(1), from);
    EXPECT_FALSE(mgr.Runner(1)->IsMoving());
}

TEST_F(CrossRoadGame, ARunnerThatNeverHopsIsLeftBehindAfterAboutSixSeconds) {
    GameFrameFixture f(5);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    int frames = 0;
    // A runner that is out may also be removed, so the null test must come before IsAlive. The
    // frame limit ends the loop if the runner is not dropped at all.
    while (mgr.Runner(1) != nullptr && mgr.Runner(1)->IsAlive() && frames < 60 * 10) {
        // Seats 0, 2 and 3 hop to the grass and stay there, so the match runs on.
        if (frames == 2) {
            // Three runners stay in play, so seat 1 going out does not end the match and the time
            // measured is the camera's alone.
            mgr.Runner(0)->RunForword();
            mgr.Runner(2)->RunForword();
            mgr.Runner(3)->RunForword();
        }
        f.Step();
        ++frames;
    }
    // At 60 frames a second the runner should go out near frame 360; the tolerance of 0.1 s allows
    // six frames either way.
    EXPECT_NEAR(frames / 60.0f, 6.0f, 0.1f);
    EXPECT_FALSE(mgr.SeatInPlay(1));
}

TEST_F(CrossRoadGame, TrafficComesOnTheFirstRoadsAfterAFullCountdown) {
    GameFrameFixture f(6);
    ASSERT_TRUE(Enter(f, QVPlayerType::PLAYERFOUR));
    // The countdown is played in full here, because skipping it would change the time at which the
    // first vehicles are due.
    ASSERT_TRUE(f.PlayCountdown());
    // The first spawns come 2.8 s of play after the countdown, on the six roads laid before it.
    f.H().Seconds(2.7f);
    EXPECT_EQ(mgr.RoadCount(), 6);
    int spawned = 0;
    // The sum starts again at zero on each call and takes in the roads shown at that moment, so it
    // can be called before and after the spawn.
    auto count = [&] {
        spawned = 0;
        for (auto* road : Shown<CrossRoadRoadEntity_Russian>()) spawned += road->Spawned();
        return spawned;
    };
    EXPECT_EQ(count(), 0);
    f.H().Seconds(0.2f);
    EXPECT_EQ(count(), 6) << "one vehicle on each of the six roads";
    EXPECT_FALSE(Shown<CrossRoadFastCarEntity_Russian>().empty());
}

TEST_F(CrossRoadGame, VehiclesFromTheTopAreFlippedAndTrainsNever) {
    GameFrameFixture f(8);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // All four hop onto the grass at once, so nobody stands on a road while the traffic is
    // watched.
    for (int i = 0; i < 4; ++i) mgr.Runner(i)->RunForword();
    int checked = 0;
    for (int frame = 0; frame < 60 * 6 && checked < 12; ++frame) {
        f.Step();
        for (auto* car : Shown<CrossRoadFastCarEntity_Russian>()) {
            // A negative look is passed over, since the checks below compare the look with the
            // train's value of 4.
            if (car->Look() < 0) continue;
            // The side comes from the position in the entity data and not from the transform,
            // which changes as the vehicle drives across the middle.
            const bool fromTop = car->GetEntityData()->Position().y > 0.0f;
            // A train from the top has fromTop true and IsTrain true, so false is expected: trains
            // stay unflipped from either side.
            EXPECT_EQ(car->Flipped(), fromTop && !car->IsTrain());
            EXPECT_EQ(car->Look() == 4, car->IsTrain());
            // Counts checks, not vehicles: a car still on the road is checked again in the next
            // frame.
            ++checked;
        }
    }
    // Without this the test would pass even if no vehicle had come and nothing had been compared.
    EXPECT_GT(checked, 0);
}

TEST_F(CrossRoadGame, OnePersonOutShowsTheFinishButtonWhichCrownsARunnerStillInPlay) {
    GameFrameFixture f(9);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Seat 0 is the person in this mode. With three computer seats still in play the match goes
    // on, so the end form must stay closed and the button is offered instead.
    mgr.Runner(0)->Dead();
    f.Step(2);
    ASSERT_FALSE(f.IsOpen(kEnd));
    auto* form = f.FormLogic<QVCrossRoadGameForm_Russian>(kForm);
    ASSERT_NE(form->FinGameButton(), nullptr);
    EXPECT_TRUE(form->FinGameButton()->gameObject().ActiveSelf());
    // One computer seat out as well: the finish button must crown one of the two left.
    mgr.Runner(2)->Dead();
    f.Step();
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    // PlayerId counts from 1, so one is taken off to get the seat. Seats 0 and 2 are out, which
    // leaves 1 and 3; either is accepted, as the test does not fix which one is crowned.
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_TRUE(winner == 1 || winner == 3) << winner;
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CrossRoadGame, TheHumanOutSecondToLastLetsTheLastSeatWinAtOnce) {
    GameFrameFixture f(10);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // The order is the point of the test: two computer seats go first, so the person's exit leaves
    // seat 3 alone and the match ends without the finish button.
    mgr.Runner(1)->Dead();
    mgr.Runner(2)->Dead();
    mgr.Runner(0)->Dead();
    f.Step(2);
    ASSERT_TRUE(f.IsOpen(kEnd));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player4);
    EXPECT_FALSE(mgr.Runner(3)->IsAlive() && mgr.HaveStartGame());
}

TEST_F(CrossRoadGame, PartyOfThreeFieldsThreeRunnersAndRanksFirstOutFirst) {
    GameFrameFixture f(12);
    // The stub reports a party mini match with three people and no bots. It must be in place
    // before the game is entered, so that the seats are laid out from it.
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
    EXPECT_EQ(mgr.Alive(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mgr.Runner(3), nullptr);
    EXPECT_FALSE(f.FormLogic<QVCrossRoadGameForm_Russian>(kForm)->transform().Find(Button(3))->gameObject().ActiveSelf());
    // Seat 1 goes out first and seat 0 second, leaving seat 2 as the winner. The rank list below
    // runs from the winner down to the first one out: 2, 0, 1.
    mgr.Runner(1)->Dead();
    mgr.Runner(0)->Dead();
    // A party match closes with its own end form, so waiting for kEnd would time out here.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{2, 0, 1}));
}

TEST_F(CrossRoadGame, ComputerSeatsHopThroughTrafficToAnEnd) {
    for (std::uint32_t seed : {21u, 22u}) {
        SCOPED_TRACE(seed);
        GameFrameFixture f(seed);
        testsupport::LogCapture log;
        // The test sends no taps in this match, so autoplay is switched on before the game is
        // entered and the seats are left to play by themselves.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Enter(f, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.PlayCountdown());
        f.H().Seconds(3.0f);
        // From x 4 two hops reach just x 0, so a position below zero means that a third hop has at
        // least begun within the 3 s.
        EXPECT_LT(mgr.Runner(1)->transform().Position().x, 0.0f) << "seat 1 hops on its own";
        EXPECT_FLOAT_EQ(mgr.Runner(1)->DetecSize().y, 16.0f);
        EXPECT_FLOAT_EQ(mgr.Runner(3)->HopSeconds(), 0.8f);
        // Computer seats can last long, so the limit is 7200 frames, two minutes of play.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 120));
        const int winner = static_cast<int>(f.EndWinner()) - 1;
        EXPECT_EQ(mgr.Alive(), (std::vector<int>{winner}));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(CrossRoadGame, AFastRunnerMakesTheCameraGlideThreeUnitsWithTheScrollPaused) {
    GameFrameFixture f(13);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Seat 0 runs ahead by hand (roads or not: the match is ended by the test before it matters).
    bool glided = false;
    // Hopping again whenever the runner is at rest is the fastest it can go, which brings it far
    // enough ahead for the glide. The loop stops at the first gliding frame or after 4 s.
    for (int i = 0; i < 60 * 4 && !glided; ++i) {
        if (!mgr.Runner(0)->IsMoving()) mgr.Runner(0)->RunForword();
        f.Step();
        glided = mgr.Gliding();
    }
    // Traffic can end the run before the glide begins. That says nothing about the camera, so the
    // test is skipped and not failed.
    if (!mgr.Runner(0)->IsAlive()) GTEST_SKIP() << "seat 0 met a vehicle first";
    ASSERT_TRUE(glided);
    EXPECT_FALSE(mgr.isGolong) << "the scroll pauses during the glide";
    // Read after the first gliding frame, when part of the way may already be covered; the
    // tolerance of 0.25 on the three units allows for that.
    const float from = mgr.CameraX();
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.Gliding(); }, 60));
    EXPECT_NEAR(mgr.CameraX() - from, -3.0f, 0.25f);
    // The scroll has to be on again after the glide, unless the match ended in the meantime, which
    // also stops it.
    EXPECT_TRUE(mgr.isGolong || !mgr.HaveStartGame());
}

TEST_F(CrossRoadGame, PauseHoldsTheCameraAndContinueResumesIt) {
    GameFrameFixture f(14);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // The hop to the grass keeps the runners away from traffic, so the match cannot end under the
    // pause.
    for (int i = 0; i < 4; ++i) mgr.Runner(i)->RunForword();
    f.H().Seconds(1.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Taken after the pause form is open, because the camera may still move between the tap and
    // the pause. From here the position must stay exactly equal.
    const float held = mgr.CameraX();
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.CameraX(), held) << "nothing scrolls while paused";
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    // The camera scrolls towards negative x, so moving on means a smaller value.
    EXPECT_LT(mgr.CameraX(), held);
}

TEST_F(CrossRoadGame, AgainLaysANewWorldAndExitClosesTheForm) {
    GameFrameFixture f(15);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Three seconds of play move the camera and the runners, so the checks after Reset cannot pass
    // on an untouched world.
    f.H().Seconds(3.0f);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    // Seat 3 is the last seat, so its runner is the one waited for before the new world is
    // counted.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Runner(3) != nullptr; }, 30));
    EXPECT_EQ(mgr.CameraX(), 0.0f);
    EXPECT_EQ(mgr.RoadCount(), 6);
    // Runners left over from the first match would show up here as more than four.
    EXPECT_EQ(Shown<CrossRoadFatBoyEntity_Russian>().size(), 4u) << "one set of runners";
    for (int seat = 0; seat < 4; ++seat) EXPECT_FLOAT_EQ(X(seat), 4.0f);
    // Reset leads into a new countdown, which is not skipped, so up to ten seconds are allowed for
    // the match to start.
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CrossRoadGame, MidMatchFrameAsPng) {
    GameFrameFixture f(16);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Every 50 frames one pair of seats hops: 0 and 2 at frames 0, 100 and 200, 1 and 3 at frames
    // 50 and 150. This spreads the runners for the picture. The null test is needed because a
    // runner may be gone by then.
    for (int i = 0; i < 60 * 4; ++i) {
        if (i % 50 == 0)
            for (int seat = 0; seat < 4; ++seat)
                if (mgr.Runner(seat) != nullptr && seat % 2 == (i / 50) % 2) mgr.Runner(seat)->RunForword();
        f.Step();
    }
    EXPECT_FALSE(f.SavePng("crossroad_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
