// The tank battle and the hammer cars in the window: a person drags its stick with the mouse and its tank
// drives; two fingers, given as SDL touch events, drive two cars at once; each plays on to its end form.
#include "framework/core/UIFormId.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerPlayerEntity_Russian.h"
#include "game/core/frame/GameLauncher.h"
#include "game/shooting/tank/TankEntity.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

// Adds nothing to WindowGameTest; it only gives the two tests below a suite name of their own.
class LastStandingWindow : public WindowGameTest {};

TEST_F(LastStandingWindow, ATankDrivesByMouseDragAndTheBattlePlaysToItsEnd) {
    testsupport::LogCapture log;
    // Seed 5 and a step of a sixtieth of a second, so the frame counts below turn into game time:
    // 20 frames are a third of a second, 90 are one and a half.
    WindowSession w(5, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    GameLauncher::Attach(QVGameType::TANK, 2, false);
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    ASSERT_TRUE(PastCountdown(w, mgr));
    ASSERT_NE(mgr.Tank(0), nullptr);
    w.Screenshot("window_tank_start");
    const int form = static_cast<int>(UIFormId::GameTank);
    const auto stick = w.Centre(form, "BgImage/PlayerJoySticks/JoyStickFLW1");
    ASSERT_TRUE(stick.has_value());
    // A copy taken before the drag, so the check afterwards compares the new position with the old
    // one.
    const engine::Vector2 before = mgr.Tank(0)->Position2();
    ASSERT_TRUE(Drag(w, *stick, {-80.0f, 0.0f}, 45));
    EXPECT_LT(mgr.Tank(0)->Position2().x, before.x - 0.5f) << "dragged left, the tank drove left";
    EXPECT_TRUE(mgr.Tank(0)->FireFlag());
    w.Screenshot("window_tank_mid");
    // Three tanks out one after another: the last one standing wins.
    for (int seat : {0, 1, 2}) {
        // A seat without a tank is passed over, but its 20 frames still run.
        if (TankEntity* t = mgr.Tank(seat)) t->TankOver();
        w.Frames(20);
    }
    ASSERT_TRUE(ReachEnd(w, 60 * 5));
    w.Frames(90);
    w.Screenshot("window_tank_end");
    EXPECT_EQ(w.LostEvents(), 0);
    // The streamed front() is evaluated only when the check fails, so an empty list is never read.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(LastStandingWindow, TwoFingersDriveTwoCarsAtOnceAndTheMatchPlaysToItsEnd) {
    testsupport::LogCapture log;
    WindowSession w(6, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1000, 700));
    GameLauncher::Attach(QVGameType::ROTATEHAMMER, 2, false);
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    ASSERT_TRUE(PastCountdown(w, mgr));
    ASSERT_NE(mgr.Car(1), nullptr);
    w.Screenshot("window_rotatehammer_start");
    const int form = static_cast<int>(UIFormId::RotateHammer);
    // Both starting places are taken before either finger touches, so each car is measured over
    // the same stretch.
    const engine::Vector2 at0 = mgr.Car(0)->Position2(), at1 = mgr.Car(1)->Position2();
    const auto s0 = w.Centre(form, "PlayerJoySticks/JoyStickFLW1");
    const auto s1 = w.Centre(form, "PlayerJoySticks/JoyStickFLW2");
    ASSERT_TRUE(s0 && s1);
    w.Finger(200, true, *s0);
    w.Finger(201, true, *s1);
    // The touches get two frames of their own before the fingers move.
    w.Frames(2);
    // The fingers pull in opposite directions, so input swapped between the seats, or one finger
    // steering both cars, fails at least one check below.
    w.FingerMotion(200, {s0->x - 80.0f, s0->y});
    w.FingerMotion(201, {s1->x + 80.0f, s1->y});
    w.Frames(40);
    EXPECT_LT(mgr.Car(0)->Position2().x, at0.x - 0.5f) << "seat 0 drove left";
    EXPECT_GT(mgr.Car(1)->Position2().x, at1.x + 0.5f) << "seat 1 drove right at the same time";
    w.Screenshot("window_rotatehammer_mid");
    // Each finger lifts under its own id, at the point it was moved to.
    w.Finger(200, false, {s0->x - 80.0f, s0->y});
    w.Finger(201, false, {s1->x + 80.0f, s1->y});
    w.Frames(2);
    for (int seat : {3, 0, 1}) {
        if (RotateHammerPlayerEntity_Russian* car = mgr.Car(seat)) {
            // With HP at 1, one HPDown is to be enough, however much the car had left.
            car->Data()->HP = 1;
            car->HPDown();
        }
        w.Frames(20);
    }
    ASSERT_TRUE(ReachEnd(w, 60 * 5));
    w.Frames(90);
    w.Screenshot("window_rotatehammer_end");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
