// The air-fighter race and the boxing ring in the window: a person drags its stick with the mouse (its
// fighter climbs; its boxer walks and punches on the release), and each plays on to its end form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameLauncher.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"
#include "game/shooting/boxing/BoxingPlayerEntity_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);

class JoystickDuelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "DISPLAY is not set";
#if defined(__SANITIZE_ADDRESS__)
        // The X11, GL and D-Bus client libraries keep allocations past SDL's shutdown; they are not ours.
        disabler_ = std::make_unique<__lsan::ScopedDisabler>();
#endif
    }
    template <class Mgr>
    static bool PastCountdown(WindowSession& w, Mgr& mgr) {
        for (int i = 0; i < 60 * 60 && !mgr.HaveStartGame(); ++i) w.Frame();
        w.Frames(10);
        return mgr.HaveStartGame() && GameRuningTimeData_Russian::Instance().IsInGame();
    }
    // Presses at the stick's centre, drags by the offset and holds for frames, then lets go.
    static bool Drag(WindowSession& w, engine::Vector2 at, engine::Vector2 by, int frames) {
        if (!w.MoveTo(at) || !w.Press()) return false;
        w.Frames(2);
        if (!w.MoveTo({at.x + by.x, at.y + by.y})) return false;
        w.Frames(frames);
        const bool up = w.Release();
        w.Frames(2);
        return up;
    }
#if defined(__SANITIZE_ADDRESS__)
    std::unique_ptr<__lsan::ScopedDisabler> disabler_;
#endif
};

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
    for (int i = 0; i < 60 * 5 && w.Form(kEnd) == nullptr; ++i) w.Frame();
    ASSERT_NE(w.Form(kEnd), nullptr);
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
    for (int i = 0; i < 60 * 120 && w.Form(kEnd) == nullptr; ++i) w.Frame();
    ASSERT_NE(w.Form(kEnd), nullptr);
    w.Frames(90);
    w.Screenshot("window_boxing_end");
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
