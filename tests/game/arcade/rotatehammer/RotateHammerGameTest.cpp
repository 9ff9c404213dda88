// Spinning-hammer cars through the frame: a scripted match won by the one armed car, a hit's cost and the
// picture's shake, bumps that do nothing, pickups that wait for the start and keep away from the cars, the
// speed-up and the extra hammer, the last two out in one step, the finish button with one person, a party
// of three, computer matches to the end form, pause, Again, Exit and a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/arcade/rotatehammer/QVRotateHammerGameForm_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerPlayerEntity_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerRules.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The fixture's form helpers are called with plain ints, so the form ids are cast once here.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::RotateHammer);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::ROTATEHAMMER;
using R = RotateHammerRules;
using V = engine::Vector2;

// Each test builds its own GameFrameFixture and hands it to Start, while mgr refers to the one
// manager behind Instance(). Cars are addressed by seat, counted from 0, and the end form names a
// PlayerId counted from 1, so seat 0 winning reads as Player1.
class RotateHammerGameTest : public ::testing::Test {
protected:
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();

    QVRotateHammerGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVRotateHammerGameForm_Russian>(kForm);
    }
    // Null for a seat without a car: before the game has set its cars up, and for seat 3 in a
    // party of three. Start waits on seat 0 for this reason before it lets a test go on.
    RotateHammerPlayerEntity_Russian* C(int seat) { return mgr.Car(seat); }
    // Enters the game, then gives the form and the first car up to 30 steps to appear. With skip
    // false it returns while the countdown still runs; otherwise it returns once the manager
    // reports the start. A step that fails or runs out of time gives false, so callers wrap it in
    // ASSERT_TRUE.
    bool Start(GameFrameFixture& f, QVPlayerType mode, bool skip = true) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && C(0) != nullptr; }, 30)) return false;
        if (!skip) return true;
        // The countdown's "InitGameBeginState" reaches the manager in the next frame.
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 3);
    }
    // Takes a car's hammers out of play, so only the others strike.
    void Disarm(int seat) {
        // Covers the heads the car carries at this moment; a hammer picked up later strikes again
        // unless this is called once more. The body's own collider is left alone, so a disarmed
        // car can still be hit.
        for (engine::Transform* head : C(seat)->HammerHeads())
            if (auto* c = head->gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    }
    // Text for a failed log check. The empty case is handled because front() on an empty vector is
    // undefined.
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(RotateHammerGameTest, ScriptedMatchIsWonByTheOneArmedCar) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    EXPECT_EQ(mgr.Players().size(), 4u);
    // Three cars round seat 0 within its hammer's reach; theirs are out of play.
    f.Step();
    const V centre{0.0f, 0.0f};
    C(0)->Place(centre);
    for (int seat = 1; seat < 4; ++seat) {
        Disarm(seat);
        // 2.094 radians is about 120 degrees, so seats 1, 2 and 3 stand at about 120, 240 and 360
        // degrees on a circle of radius 1.1; seat 1 lands near (-0.55, 0.95).
        const float a = 2.094f * static_cast<float>(seat);
        C(seat)->Place({1.1f * std::cos(a), 1.1f * std::sin(a)});
    }
    // The literal 15 has to equal three times m_PlayerMaxHP for the wait to end on the first lost
    // point; whoever changes the maximum has to change it here too.
    ASSERT_TRUE(f.StepUntil([&] { return C(1)->HP() + C(2)->HP() + C(3)->HP() < 15; }, 60 * 4));
    EXPECT_TRUE(C(0)->IsSpeedUp()) << "the striking hammer spins up";
    EXPECT_EQ(C(0)->CurRotaSpeed(), R::HammerMaxSpeed);
    // Which car is hit first depends on where the hammer starts and which way it turns, so the
    // victim is searched for: the one with exactly one point gone. It stays -1 when none fits, and
    // the ASSERT below then stops the test before C(struck) is used.
    int struck = -1;
    for (int seat = 1; seat < 4; ++seat)
        if (C(seat)->HP() == R::m_PlayerMaxHP - 1) struck = seat;
    ASSERT_GE(struck, 1) << "one hit costs one hit point";
    // One step more, so that the shake set off by the hit shows in the picture's offset.
    f.Step();
    EXPECT_NE(C(struck)->PictureOffset().x + C(struck)->PictureOffset().y, 0.0f) << "the picture shakes";
    EXPECT_EQ(C(0)->Position2(), centre) << "the car's own pose never moved";
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 40));
    // The spin-up lasts kSpinUpSeconds from the latest strike and still runs out after the end
    // form has opened. The added 0.1 s keeps the check clear of the rounding to whole steps.
    f.H().Seconds(R::kSpinUpSeconds + 0.1f);
    EXPECT_FALSE(C(0)->IsSpeedUp());
    EXPECT_EQ(C(0)->CurRotaSpeed(), R::HammerNormalSpeed) << "0.5 s after the last strike";
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    // The finishing order lists seats with the best first, so its front has to agree with the
    // Player1 shown by the end form.
    EXPECT_EQ(mgr.Outs().FinishingOrder().front(), 0);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RotateHammerGameTest, TheStickTurnsTheBodyAndTheCarDrivesWhereItPoints) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    const V before = C(2)->Position2();
    // Seat 2 belongs to the stick whose name ends in 3: the form's children count from 1, the
    // seats from 0.
    const engine::Vector2 at = f.ScreenOf(kForm, "PlayerJoySticks/JoyStickFLW3");
    // Press on the stick, one step for the press to register, then a drag 90 to the right that is
    // held for 60 steps. The stick takes its direction from the drag, not from the press.
    f.H().Down(2, at);
    f.Step();
    f.H().Move(2, {at.x + 90.0f, at.y});
    f.Step(60);
    f.H().Up(2, {at.x + 90.0f, at.y});
    f.Step();
    // Heading 0 points up and grows counterclockwise, so right is -90. A turn closes a share of
    // the remaining gap in each step and so approaches its goal gradually: at 60 steps a second
    // roughly 1 degree of the 90 is left after this second, hence the tolerance.
    EXPECT_NEAR(C(2)->BodyHeading(), -90.0f, 5.0f) << "the body turned to the stick";
    EXPECT_GT(C(2)->Position2().x, before.x + 1.0f);
    EXPECT_EQ(C(2)->Data()->CurPos.x, C(2)->transform().Position().x) << "the HUD follows the reported spot";
}

