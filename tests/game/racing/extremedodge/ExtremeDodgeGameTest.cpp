// Extreme dodge through the frame: a scripted match where only the seat on a safe cell outlasts the trucks,
// the first wave after a full countdown, a joystick drag, the finish button, a party of three, computer
// seats to the end, pause and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <cmath>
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
#include "game/racing/extremedodge/EXTREMEDODGEFatBoyEntity_Russian.h"
#include "game/racing/extremedodge/EXTREMEDODGEGroundEntity_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeGameMgr_Russian.h"
#include "game/racing/extremedodge/QVEXTREMEDODGEGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Drives whole matches through a simulated frame loop: a test builds its own frame fixture, enters
// the game, gets past the countdown and then steps frames until a condition holds or a frame limit
// runs out. The match itself is read and steered through the one shared manager, whose characters
// can be moved or put out directly to force a result. Trucks have no accessor there, so they are
// found by searching the loaded entities. Several tests also capture the log and expect no errors
// from the entire run.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::EXTREMEDODGE);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::EXTREMEDODGE;
using R = ExtremeDodgeRules;

// Collects the logic objects of type T among the loaded entities, or nothing when the entity
// component is absent. The pointers are borrowed, so fetch them again after stepping frames in
// which entities may be hidden.
template <class T>
std::vector<T*> Shown() {
    std::vector<T*> out;
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        for (appfw::Entity* e : entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(e->Logic())) out.push_back(logic);
    }
    return out;
}

class ExtremeDodgeGame : public ::testing::Test {
protected:
    // The manager is a singleton that outlives a single test, so its state is only meaningful
    // after Enter or Start has set up a new match.
    ExtremeDodgeGameMgr_Russian& mgr = ExtremeDodgeGameMgr_Russian::Instance();

    // Returns once the form is open and both the arena and the first character exist, because the
    // helpers below dereference them unchecked. Captured log errors are turned into test failures
    // only when loading times out, which shows why it did.
    bool Enter(GameFrameFixture& f, QVPlayerType mode) {
        testsupport::LogCapture log;
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Ground() != nullptr && mgr.Character(0) != nullptr; }, 30)) {
            for (const auto& e : log.errors) ADD_FAILURE() << e;
            return false;
        }
        return true;
    }
    // The steps run in order and stop at the first failure. Skipping the countdown is not enough
    // by itself: the match counts as started a few frames later, and the wave timing is measured
    // from there.
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        return Enter(f, mode) && f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 5);
    }
    void Place(int seat, engine::Vector2 at) { mgr.Character(seat)->transform().SetPosition({at.x, at.y, 0.0f}); }
    engine::Vector2 At(int seat) {
        const engine::Vector3 p = mgr.Character(seat)->transform().Position();
        return {p.x, p.y};
    }
    // The lanes the trucks on their way run along, and whether they cross from top or bottom (h 0).
    bool Wave(int& h, std::vector<int>& lanes) {
        // Returns false with an empty list when no truck is out, and h then keeps its old value.
        // All trucks write the same h, so this fits a moment when one wave is on its way.
        lanes.clear();
        for (auto* truck : Shown<EXTREMEDODGENiTouCarEntity_Russian>()) {
            const engine::Vector3 p = truck->GetEntityData()->Position();
            h = truck->Horizontal() ? 1 : 0;
            const float across = h == 0 ? p.x : p.y;
            // Turns a position back into a lane index: with cells 1.4 apart, -2.8 rounds to -2 and
            // becomes lane 0, while 1.4 rounds to 1 and becomes lane 3.
            lanes.push_back(static_cast<int>(std::lround(across / R::kCellSpacing)) + 2);
        }
        return !lanes.empty();
    }
};

