// Racing cars through the frame: the form's sticks and counters by mode, a stick's force, a scripted race
// won on the end form, a party's ranking by gates, backward passes, speed pads, the side wrap, the bridge,
// computer cars on every track to the end form, pause, Again, Exit, the shop's car goods worn and PNGs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/racing/racingcars/QVRacingCarsGameForm_Russian.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"
#include "game/racing/racingcars/RacingCarsPlayerEntity_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::RacingCars);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::RACINGCARS;
using R = RacingCarsRules;
using V = engine::Vector2;

// The manager is one instance shared by all the tests, while each test builds its own
// GameFrameFixture. Whatever a test sets on the manager outlives that fixture unless it is taken
// back.
class RacingCarsGameTest : public ::testing::Test {
protected:
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();

    // -1 lifts the forced map, so the choice does not leak into the next test.
    void TearDown() override { mgr.ForceNextMap(-1); }
    QVRacingCarsGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVRacingCarsGameForm_Russian>(kForm);
    }
    RacingCarsPlayerEntity_Russian* C(int seat) { return mgr.Car(seat); }
    // The map is forced before the game is entered, because entering builds the track. It then
    // waits for both the form and the first car, and by default runs through the countdown, so the
    // race is on when it returns. False means one of these waits ran out; callers assert on it,
    // since C() may still be null.
    bool Start(GameFrameFixture& f, QVPlayerType mode, int map, bool skip = true) {
        mgr.ForceNextMap(map);
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && C(0) != nullptr; }, 30)) return false;
        if (!skip) return true;
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 3);
    }
    // Sends a car through a gate at (x, y) along dir, from 0.7 before it.
    void Through(GameFrameFixture& f, int seat, V at, V dir) {
        // Place sets position, heading and speed together, so the car meets the gate moving along
        // dir and the pass counts as forward or backward by that. At 4 units a second the 0.7
        // takes about 0.18 s without drag, well within the 20 frames.
        C(seat)->Place(at - dir * 0.7f, R::HeadingOf(dir), dir * 4.0f);
        f.Step(20);
    }
    // One forward lap of map 0 without driving it: down through the right checkpoint, up through
    // the left one, then right over the finish line. The line must come last, as it counts a lap
    // only after two checkpoint passes. The coordinates fit map 0 only.
    void Lap0(GameFrameFixture& f, int seat) {
        Through(f, seat, {7.6f, 0.0f}, {0.0f, -1.0f});
        Through(f, seat, {-7.6f, 0.0f}, {0.0f, 1.0f});
        Through(f, seat, {-5.3f, 3.37f}, {1.0f, 0.0f});
    }
    // front() on an empty list is undefined, so an empty log gives an empty text.
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(RacingCarsGameTest, SticksAndCountersFollowTheMode) {
    struct Case {
        QVPlayerType mode;
        int sticks;
        bool turned;
    };
    // Two people, one person against computers, and four people. Four cars race in each case; only
    // the number of sticks and the turning of the far seats differ.
    for (const Case c : {Case{QVPlayerType::PLAYER, 2, true}, Case{QVPlayerType::ROBOT, 1, false},
                         Case{QVPlayerType::PLAYERFOUR, 4, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameFrameFixture f(3);
        ASSERT_TRUE(Start(f, c.mode, 0));
        f.Step(2);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(Form(f)->Joystick(seat)->gameObject().ActiveSelf(), seat < c.sticks) << seat;
            engine::Text* counter = Form(f)->Counter(seat);
            EXPECT_TRUE(counter->gameObject().ActiveInHierarchy()) << "every racing seat shows its laps";
            EXPECT_EQ(counter->GetText(), "0/3");
            // The turn sits on the counter's parent, so the counter's own angle would not show it.
            const float z = counter->transform().Parent()->LocalEulerAngles().z;
            // Seats 1 and 3 read from the opposite side. With two people seat 3 is turned as well
            // although a computer drives it; against computers nobody sits opposite and everything
            // stays upright.
            const bool far = seat == 1 || seat == 3;
            EXPECT_NEAR(z, far && c.turned ? 180.0f : 0.0f, 0.01f) << seat;
            // A car is driven either by the computer or by a stick. Both flags are checked, so a
            // car with two drivers or none fails.
            EXPECT_EQ(C(seat)->IsAI(), seat >= c.sticks);
            EXPECT_EQ(C(seat)->JoyBound(), seat < c.sticks);
            // Computer seats may draw a skin; without its picture the car keeps its own.
            ASSERT_NE(C(seat)->Picture(), nullptr);
            EXPECT_TRUE(C(seat)->Picture()->Enabled()) << seat;
            ASSERT_NE(C(seat)->Picture()->GetSprite(), nullptr);
            EXPECT_FALSE(C(seat)->Picture()->GetSprite()->IsPlaceholder()) << seat;
        }
        EXPECT_EQ(mgr.Players().size(), 4u);
    }
}

TEST_F(RacingCarsGameTest, HalfAStickPushesHalfAsHardAndALetGoStickKeepsRollingAndHeading) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 0));
    f.Step();
    // Both pushes start from the middle of their own stick, so the later moves are pure sideways
    // offsets.
    const V half = f.ScreenOf(kForm, "PlayerJoySticks/JoyStickFLW1");
    const V full = f.ScreenOf(kForm, "PlayerJoySticks/JoyStickFLW2");
    f.H().Down(0, half);
    f.H().Down(1, full);
    f.Step();
    // The ring is 200 wide with a 0.2 dead zone: 40 of 80 is half, 120 is full.
    f.H().Move(0, {half.x + 40.0f, half.y});
    f.H().Move(1, {full.x + 120.0f, full.y});
    f.Step(20);
    const float v0 = C(0)->Velocity().x;
    const float v1 = C(1)->Velocity().x;
    // Makes sure the second car really moves before its speed is used as a divisor.
    ASSERT_GT(v1, 0.5f);
    // Both cars ran the same 20 frames under the same drag, so their speeds compare as their
    // forces do, and half the push gives half the speed.
    EXPECT_NEAR(v0 / v1, 0.5f, 0.05f);
    // Heading 0 points up and -90 to the right. DeltaAngle is used so that 270 and -90 count as
    // the same heading.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(C(1)->Heading(), -90.0f), 0.0f, 2.0f) << "turned to the push";
    f.H().Up(0, {half.x + 40.0f, half.y});
    f.H().Up(1, {full.x + 120.0f, full.y});
    f.Step(10);
    EXPECT_GT(C(1)->Velocity().x, 0.2f) << "a let-go stick rolls on";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(C(1)->Heading(), -90.0f), 0.0f, 2.0f);
    EXPECT_TRUE(mgr.EngineSoundOn()) << "the engine started with the first push";
}

