// Ice ball and ping-pong in the window: the mouse on a seat's pad steers its mallet or paddle, two fingers
// given as SDL touch events steer both seats at once, and each match plays on to its end form.
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameLauncher.h"
#include "game/racing/iceball/IceBallGameMgr_Russian.h"
#include "game/racing/pingpong/PingPongMgr_Russian.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

// Steers two-seat games by pointing at places in the world: each target is turned into a screen
// point, sent as mouse or touch input, and compared with the position the rules report. Once
// steering is proven, the tests write the puck or ball straight into the rules, so points are
// scored without a real rally. The game's own frames then count the score and bring up the end
// form.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);

class BallGamesWindow : public WindowGameTest {
protected:
    // Going through the main camera lets targets be written in the units the rules use for
    // positions. The camera must exist, so call this only after the session has started.
    static engine::Vector2 Pixel(engine::Vector2 world) {
        return engine::RectTransformUtility::WorldToScreenPoint(QV::GameEntryBase::MainCamera(), {world.x, world.y, 0.0f});
    }
};

TEST_F(BallGamesWindow, IceBallMalletsFollowTheMouseAndTwoFingersAndTheMatchPlaysToItsEnd) {
    testsupport::LogCapture log;
    WindowSession w(11, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    IceBallGameMgr_Russian& mgr = IceBallGameMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::ICEBALL, 2, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    w.Screenshot("window_iceball_start");
    // The mouse on blue's half.
    ASSERT_TRUE(w.MoveTo(Pixel({3.0f, 0.0f})));
    ASSERT_TRUE(w.Press());
    w.Frames(2);
    ASSERT_TRUE(w.MoveTo(Pixel({3.0f, 1.8f})));
    // Half a second lets the mallet catch up with the pointer, and the check below allows it to be
    // 0.15 off.
    w.Frames(30);
    EXPECT_NEAR(mgr.Rules().MalletOf(0).pos.y, 1.8f, 0.15f) << "the mallet follows the mouse";
    // The mouse lets go before the fingers come down, because the first finger plays on the same
    // half.
    ASSERT_TRUE(w.Release());
    w.Frames(2);
    // Two fingers, one on each half.
    w.Finger(300, true, Pixel({4.0f, -1.0f}));
    w.Finger(301, true, Pixel({-4.0f, 1.0f}));
    w.Frames(2);
    // The ids tie each motion to its own press. The fingers end on opposite sides, at x 2 and -2,
    // so swapped seats would show up as a wrong sign.
    w.FingerMotion(300, Pixel({2.0f, -2.0f}));
    w.FingerMotion(301, Pixel({-2.0f, 2.0f}));
    w.Frames(30);
    EXPECT_NEAR(mgr.Rules().MalletOf(0).pos.x, 2.0f, 0.15f);
    EXPECT_NEAR(mgr.Rules().MalletOf(1).pos.x, -2.0f, 0.15f) << "both seats at the same time";
    w.Screenshot("window_iceball_mid");
    w.Finger(300, false, Pixel({2.0f, -2.0f}));
    w.Finger(301, false, Pixel({-2.0f, 2.0f}));
    w.Frames(2);
    // Blue scores three.
    for (int goal = 1; goal <= 3 && w.Form(kEnd) == nullptr; ++goal) {
        IceBallRules::Puck& p = mgr.MutableRules().MutablePuck();
        // The puck starts left of the middle and runs left along y 0, while seat 1's mallet is put
        // at y 2.5, out of its way.
        p.pos = {-1.5f, 0.0f};
        p.velocity = {-15.0f, 0.0f};
        mgr.MutableRules().MutableMallet(1).pos = {-5.0f, 2.5f};
        // The loop's number is the total to wait for: on the second turn frames run until blue's
        // score is 2, or for 180 frames at most.
        for (int i = 0; i < 60 * 3 && mgr.BlueScore() < goal; ++i) w.Frame();
        w.Frames(80);
    }
    ASSERT_TRUE(ReachEnd(w, 60 * 3));
    w.Frames(90);
    w.Screenshot("window_iceball_end");
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(BallGamesWindow, PingPongPaddlesFollowTheMouseAndTwoFingersAndTheMatchPlaysToItsEnd) {
    testsupport::LogCapture log;
    WindowSession w(12, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1280, 720));
    PingPongMgr_Russian& mgr = PingPongMgr_Russian::Instance();
    GameLauncher::Attach(QVGameType::PINGPONG, 2, false);
    ASSERT_TRUE(PastCountdown(w, mgr));
    w.Screenshot("window_pingpong_start");
    ASSERT_TRUE(w.MoveTo(Pixel({6.5f, 0.0f})));
    ASSERT_TRUE(w.Press());
    w.Frames(2);
    ASSERT_TRUE(w.MoveTo(Pixel({6.0f, 2.0f})));
    w.Frames(30);
    EXPECT_NEAR(mgr.Rules().PaddleOf(0).pos.y, 2.0f, 0.1f) << "the paddle follows the mouse";
    ASSERT_TRUE(w.Release());
    w.Frames(2);
    w.Finger(400, true, Pixel({6.0f, -1.0f}));
    w.Finger(401, true, Pixel({-6.0f, 1.0f}));
    w.Frames(2);
    w.FingerMotion(400, Pixel({6.2f, -2.0f}));
    w.FingerMotion(401, Pixel({-6.2f, 2.0f}));
    w.Frames(30);
    // Here y is compared, since each finger moves by 1 in y but only by 0.2 in x.
    EXPECT_NEAR(mgr.Rules().PaddleOf(0).pos.y, -2.0f, 0.1f);
    EXPECT_NEAR(mgr.Rules().PaddleOf(1).pos.y, 2.0f, 0.1f) << "both seats at the same time";
    w.Screenshot("window_pingpong_mid");
    w.Finger(400, false, Pixel({6.2f, -2.0f}));
    w.Finger(401, false, Pixel({-6.2f, 2.0f}));
    w.Frames(2);
    // The server wins points until the match is decided: each ball goes off the far end unreturned.
    for (int point = 0; point < 8 && w.Form(kEnd) == nullptr; ++point) {
        PingPongRules& r = mgr.MutableRules();
        // The server is read anew for each point, so the ball set up below fits whoever serves
        // now.
        const int s = r.Server();
        PingPongRules::Ball& b = r.MutableBall();
        // These fields describe a ball that the server has hit, that has touched the table and is
        // now past the other end: x is -7.5 when seat 0 serves and 7.5 when seat 1 does.
        b.moving = true;
        b.hitter = s;
        b.touchTable = true;
        b.status = PingPongRules::Status::Down;
        b.sizeScale = 0.91f;
        b.pos = {s == 0 ? -7.5f : 7.5f, 0.0f};
        // Gives the game time to count the point before the next ball is set; the loop ends early
        // once the end form is open.
        w.Frames(50);
    }
    ASSERT_TRUE(ReachEnd(w, 60 * 3));
    w.Frames(90);
    w.Screenshot("window_pingpong_end");
    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