TEST_F(ExtremeDodgeGame, OnlyTheSeatOnASafeCellOutlastsTheWave) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ASSERT_EQ(mgr.Ground()->Waves().Times(), 0);
    // The first wave shows at 2.8 s; its trucks cross from 2.5 s after that.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Ground()->Waves().Times() == 1; }, 60 * 3));
    // A few more frames let the trucks of the counted wave load before they are searched for.
    f.Step(3);
    int h = 0;
    std::vector<int> lanes;
    ASSERT_TRUE(Wave(h, lanes));
    std::vector<engine::Vector2> safe;
    R::SafeCells(h, lanes, safe);
    ASSERT_FALSE(safe.empty());
    // Seats 0, 2 and 3 stand in the truck's lane (row 0 cells run along x, so a lane is a column).
    const float lane = R::LaneOffset(lanes.front());
    // A wave from top or bottom fixes x and leaves y free; one from the sides does the reverse.
    // The three losing seats are then spread 1.4 apart along that free axis, so one truck sweeps
    // them all.
    const engine::Vector2 inLane = h == 0 ? engine::Vector2{lane, 0.0f} : engine::Vector2{0.0f, lane};
    Place(0, inLane + engine::Vector2{h == 0 ? 0.0f : -1.4f, h == 0 ? -1.4f : 0.0f});
    Place(2, inLane);
    Place(3, inLane + engine::Vector2{h == 0 ? 0.0f : 1.4f, h == 0 ? 1.4f : 0.0f});
    Place(1, safe.front());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 4));
    // Player ids start at one, so seat 1 is Player2.
    EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
    EXPECT_TRUE(mgr.Character(1)->IsAlive());
    EXPECT_EQ(mgr.allplayer, (std::vector<int>{1}));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ExtremeDodgeGame, TheFirstWaveComesTwoPointEightSecondsAfterAFullCountdown) {
    GameFrameFixture f(12);
    ASSERT_TRUE(Enter(f, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.PlayCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 5));
    // 2.7 s stays just short of the first wave at 2.8 s, and the further 0.2 s carries the clock
    // to 2.9 s, just past it.
    f.H().Seconds(2.7f);
    EXPECT_EQ(mgr.Ground()->Waves().Times(), 0);
    f.H().Seconds(0.2f);
    EXPECT_EQ(mgr.Ground()->Waves().Times(), 1);
    EXPECT_EQ(Shown<EXTREMEDODGENiTouCarEntity_Russian>().size(), 1u) << "one truck in the first wave";
}

TEST_F(ExtremeDodgeGame, ATruckFlashesItsLanesWarningWhileItWaitsAtTheEdge) {
    GameFrameFixture f(20);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.StepUntil([&] { return !Shown<EXTREMEDODGENiTouCarEntity_Russian>().empty(); }, 60 * 3));
    EXTREMEDODGENiTouCarEntity_Russian* truck = Shown<EXTREMEDODGENiTouCarEntity_Russian>().front();
    auto* data = dynamic_cast<EXTREMEDODGENiTouCarEntityData_Russian*>(truck->GetEntityData());
    ASSERT_NE(data, nullptr);
    // The truck's data points at the lane marker it was launched from, and the two warning
    // pictures are children of that marker, not of the truck.
    engine::Transform* lanePoint = data->road.Get();
    ASSERT_NE(lanePoint, nullptr);
    engine::GameObject& tip = lanePoint->Find("tip")->gameObject();
    EXPECT_FALSE(tip.ActiveSelf());
    // The margin of 0.05 s, three frames at 60 a second, makes sure the warning has been switched
    // on by the time it is read.
    ASSERT_TRUE(f.StepUntil([&] { return truck->Age() > R::kWarnAt + 0.05f; }, 60 * 3));
    EXPECT_TRUE(tip.ActiveSelf()) << "the warning plays at 2 s";
    EXPECT_TRUE(lanePoint->Find("tip (1)")->gameObject().ActiveSelf());
}

TEST_F(ExtremeDodgeGame, AJoystickDragWalksTheSeatsCharacter) {
    GameFrameFixture f(13);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    const engine::Vector2 from = At(0);
    const engine::Vector2 press = f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW1");
    f.H().Down(0, press);
    // The press gets a frame of its own, so the stick has taken hold of the finger before the drag
    // moves it.
    f.Step();
    f.H().Move(0, press + engine::Vector2{120.0f, 0.0f});
    f.Step(30);
    f.H().Up(0, press + engine::Vector2{120.0f, 0.0f});
    f.Step(2);
    EXPECT_GT(At(0).x, from.x + 1.0f) << "right on screen is +x";
    EXPECT_NEAR(At(1).x, R::kSpawn[1].x, 1e-4f) << "the other seats stand";
}

TEST_F(ExtremeDodgeGame, OnePersonOutShowsTheFinishButtonWhichCrownsASeatStillInPlay) {
    GameFrameFixture f(14);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Seat 0 is the person here. With seats 3 and 0 out, two computer seats remain, so the match
    // goes on and the finish button has something to decide.
    mgr.Character(3)->Dead();
    mgr.Character(0)->Dead();
    f.Step(2);
    auto* form = f.FormLogic<QVEXTREMEDODGEGameForm_Russian>(kForm);
    ASSERT_TRUE(form->FinGameButton()->gameObject().ActiveSelf());
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    // Either remaining seat may be crowned, so the test accepts both instead of tying itself to
    // one random draw.
    EXPECT_TRUE(winner == 1 || winner == 2) << winner;
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ExtremeDodgeGame, ACharacterOutIgnoresFurtherHitsAndNoneDiesAfterTheEnd) {
    GameFrameFixture f(15);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    mgr.Character(0)->Dead();
    // The second call on the same seat must change nothing: only three different seats going out
    // leaves seat 3 as the winner.
    mgr.Character(0)->Dead();
    mgr.Character(1)->Dead();
    mgr.Character(2)->Dead();
    f.Step(2);
    ASSERT_TRUE(f.IsOpen(kEnd));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player4);
    mgr.Character(3)->Dead();
    EXPECT_TRUE(mgr.Character(3)->IsAlive()) << "the match has stopped";
}