TEST_F(RacingCarsGameTest, AScriptedRaceIsWonOnItsThirdLap) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 0));
    f.Step();
    // Goes over the line first, with no checkpoint behind it, as a car leaving the grid may.
    Through(f, 2, {-5.3f, 3.37f}, {1.0f, 0.0f});
    EXPECT_EQ(C(2)->Lap().laps, 0) << "the line before any checkpoint counts nothing";
    Lap0(f, 2);
    EXPECT_EQ(C(2)->Lap().laps, 1);
    EXPECT_EQ(Form(f)->Counter(2)->GetText(), "1/3");
    EXPECT_TRUE(C(2)->LightShown()) << "the lap flash";
    // The second lap alone must not end the race; the form check below would catch a win one lap
    // early.
    Lap0(f, 2);
    EXPECT_EQ(Form(f)->Counter(2)->GetText(), "2/3");
    EXPECT_FALSE(f.IsOpen(kEnd));
    Lap0(f, 2);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 30));
    // PlayerId counts from one and seats from zero, so seat 2 is Player3 here and plain 2 in
    // WinPlayerid().
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
    EXPECT_EQ(mgr.WinPlayerid(), 2);
    EXPECT_EQ(Form(f)->Counter(2)->GetText(), "3/3");
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_FALSE(mgr.EngineSoundOn());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RacingCarsGameTest, APartyOfThreeRacesThreeCarsAndRanksTheOthersByTheirGates) {
    GameFrameFixture f(9);
    // The party state is installed before the game is entered, so the match is set up as a party
    // round with three people. Without it the ordinary end form would be expected.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = true;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE, 0));
    f.Step();
    EXPECT_EQ(mgr.Players().size(), 3u);
    EXPECT_EQ(C(3), nullptr);
    EXPECT_FALSE(Form(f)->Counter(3)->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Form(f)->Joystick(3)->gameObject().ActiveSelf());
    // Gives seat 0 one gate and leaves seat 2 with none. After seat 1 wins, that single gate
    // decides the order 1, 0, 2.
    Through(f, 0, {7.6f, 0.0f}, {0.0f, -1.0f});
    for (int lap = 0; lap < 3; ++lap) Lap0(f, 1);
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    // A party round ends on its own form, not on the one the other tests wait for.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 30));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0, 2}))
        << "best first; the fourth seat never ranks";
}