TEST_F(RotateHammerGameTest, BodiesThatBumpDoNothing) {
    GameFrameFixture f(5);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // With the four hammers out of play, a lost point or a spin-up could come from nothing but the
    // bodies touching.
    for (int seat = 0; seat < 4; ++seat) Disarm(seat);
    C(0)->Place({0.0f, 0.0f});
    // 0.3 apart, close enough for the two bodies to overlap from the first step on.
    C(1)->Place({0.3f, 0.0f});
    f.Step(20);
    for (int seat : {0, 1}) {
        EXPECT_EQ(C(seat)->HP(), R::m_PlayerMaxHP);
        EXPECT_FALSE(C(seat)->IsSpeedUp()) << "a bump is no strike";
    }
}

TEST_F(RotateHammerGameTest, PickupsWaitForTheStartKeepAwayAndAreCapped) {
    GameFrameFixture f(6);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, false));
    // The countdown runs: a pickup under a car stays.
    mgr.ShowItem(R::ItemType::SpeedUp);
    f.Step(2);
    ASSERT_EQ(mgr.ItemsLive(), 1);
    // ShowItem picks the place itself, so the pickup is looked up by its instance name among the
    // loaded entities. An entity may have no instance yet, hence the null test. The 99 marks "not
    // found" and is ruled out right below.
    const engine::Vector3 spot = [&] {
        for (appfw::Entity* e : GameEntryBase::Entity()->GetAllLoadedEntities())
            if (e->Instance() != nullptr && e->Instance()->Name() == "speedup") return e->Instance()->transform().Position();
        return engine::Vector3{99, 99, 0};
    }();
    ASSERT_NE(spot.x, 99.0f);
    // CurPos is the position a car last reported. Each car is checked alone, so a failure concerns
    // one car and not the group.
    for (const RotateHammerPlayerEntityData_Russian* d : mgr.Players()) {
        const V p{d->CurPos.x, d->CurPos.y};
        EXPECT_FALSE(R::IsNearPlayer({spot.x, spot.y}, std::vector<V>{p}));
    }
    C(0)->Place({spot.x, spot.y});
    f.Step(5);
    EXPECT_EQ(mgr.ItemsLive(), 1) << "before the start a car passes over it";
    EXPECT_EQ(C(0)->CurCarSpeed(), R::MoveSpeed);
    // The car is not moved again after the countdown. The contact began before the start, so a
    // pickup that reacted just to the moment of entering would stay on the field here.
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(3);
    EXPECT_EQ(mgr.ItemsLive(), 0) << "still on it at the start: taken";
    EXPECT_EQ(C(0)->CurCarSpeed(), R::MoveMaxSpeed);
    EXPECT_TRUE(C(0)->LightShown());
    // However long no car takes them, the field holds three at most.
    for (int i = 0; i < 8; ++i) mgr.SpownItem();
    f.Step(2);
    // The eight requests came without a step between them, so the cap also has to count pickups
    // that have not been through a frame yet.
    EXPECT_EQ(mgr.ItemsLive(), R::kMaxItemsOnField);
}

