// The air-fighter race and the boxing ring in the window: a person drags its stick with the mouse (its
// fighter climbs; its boxer walks and punches on the release), and each plays on to its end form.
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameLauncher.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"
#include "game/shooting/boxing/BoxingPlayerEntity_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

class JoystickDuelWindow : public WindowGameTest {};

TEST_F(JoystickDuelWindow, AFighterClimbsByMouseDragAndTheRacePlaysToItsEnd) {
    testsupport::LogCapture log;
    WindowSession w(7, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    GameLauncher::Attach(QVGameType::ZEPHRAFIGHTERS, 1, false);
    ZephraFightersGameMgr_Russian& mgr = ZephraFightersGameMgr_Russian::Instance();
    ASSERT_TRUE(PastCountdown(w, mgr));
    w.Frames(60);  // flown in
    ASSERT_NE(mgr.Fighter(0), nullptr);
    w.Screenshot("window_zephrafighters_start");
    const auto stick = w.Centre(static_cast<int>(UIFormId::ZephraFighters), "BgImage/PlayerJoySticks/JoyStickFLW1");
    ASSERT_TRUE(stick.has_value());
    const float before = mgr.Rules().FighterAt(0).pos.y;
    // Screen points count up from the bottom.
    ASSERT_TRUE(Drag(w, *stick, {0.0f, 80.0f}, 30));
    EXPECT_GT(mgr.Rules().FighterAt(0).pos.y, before + 0.5f) << "dragged up, the fighter climbed";
    w.Screenshot("window_zephrafighters_mid");
    // The person's fighter down: the finish button ends the race that only the computer still flies.
    mgr.MutableRules().InjureFighter(0, 1e6f);
    w.Frames(5);
    const auto finish = w.Centre(static_cast<int>(UIFormId::ZephraFighters), "Center/BtnFinGame");
    ASSERT_TRUE(finish.has_value());
    ASSERT_TRUE(w.Click(*finish));
    ASSERT_TRUE(ReachEnd(w, 60 * 5));
    w.Frames(90);
    w.Screenshot("window_zephrafighters_end");
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(JoystickDuelWindow, ABoxerWalksAndPunchesByMouseAndTheBoutPlaysToItsEnd) {
    testsupport::LogCapture log;
    WindowSession w(8, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    GameLauncher::Attach(QVGameType::BOXING, 2, false);
    BoxingGameMgr_Russian& mgr = BoxingGameMgr_Russian::Instance();
    ASSERT_TRUE(PastCountdown(w, mgr));
    ASSERT_NE(mgr.Boxer(0), nullptr);
    w.Screenshot("window_boxing_start");
    const auto stick = w.Centre(static_cast<int>(UIFormId::Boxing), "PlayerJoySticks/JoyStickFLW1");
    ASSERT_TRUE(stick.has_value());
    const engine::Vector2 before = mgr.Boxer(0)->Position2();
    ASSERT_TRUE(Drag(w, *stick, {-80.0f, 0.0f}, 40));
    const engine::Vector2 after = mgr.Boxer(0)->Position2();
    EXPECT_GT((after - before).Magnitude(), 0.3f) << "dragged, the boxer walked";
    EXPECT_TRUE(mgr.Boxer(0)->IsHiting() || mgr.Boxer(0)->Busy()) << "let go, it punched";
    w.Screenshot("window_boxing_mid");
    // The bout goes on to its end by the rules (both people still; the computer boxers fight it out).
    ASSERT_TRUE(ReachEnd(w, 60 * 120));
    w.Frames(90);
    w.Screenshot("window_boxing_end");
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