TEST_F(RacingCarsGameTest, ALapDrivenBackwardsCountsNothing) {
    GameFrameFixture f(6);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 0));
    f.Step();
    // The gates of Lap0 in reverse order and each from its far side, twice round, so that anything
    // counted by mistake would have time to add up.
    for (int i = 0; i < 2; ++i) {
        Through(f, 0, {-5.3f, 3.37f}, {-1.0f, 0.0f});
        Through(f, 0, {-7.6f, 0.0f}, {0.0f, -1.0f});
        Through(f, 0, {7.6f, 0.0f}, {0.0f, 1.0f});
    }
    Through(f, 0, {-5.3f, 3.37f}, {-1.0f, 0.0f});
    EXPECT_EQ(C(0)->Lap().laps, 0);
    EXPECT_EQ(mgr.Score(0), 0) << "backward entries do not rank either";
    // Backward driving leaves no debt either: one ordinary round is enough for the first lap.
    Lap0(f, 0);
    EXPECT_EQ(C(0)->Lap().laps, 1) << "forward again, a lap counts";
}

TEST_F(RacingCarsGameTest, ASpeedPadPushesTwentyFourForHalfASecondFromTheLastPad) {
    GameFrameFixture f(7);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 0));
    f.Step();
    engine::Transform* padT = nullptr;
    // The pad belongs to the track's entity, so it is looked for among all loaded entities. Those
    // without an instance are passed over.
    for (appfw::Entity* e : GameEntryBase::Entity()->GetAllLoadedEntities())
        if (e->Instance() != nullptr && e->Instance()->transform().Find("SpeedUPHolder/SpeedUP") != nullptr)
            padT = e->Instance()->transform().Find("SpeedUPHolder/SpeedUP");
    ASSERT_NE(padT, nullptr);
    auto* spr = padT->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    // Kept from before the scrolling starts; the offset runs downwards, so later values are
    // smaller.
    const float offset = spr->GetMaterial().MainTextureOffset().x;
    const V at{padT->Position().x, padT->Position().y};
    // Starts 1.2 left of the pad, heading right at 5, and so rolls onto it within the 30 frames
    // allowed.
    C(0)->Place(at - V{1.2f, 0.0f}, -90.0f, {5.0f, 0.0f});
    ASSERT_TRUE(f.StepUntil([&] { return C(0)->CurForce() == R::kMaxForce; }, 30));
    f.H().Seconds(0.3f);
    EXPECT_LT(spr->GetMaterial().MainTextureOffset().x, offset - 1.0f) << "the pad's texture scrolls";
    // A second pass 0.3 s in: the boost lasts 0.5 s from there.
    C(0)->Place(at - V{1.2f, 0.0f}, -90.0f, {5.0f, 0.0f});
    f.Step(8);
    f.H().Seconds(0.35f);
    EXPECT_EQ(C(0)->CurForce(), R::kMaxForce);
    // Now at least 0.65 s have gone by since the second pass, which outlasts the 0.5 s, so the
    // force must be back to kAccForce.
    f.H().Seconds(0.3f);
    EXPECT_EQ(C(0)->CurForce(), R::kAccForce);
}

TEST_F(RacingCarsGameTest, TheSideWrapSendsACarAcrossKeepingItsSpeed) {
    GameFrameFixture f(8);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 3));
    f.Step();
    // Just short of the right edge of map 3 and moving out. A car that turns up at negative x
    // within 30 frames can only have been carried across.
    C(0)->Place({9.2f, -3.7f}, -90.0f, {5.0f, 0.0f});
    ASSERT_TRUE(f.StepUntil([&] { return C(0)->Position2().x < 0.0f; }, 30));
    // kTpX[1] is the arrival point on the left and kTpX[0] the one on the right. The 0.3 leaves
    // room for what the car rolls in the frame of the wrap.
    EXPECT_NEAR(C(0)->Position2().x, R::kTpX[1], 0.3f);
    EXPECT_NEAR(C(0)->Position2().y, -3.7f, 0.05f);
    // Started at 5; drag may take a little, but a wrap that stopped the car would leave it near
    // zero.
    EXPECT_GT(C(0)->Velocity().x, 3.0f);
    C(0)->Place({-9.3f, -3.7f}, 90.0f, {-5.0f, 0.0f});
    ASSERT_TRUE(f.StepUntil([&] { return C(0)->Position2().x > 0.0f; }, 30));
    EXPECT_NEAR(C(0)->Position2().x, R::kTpX[0], 0.3f);
}