TEST_F(ExtremeDodgeGame, PartyOfThreeLaysThreeCharactersAndRanksFirstOutFirst) {
    GameFrameFixture f(16);
    // The installed query makes the game believe it runs inside a party of three people without
    // computer seats, which also sends the result to the party end form.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE));
    EXPECT_EQ(mgr.allplayer, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mgr.Character(3), nullptr);
    EXPECT_FALSE(mgr.AnyComputerSeat());
    mgr.Character(2)->Dead();
    mgr.Character(0)->Dead();
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    // Seat 1 survives, seat 0 went out second and seat 2 first. The list reads the same as seats
    // from best to worst or as each seat's zero-based place, so it does not tell those two
    // meanings apart.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0, 2}));
}

TEST_F(ExtremeDodgeGame, ComputerSeatsDodgeWavesToAnEnd) {
    for (std::uint32_t seed : {31u, 32u}) {
        SCOPED_TRACE(seed);
        GameFrameFixture f(seed);
        testsupport::LogCapture log;
        // Autoplay hands the person's seat to the computer as well, so the match can reach its end
        // without input.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Enter(f, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.PlayCountdown());
        ASSERT_TRUE(f.StepUntil([&] { return mgr.Ground()->Waves().Times() >= 1; }, 60 * 4));
        // Computer seats wait 1.5 s after a wave before they choose, so 1.6 s is just enough for a
        // target to be set.
        f.H().Seconds(1.6f);
        EXPECT_NE(mgr.Character(1)->TargetPos(), engine::Vector2{}) << "a target after the wave";
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 180));
        const int winner = static_cast<int>(f.EndWinner()) - 1;
        EXPECT_EQ(mgr.allplayer, (std::vector<int>{winner}));
        EXPECT_GE(mgr.Ground()->Waves().Times(), 2);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(ExtremeDodgeGame, PauseHoldsTheWavesAndContinueResumesThem) {
    GameFrameFixture f(17);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(1.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float held = mgr.Ground()->WaitLeft();
    // About 1.8 s of the first wait remain, so three seconds would bring the wave if the pause let
    // time through. The 2.5 s after continuing are long enough for it to arrive.
    f.H().Seconds(3.0f);
    EXPECT_EQ(mgr.Ground()->WaitLeft(), held);
    EXPECT_EQ(mgr.Ground()->Waves().Times(), 0);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(2.5f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(mgr.Ground()->Waves().Times(), 1);
}

TEST_F(ExtremeDodgeGame, AgainLeavesOneArenaAndOneCharacterPerSeatAndExitClosesTheForm) {
    GameFrameFixture f(18);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // At 4 s the first truck, shown at 2.8 s, is still on its way, so the reset has a running wave
    // to clear and not just an idle arena.
    f.H().Seconds(4.0f);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(10);
    EXPECT_EQ(Shown<EXTREMEDODGEGroundEntity_Russian>().size(), 1u);
    EXPECT_EQ(Shown<EXTREMEDODGEFatBoyEntity_Russian>().size(), 4u);
    EXPECT_TRUE(Shown<EXTREMEDODGENiTouCarEntity_Russian>().empty());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_NEAR(At(seat).x, R::kSpawn[static_cast<size_t>(seat)].x, 1e-4f);
        EXPECT_TRUE(mgr.Character(seat)->IsAlive());
    }
    // A reset runs the countdown again, hence the wait of up to ten seconds before the new match
    // counts as started.
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ExtremeDodgeGame, MidMatchFrameAsPng) {
    GameFrameFixture f(19);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // The fifth wave is the first with two trucks. With the computer seats' pause it comes at 2.8
    // + 3.2 + 3.1 + 3.0 + 2.9 = 15 s, inside the limit of 20 s.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.Ground()->Waves().Times() >= 5; }, 60 * 20));
    // 2.2 s after the wave the warnings are lit, since they start at 2 s, and the trucks still
    // wait at the edge until 2.5 s.
    f.H().Seconds(2.2f);
    EXPECT_FALSE(f.SavePng("extremedodge_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