TEST_F(RotateHammerGameTest, SpeedUpRestartsAndExtraHammersStrikeAndGoEachAfterItsOwnSixSeconds) {
    GameFrameFixture f(7);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Puts a pickup on the field, gives it a step to load, sets car 0 on it and leaves three steps
    // for the contact to count. If several pickups share the name, the car ends on the last one
    // found. The four steps are short beside the six seconds measured below.
    auto collect = [&](R::ItemType type) {
        mgr.ShowItem(type);
        f.Step();
        for (appfw::Entity* e : GameEntryBase::Entity()->GetAllLoadedEntities())
            if (e->Instance() != nullptr && e->Instance()->Name() == R::ItemName(type)) {
                const engine::Vector3 p = e->Instance()->transform().Position();
                C(0)->Place({p.x, p.y});
            }
        f.Step(3);
    };
    // Parks seat 1 far out on the left, out of the way until it is put under the hammer further
    // down.
    C(1)->Place({-5.5f, 3.0f});
    collect(R::ItemType::SpeedUp);
    ASSERT_EQ(C(0)->CurCarSpeed(), R::MoveMaxSpeed);
    // Timeline of the speed-up: taken at 0 s and again at about 4 s. At about 8 s the first would
    // have run out at 6, so full speed proves the restart; the second ends at about 10, and the
    // check at about 10.5 finds normal speed.
    f.H().Seconds(4.0f);
    collect(R::ItemType::SpeedUp);
    f.H().Seconds(4.0f);
    EXPECT_EQ(C(0)->CurCarSpeed(), R::MoveMaxSpeed) << "the second speed-up started the 6 s over";
    f.H().Seconds(2.5f);
    EXPECT_EQ(C(0)->CurCarSpeed(), R::MoveSpeed);
    EXPECT_EQ(C(0)->CurRotaSpeed(), R::HammerNormalSpeed);
    collect(R::ItemType::HammerPlus);
    // Extra hammers do not restart one another: taken at 0 s and about 3 s, they go at about 6 s
    // and 9 s. The later checks fall at about 6.3 s, with one left, and 9.3 s, with none.
    f.H().Seconds(3.0f);
    collect(R::ItemType::HammerPlus);
    ASSERT_EQ(C(0)->ExtraHammers(), 2);
    // The car's own hammer and the two extras. The newest is at the end of the list, which is why
    // index 2 is used below.
    ASSERT_EQ(C(0)->HammerHeads().size(), 3u);
    // The newest extra hammer strikes: a car put on its head loses a hit point.
    Disarm(1);
    const engine::Vector3 head = C(0)->HammerHeads()[2]->Position();
    C(1)->Place({head.x, head.y});
    f.Step(2);
    EXPECT_LT(C(1)->HP(), R::m_PlayerMaxHP);
    f.H().Seconds(3.2f);
    EXPECT_EQ(C(0)->ExtraHammers(), 1) << "the first went 6 s after its pickup";
    f.H().Seconds(3.0f);
    EXPECT_EQ(C(0)->ExtraHammers(), 0);
}

TEST_F(RotateHammerGameTest, TheLastTwoOutInOneStepAreRuledTogether) {
    // Both rounds use the same seed and differ just in which of the two cars is handled first. The
    // winner is seat 0 both times, so the lower seat decides and not the order of the calls.
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "seat 0 handled first" : "seat 3 handled first");
        GameFrameFixture f(31);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        for (int seat : {1, 2}) {
            // Setting one point and calling HPDown takes a car out by the same way as a real last
            // hit, without waiting for a hammer.
            C(seat)->Data()->HP = 1;
            C(seat)->HPDown();
            f.Step(2);
        }
        EXPECT_FALSE(f.IsOpen(kEnd));
        for (int seat : {0, 3}) C(seat)->Data()->HP = 1;
        RotateHammerPlayerEntity_Russian* first = C(lowerFirst ? 0 : 3);
        RotateHammerPlayerEntity_Russian* second = C(lowerFirst ? 3 : 0);
        // No step may come between these two calls: after the first, one car would be left and the
        // match could be ruled before the second went out.
        first->HPDown();
        second->HPDown();
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
        EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    }
}