TEST_F(RacingCarsGameTest, AComputerCarThroughTheRightWrapAtItsLastWaypointGoesOnWithTheFirst) {
    GameFrameFixture f(14);
    // Set before the start so that seat 0 too is driven by the computer, although the mode has
    // four people.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 3));
    const int last = static_cast<int>(mgr.AIWayPoints().size()) - 1;
    // First waits until the car is chasing the last waypoint, because only then must the wrap move
    // the index on past the end of the list.
    ASSERT_TRUE(f.StepUntil([&] { return C(0)->Chase().idx == last; }, 60 * 40));
    ASSERT_TRUE(f.StepUntil([&] { return C(0)->Position2().x < -8.0f; }, 60 * 5));
    // If the index stayed on the last waypoint, the car would turn round and head back to the edge
    // it came through.
    EXPECT_EQ(C(0)->Chase().idx, 0);
    EXPECT_GT(C(0)->Velocity().x, 0.5f) << "on along the road, not back to the edge";
}

TEST_F(RacingCarsGameTest, ACarOnTheBridgeNeverMeetsTheCarsUnderIt) {
    GameFrameFixture f(10);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 1));
    f.Step();
    // Seat 0 along the deck (the middle road), seat 1 down the upright road beneath, both at the crossing
    // at the same moment.
    C(0)->Place({3.3f, 0.0f}, 90.0f, {-10.0f, 0.0f});
    C(1)->Place({0.0f, 3.3f}, 180.0f, {0.0f, -10.0f});
    bool overlapped = false;
    for (int i = 0; i < 60; ++i) {
        f.Step();
        const V a = C(0)->Position2();
        const V b = C(1)->Position2();
        // Within 2.5 of the crossing the level must not change even for a frame; one frame on the
        // same level would let the two cars collide.
        if (std::fabs(a.x) < 2.5f) {
            EXPECT_EQ(C(0)->Level(), R::Level::Upper) << "on the deck all the way, frame " << i;
            EXPECT_EQ(C(0)->SortOrder(), R::kUpLayer);
        }
        if (std::fabs(b.y) < 2.5f) {
            EXPECT_EQ(C(1)->Level(), R::Level::Lower) << "frame " << i;
            EXPECT_EQ(C(1)->SortOrder(), R::kDownLayer);
        }
        // Guards the test itself: without a moment closer than 0.4, the cars might simply have
        // missed each other and the rest would prove nothing.
        if (std::hypot(a.x - b.x, a.y - b.y) < 0.4f) overlapped = true;
    }
    EXPECT_TRUE(overlapped) << "they crossed at the same spot";
    EXPECT_LT(C(0)->Position2().x, -1.0f);
    // A bump would show as a sideways shift, so each car's cross position is checked as well as
    // its progress.
    EXPECT_NEAR(C(0)->Position2().y, 0.0f, 0.1f) << "the deck car went straight on";
    EXPECT_LT(C(1)->Position2().y, -1.0f);
    EXPECT_NEAR(C(1)->Position2().x, 0.0f, 0.1f) << "so did the one beneath";
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RacingCarsGameTest, ComputerCarsDriveEveryTrackToThreeLaps) {
    for (int map = 0; map < R::kMapCount; ++map) {
        SCOPED_TRACE(map);
        // Each map gets its own seed, so a failure can be repeated from the map number alone.
        GameFrameFixture f(40 + static_cast<uint32_t>(map));
        testsupport::LogCapture log;
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, map));
        EXPECT_EQ(mgr.CurMapid(), map);
        EXPECT_GE(mgr.AIWayPoints().size(), 6u);
        // 9000 steps at most. A car stuck on a waypoint shows up here as a race that never reaches
        // its end form.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 150));
        // Back from the one-based PlayerId to a seat: Player3 gives 2.
        const int winner = static_cast<int>(f.EndWinner()) - 1;
        EXPECT_EQ(mgr.Laps(winner), 3);
        for (int seat = 0; seat < 4; ++seat)
            if (seat != winner) {
                // The race stops at the first win, so no other car may still complete a third lap.
                EXPECT_LT(mgr.Laps(seat), 3);
            }
        EXPECT_TRUE(log.errors.empty()) << FirstError(log);
    }
}

