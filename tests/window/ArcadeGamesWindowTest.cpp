// Six arcade games in the window, one person against computer seats: the mouse drags the person's stick (or
// presses and holds its button) and the person's body moves, then the match plays on to its end form, through
// the finish button clicked with the mouse where the person goes out first.
#include <optional>
#include <string>

#include "framework/core/UIFormId.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlayerEntity_Russian.h"
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/arcade/duckstowater/DucksToWaterPlayerEntity_Russian.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"
#include "game/arcade/dynamite/DynamitePlayerEntity_Russian.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"
#include "game/core/frame/GameLauncher.h"
#include "game/core/match/SeatRoster.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

// Each test takes one game through the same path: start a window session, attach the game, wait
// out the countdown, steer the person with the mouse and compare its position before and after.
// The rest of the match is then shortened by moving bodies or calling the game's manager or rules,
// except in the last test, where the clock runs out by itself. The log capture is created before
// the session, so it hears the start-up and outlives the session. Each test closes by checking
// that no input event was lost and no error was logged.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPerson = static_cast<int>(QVPlayerType::ROBOT);  // one person at seat 0
const std::string kStick = "BgImage/PlayerJoySticks/JoyStickFLW1";
const std::string kFinish = "Center/BtnFinGame";

// The helpers return void because the ASSERT macros need it. A failed ASSERT leaves only the
// helper it stands in: the test is marked as failed, but its body carries on after the call.
class ArcadeGamesWindow : public WindowGameTest {
protected:
    // Autoplay is static state, so it is switched off here rather than carried into the next test.
    void TearDown() override { SeatRoster::SetAutoplay(false); }

    // The mouse drags the stick of a form by offset (screen pixels) and holds it for frames.
    static void DragStick(WindowSession& w, int form, engine::Vector2 offset, int frames) {
        const auto stick = w.Centre(form, kStick);
        ASSERT_TRUE(stick.has_value()) << "no stick on form " << form;
        ASSERT_TRUE(w.MoveTo(*stick));
        ASSERT_TRUE(w.Press());
        w.Frames(2);
        // The pointer goes halfway first, with frames in between, so the game sees a growing drag
        // and not one jump. An offset of {0, 100} gives stops 50 and then 100 pixels above the
        // centre.
        ASSERT_TRUE(w.MoveTo(*stick + offset * 0.5f));
        w.Frames(2);
        ASSERT_TRUE(w.MoveTo(*stick + offset));
        // The stick stays deflected during these frames, and this is when the body covers its
        // distance: 25 frames at 1/60 s are about 0.42 s.
        w.Frames(frames);
        ASSERT_TRUE(w.Release());
        w.Frames(2);
    }
    // The finish button, shown once the person is out, clicked with the mouse.
    static void ClickFinish(WindowSession& w, int form) {
        std::optional<engine::Vector2> finish;
        // Looks for the button before each frame, for up to 180 frames, and stops as soon as it is
        // found. The assignment inside the condition keeps the position for the click below.
        for (int i = 0; i < 60 * 3 && !(finish = w.Centre(form, kFinish)); ++i) w.Frame();
        ASSERT_TRUE(finish.has_value()) << "the person is out: the finish button shows";
        ASSERT_TRUE(w.Click(*finish));
    }
    static void ReachesTheEnd(WindowSession& w, const std::string& name, int frames) {
        ASSERT_TRUE(ReachEnd(w, frames)) << name << " reaches its end form";
        // The picture shows the form sixty frames after it was reached, not in its first frame.
        w.Frames(60);
        w.Screenshot("window_" + name + "_end");
    }
};