TEST_F(RotateHammerGameTest, WithOnePersonTheFinishButtonComesWhenItsCarIsOutAndCrownsACarInPlay) {
    GameFrameFixture f(8);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_FALSE(Form(f)->Joystick(1)->gameObject().ActiveSelf()) << "computer seats have no stick";
    EXPECT_TRUE(C(1)->IsAi() && !C(0)->IsAi());
    // A computer car goes out first, to show that the button depends on the person's car and not
    // on just any car being out.
    C(2)->Data()->HP = 1;
    C(2)->HPDown();
    f.Step(2);
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    C(0)->Data()->HP = 1;
    C(0)->HPDown();
    f.Step(3);
    ASSERT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(Form(f)->Bar(0)->gameObject().ActiveSelf());
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    const PlayerId winner = f.EndWinner();
    // Seats 0 and 2 are out, which leaves seats 1 and 3, that is Player2 and Player4. Either may
    // be crowned.
    EXPECT_TRUE(winner == PlayerId::Player2 || winner == PlayerId::Player4) << static_cast<int>(winner);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RotateHammerGameTest, APartyOfThreeFieldsThreeCarsAndRanksThem) {
    GameFrameFixture f(9);
    // Stands in for a running party with three people and no computer players. It is installed
    // before Start so that it is in place when the seats are filled.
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
    EXPECT_EQ(C(3), nullptr);
    EXPECT_FALSE(Form(f)->Bar(3)->gameObject().ActiveInHierarchy());
    // Seat 2 goes out first and seat 0 second, with steps between so they do not count as one tie.
    // Seat 1 is left, which gives the ranking 1, 0, 2 below.
    for (int seat : {2, 0}) {
        C(seat)->Data()->HP = 1;
        C(seat)->HPDown();
        f.Step(2);
    }
    // Within a party the match ends on this form instead of kEnd.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0, 2})) << "best first";
}

TEST_F(RotateHammerGameTest, ComputerCarsPlayAWholeMatch) {
    GameFrameFixture f(40);
    testsupport::LogCapture log;
    // With autoplay on, the match runs to its end with no touch input, even in the mode for four
    // people.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
    // Turns the PlayerId back into a seat: Player1 becomes seat 0.
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_TRUE(mgr.Outs().InPlay(winner));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RotateHammerGameTest, PauseHoldsTheCarsAndTheHammersAndContinueLetsThemGo) {
    GameFrameFixture f(11);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Time for the cars to get going, so that the standstill during the pause means something.
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Read once the pause form is open, not at the tap, since the game may run on for some frames
    // in between. The comparisons are exact because a single further update would change the
    // angle.
    const V at = C(1)->Position2();
    const float angle = C(1)->HammerAngle();
    f.H().Seconds(2.0f);
    EXPECT_EQ(C(1)->Position2(), at);
    EXPECT_EQ(C(1)->HammerAngle(), angle);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_NE(C(1)->HammerAngle(), angle);
}

TEST_F(RotateHammerGameTest, AgainStartsAFreshMatchAndExitClosesTheForm) {
    GameFrameFixture f(10);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Leaves traces of the old match, a car out and a pickup on the field, that the reset has to
    // clear.
    C(3)->Data()->HP = 1;
    C(3)->HPDown();
    mgr.ShowItem(R::ItemType::HammerPlus);
    f.Step(2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(3);
    EXPECT_EQ(mgr.ItemsLive(), 0);
    // The new cars take some frames to arrive. Seat 3 is waited for because it was the one out,
    // and C() gives null until its car exists.
    ASSERT_TRUE(f.StepUntil([&] { return C(3) != nullptr; }, 10));
    ASSERT_TRUE(f.SkipCountdown());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(C(seat)->HP(), R::m_PlayerMaxHP);
        EXPECT_TRUE(mgr.Outs().InPlay(seat));
        EXPECT_TRUE(Form(f)->Bar(seat)->gameObject().ActiveInHierarchy());
    }
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.Players().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RotateHammerGameTest, MidMatchFrameAsPng) {
    GameFrameFixture f(13);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(7.0f);
    // Checks that a picture was saved; its content is not compared.
    EXPECT_FALSE(f.SavePng("rotatehammer_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