TEST_F(RacingCarsGameTest, PauseHoldsTheCarsAndContinueLetsThemGo) {
    GameFrameFixture f(11);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT, 0));
    // Lets the cars get moving first, otherwise standing still during the pause would say nothing.
    f.H().Seconds(2.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const V at = C(1)->Position2();
    f.H().Seconds(2.0f);
    // Compared exactly, as a paused car may not creep at all.
    EXPECT_EQ(C(1)->Position2(), at);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_NE(C(1)->Position2(), at);
}

TEST_F(RacingCarsGameTest, AgainStartsAFreshRaceAndExitClosesTheForm) {
    GameFrameFixture f(12);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, 0));
    f.Step();
    // Leaves a lap on the counter before the reset, so a value that is not cleared shows up as
    // 1/3.
    Lap0(f, 3);
    ASSERT_EQ(Form(f)->Counter(3)->GetText(), "1/3");
    // Has to come before Reset(), which builds the next track; a change from map 0 to map 2 also
    // proves the track was rebuilt.
    mgr.ForceNextMap(2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    // The new cars arrive some frames after the reset, so both the car and its data are waited for
    // before anything is read.
    ASSERT_TRUE(f.StepUntil([&] { return C(3) != nullptr && C(3)->Data() != nullptr; }, 10));
    EXPECT_EQ(mgr.CurMapid(), 2);
    EXPECT_EQ(Form(f)->Counter(3)->GetText(), "0/3");
    for (int seat = 0; seat < 4; ++seat) {
        // The countdown has not been skipped yet, so the cars should still be standing on map 2's
        // grid.
        const V at = R::SpawnPos(2, seat);
        EXPECT_NEAR(C(seat)->Position2().x, at.x, 0.01f);
        EXPECT_NEAR(C(seat)->Position2().y, at.y, 0.01f);
        EXPECT_EQ(mgr.Laps(seat), 0);
    }
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return C(0)->JoyBound(); }, 5)) << "the new cars take the sticks";
    main->GetGame(kType)->Shutdown();
    // A few frames for the form to close and the cars to go after the shutdown.
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.Players().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(RacingCarsGameTest, ACarWearsItsSeatsCarGoodsAndComputerCarsDrawnOnes) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ASSERT_TRUE(f.LoadShop());
    // Bought for seat 0 only and before the match starts, so seat 1 shows what a person without
    // goods gets.
    ASSERT_TRUE(ShopManager_Russian::Instance().BuyGoods(1005, 0));
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER, 0));
    f.Step(2);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const engine::Sprite* sprite = C(seat)->Picture()->GetSprite().get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->IsPlaceholder());
        if (seat == 0) {
            EXPECT_EQ(sprite->Name(), "jam_car_5_blue");
        } else if (seat == 1) {
            EXPECT_EQ(sprite->Name(), "car_red") << "a person without goods drives the seat's car";
        } else {
            // rfind with position 0 is a starts-with test. The computer's skin is drawn, so only
            // the common beginning of the name can be expected.
            EXPECT_EQ(sprite->Name().rfind("jam_car_", 0), 0u) << sprite->Name();
        }
    }
    // A picture that could not be found would fall back quietly to the car's own, so the log is
    // checked too.
    EXPECT_FALSE(log.WarningContains("car skin"));
    f.H().Seconds(2.0f);
    EXPECT_FALSE(f.SavePng("racingcars_skins").empty());
}

TEST_F(RacingCarsGameTest, MidMatchFrameAsPng) {
    for (int map = 0; map < R::kMapCount; ++map) {
        GameFrameFixture f(13);
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR, map));
        f.H().Seconds(6.0f);
        // The map number goes into the name, so one picture does not overwrite another. Only a
        // non-empty result is checked; the picture itself is for looking at.
        EXPECT_FALSE(f.SavePng("racingcars_midmatch_" + std::to_string(map)).empty());
    }
}

}  // namespace
}  // namespace QV::Main::testing