TEST_F(ArcadeGamesWindow, DuckStampedePersonWalksByMouseThenFallsAndFinishes) {
    testsupport::LogCapture log;
    WindowSession w(21, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    DucksToWaterGameMgr_Russian& mgr = DucksToWaterGameMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::DUCKSTOWATER, kPerson, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    // The lines below use this pointer without another check, so a missing player has to end the
    // test here.
    ASSERT_NE(mgr.Player(0), nullptr);
    const int form = static_cast<int>(UIFormId::DucksToWater);
    const engine::Vector2 before = mgr.Player(0)->Position2();
    DragStick(w, form, {0.0f, 100.0f}, 25);
    // The margin of 0.4 keeps a slight drift from passing as a walk.
    EXPECT_GT(mgr.Player(0)->Position2().y, before.y + 0.4f) << "dragged up, the person walks up";
    w.Screenshot("window_duckstowater_mid");
    mgr.Player(0)->Place({7.6f, -1.0f});  // into the water
    // The test only moves the body; these frames give the game time to find it there and count it
    // as dead.
    w.Frames(5);
    ASSERT_TRUE(mgr.Player(0)->IsDead());
    ClickFinish(w, form);
    ReachesTheEnd(w, "duckstowater", 60 * 3);
    EXPECT_EQ(w.LostEvents(), 0);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ArcadeGamesWindow, HotPotatoPersonRunsByMouseThenBlowsUpAndFinishes) {
    testsupport::LogCapture log;
    WindowSession w(22, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::DYNAMITE, kPerson, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    ASSERT_NE(mgr.Player(0), nullptr);
    const int form = static_cast<int>(UIFormId::Dynamite);
    const engine::Vector2 before = mgr.Player(0)->Position2();
    DragStick(w, form, {-100.0f, 0.0f}, 25);
    EXPECT_LT(mgr.Player(0)->Position2().x, before.x - 0.4f) << "dragged left, the person runs left";
    w.Screenshot("window_dynamite_mid");
    // Once the bomb is out, its holder passes it to the person and it blows there.
    for (int i = 0; i < 60 * 10 && mgr.StateOf(0) != DynamitePlayerState::Dead; ++i) {
        // Handing over and blowing up take separate turns of the loop: in one turn a computer seat
        // passes the bomb on, and once the person's state reads HaveBomb a later turn sets it off.
        // The loop gives up after 600 frames, and the check behind it reports that.
        if (mgr.StateOf(0) == DynamitePlayerState::HaveBomb) {
            mgr.SetBombBoom();
        } else if (mgr.Bomb() != nullptr) {
            for (int seat = 1; seat < 4; ++seat)
                if (mgr.StateOf(seat) == DynamitePlayerState::HaveBomb && mgr.Player(seat) != nullptr)
                    mgr.SetBombChange(*mgr.Player(seat), *mgr.Player(0));
        }
        w.Frame();
    }
    ASSERT_EQ(mgr.StateOf(0), DynamitePlayerState::Dead);
    // The person's end may already have ended the match. The end form is then open, and waiting
    // for the finish button would fail the test.
    if (w.Form(kEnd) == nullptr) ClickFinish(w, form);
    ReachesTheEnd(w, "dynamite", 60 * 3);
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ArcadeGamesWindow, BreakingPlatformsPersonWalksByMouseThenDropsAndFinishes) {
    testsupport::LogCapture log;
    WindowSession w(23, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    BrokenPlatformsGameMgr_Russian& mgr = BrokenPlatformsGameMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::BROKENPLATFORMS, kPerson, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    ASSERT_NE(mgr.Player(0), nullptr);
    const int form = static_cast<int>(UIFormId::BrokenPlatforms);
    const engine::Vector2 before = mgr.Player(0)->Position2();
    DragStick(w, form, {100.0f, 0.0f}, 15);
    const engine::Vector2 after = mgr.Player(0)->Position2();
    // The distance is tested apart from the direction: the person must cover more than 0.3 in all,
    // while x only has to grow.
    EXPECT_GT((after - before).Magnitude(), 0.3f) << "dragged, the person walks";
    EXPECT_GT(after.x, before.x) << "to the right";
    w.Screenshot("window_brokenplatforms_mid");
    // The walk itself may already have dropped the person, so it is moved only while still alive.
    if (!mgr.Player(0)->IsDead()) mgr.Player(0)->Place({6.9f, -3.5f});  // off the grid
    for (int i = 0; i < 30 && !mgr.Player(0)->IsDead(); ++i) w.Frame();
    ASSERT_TRUE(mgr.Player(0)->IsDead());
    if (w.Form(kEnd) == nullptr) ClickFinish(w, form);
    ReachesTheEnd(w, "brokenplatforms", 60 * 3);
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ArcadeGamesWindow, ChickenRoundUpPersonRunsByMouseAndTheYardIsCaged) {
    testsupport::LogCapture log;
    WindowSession w(24, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    ChickensGameMgr_Russian& mgr = ChickensGameMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::CHICKENS, kPerson, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    const int form = static_cast<int>(UIFormId::Chickens);
    // This is a copy, so it keeps the old position while the rules move the body.
    const engine::Vector2 before = mgr.Rules().Players()[0].body.pos;
    DragStick(w, form, {100.0f, 0.0f}, 25);
    EXPECT_GT(mgr.Rules().Players()[0].body.pos.x, before.x + 0.4f) << "dragged right, the person runs right";
    w.Screenshot("window_chickens_mid");
    // The computers round up the rest: every chicken still running goes into seat 1's cage.
    ChickensRules& rules = mgr.MutableRules();
    // Chickens in someone's hands are caged first, each for its holder, because the loop below
    // skips those that are not running. A negative held means empty hands; otherwise it is the
    // chicken's index.
    for (int seat = 0; seat < ChickensRules::kSeats; ++seat)
        if (rules.Players()[seat].held >= 0) rules.PutInCage(rules.Players()[seat].held, seat);
    for (int i = 0; i < ChickensRules::kChickens; ++i) {
        if (rules.Chickens()[i].state != ChickenState::Running) continue;
        // Each chicken is caged before the next is picked up, so seat 1 never has to hold two.
        rules.PickUp(1, i);
        rules.PutInCage(i, 1);
    }
    // The person is not put out in this match, so there is no finish button to click.
    ReachesTheEnd(w, "chickens", 60 * 3);
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ArcadeGamesWindow, BallDodgeGoalsPersonHoldsItsButtonThenIsOutAndFinishes) {
    testsupport::LogCapture log;
    WindowSession w(25, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    CatchBallGameMgr_Russian& mgr = CatchBallGameMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::CATCHBALL, kPerson, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    const int form = static_cast<int>(UIFormId::CatchBall);
    const auto button = w.Centre(form, "BgImage/PlayerBtns/Btn1");
    ASSERT_TRUE(button.has_value());
    // Only the place along the paddle's track is compared, and a change either way counts as a
    // slide.
    const float before = mgr.Rules().Paddles()[0].along;
    ASSERT_TRUE(w.MoveTo(*button));
    ASSERT_TRUE(w.Press());
    // The button has to stay down while frames pass, here half a second, for the slide to build
    // up.
    w.Frames(30);
    ASSERT_TRUE(w.Release());
    w.Frames(2);
    EXPECT_NE(mgr.Rules().Paddles()[0].along, before) << "pressed, the paddle slides";
    w.Screenshot("window_catchball_mid");
    // Goals against the person until it is out.
    for (int i = 0; i < 10 && mgr.Rules().Out().InPlay(0); ++i) mgr.GoalScored(0, -1);
    // The loop above also stops after ten goals, so this tells a person who is out from a loop
    // that ran dry.
    ASSERT_FALSE(mgr.Rules().Out().InPlay(0));
    if (w.Form(kEnd) == nullptr) ClickFinish(w, form);
    ReachesTheEnd(w, "catchball", 60 * 3);
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ArcadeGamesWindow, FruitGrabPersonRunsByMouseAndTheClockEndsTheMatch) {
    testsupport::LogCapture log;
    // Two fixed steps a frame: the thirty-second clock runs out in fewer frames.
    WindowSession w(26, 1.0f / 30.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    FruitrobGameMgr_Russian& mgr = FruitrobGameMgr_Russian::Instance();
    // The game type is called ROBMONEY, while the manager and the form of the same game carry the
    // name Fruitrob.
    GameLauncher::Attach(QVGameType::ROBMONEY, kPerson, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    const int form = static_cast<int>(UIFormId::Fruitrob);
    const engine::Vector2 before = mgr.Rules().Players()[0].body.pos;
    // Fifteen frames of 1/30 s hold the stick for half a second, as long as thirty frames would in
    // the other tests.
    DragStick(w, form, {-80.0f, 0.0f}, 15);
    EXPECT_LT(mgr.Rules().Players()[0].body.pos.x, before.x - 0.4f) << "dragged left, the person runs left";
    w.Screenshot("window_fruitrob_mid");
    // 1200 frames of 1/30 s are forty seconds, which leaves about ten to spare after the
    // thirty-second clock.
    ReachesTheEnd(w, "fruitrob", 30 * 40);
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
