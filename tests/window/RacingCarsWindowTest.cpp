// Racing cars in the window: the mouse drags a person's stick and its car drives; two fingers, given as SDL
// touch events, drive two cars at once; the race plays on to its end form.
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameLauncher.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"
#include "game/racing/racingcars/RacingCarsPlayerEntity_Russian.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::RacingCars);

class RacingCarsWindow : public WindowGameTest {
protected:
    void TearDown() override { RacingCarsGameMgr_Russian::Instance().ForceNextMap(-1); }
};

TEST_F(RacingCarsWindow, MouseAndTwoFingersDriveCarsAndTheRacePlaysToItsEnd) {
    testsupport::LogCapture log;
    WindowSession w(7, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    mgr.ForceNextMap(0);
    GameLauncher::Attach(QVGameType::RACINGCARS, 2, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    ASSERT_NE(mgr.Car(1), nullptr);
    w.Screenshot("window_racingcars_start");
    const auto s0 = w.Centre(kForm, "PlayerJoySticks/JoyStickFLW1");
    const auto s1 = w.Centre(kForm, "PlayerJoySticks/JoyStickFLW2");
    ASSERT_TRUE(s0 && s1);
    // The mouse: seat 0's stick dragged to the right drives its car along the straight.
    const engine::Vector2 before = mgr.Car(0)->Position2();
    ASSERT_TRUE(Drag(w, *s0, {80.0f, 0.0f}, 40));
    EXPECT_GT(mgr.Car(0)->Position2().x, before.x + 0.5f) << "dragged right, the car drove right";
    // Two fingers at once.
    const engine::Vector2 at0 = mgr.Car(0)->Position2(), at1 = mgr.Car(1)->Position2();
    w.Finger(200, true, *s0);
    w.Finger(201, true, *s1);
    w.Frames(2);
    w.FingerMotion(200, {s0->x + 80.0f, s0->y});
    w.FingerMotion(201, {s1->x + 80.0f, s1->y});
    w.Frames(30);
    EXPECT_GT(mgr.Car(0)->Position2().x, at0.x + 0.3f) << "seat 0 drove on";
    EXPECT_GT(mgr.Car(1)->Position2().x, at1.x + 0.3f) << "seat 1 drove at the same time";
    w.Screenshot("window_racingcars_mid");
    w.Finger(200, false, {s0->x + 80.0f, s0->y});
    w.Finger(201, false, {s1->x + 80.0f, s1->y});
    w.Frames(2);
    // Seat 1 laps three times through the checkpoints and the line.
    const struct {
        engine::Vector2 at, dir;
    } gates[] = {{{7.6f, 0.0f}, {0.0f, -1.0f}}, {{-7.6f, 0.0f}, {0.0f, 1.0f}}, {{-5.3f, 3.37f}, {1.0f, 0.0f}}};
    for (int lap = 0; lap < 3 && w.Form(kEnd) == nullptr; ++lap) {
        for (const auto& g : gates) {
            mgr.Car(1)->Place(g.at - g.dir * 0.7f, RacingCarsRules::HeadingOf(g.dir), g.dir * 4.0f);
            w.Frames(20);
        }
    }
    ASSERT_TRUE(ReachEnd(w, 60 * 5));
    w.Frames(90);
    w.Screenshot("window_racingcars_end");
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
