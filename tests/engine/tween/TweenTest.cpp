// Tween handle: frame timing, exact ends, loops, delays, callbacks, pause, restart, goto and complete.
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Headless.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
namespace Tweens = engine::Tweens;

// Animates one float, value, in a headless application and checks the handle against it frame by
// frame. Tests create a tween with FloatTween, chain settings and callbacks, advance h, then
// compare value, the handle's state and the recorded events. With 60 frames to a second, the frame
// counts in the tests follow directly from the durations. A completed tween kills itself unless
// told otherwise, so an inactive handle is the normal sign of an end.
class TweenTest : public ::testing::Test {
  protected:
    // The getter supplies the start value when the tween begins, not when it is created, so a test
    // may still change value during a delay. Both lambdas hold this, so the tween must not run
    // after the fixture is gone.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    testsupport::Headless h;
    float value = 0.0f;
    std::vector<std::string> events;
};

TEST_F(TweenTest, CreatedInFrameNAdvancesFromNextFrameAndCompletesAtFrameSixty) {
    h.Frames(3);
    int completedAt = -1;
    Tween t = FloatTween(1.0f, 1.0f).OnComplete([&] { completedAt = engine::Time::FrameCount(); });
    const int created = engine::Time::FrameCount();
    EXPECT_EQ(value, 0.0f);
    h.Frame();
    EXPECT_GT(value, 0.0f);
    // Together with the frame above this makes 59, one short of the end.
    h.Frames(58);
    EXPECT_EQ(completedAt, -1);
    EXPECT_LT(value, 1.0f);
    h.Frame();
    EXPECT_EQ(completedAt, created + 60);
    EXPECT_FALSE(t.IsActive());  // auto-killed
}

TEST_F(TweenTest, CompletionWritesTheExactEndValue) {
    // Values whose float lerp at t = 1 does not land exactly on the end.
    value = 0.1f;
    FloatTween(0.3f, 0.35f);
    h.Seconds(1.0f);
    EXPECT_EQ(value, 0.3f);

    engine::Vector3 v{0.1f, -7.3f, 1e-3f};
    const engine::Vector3 end{0.7f, 0.3f, 123.456f};
    // InOutBack overshoots the range on its way, and the end must be exact all the same.
    Tweens::To([&] { return v; }, [&](engine::Vector3 x) { v = x; }, end, 0.5f).SetEase(Ease::InOutBack);
    h.Seconds(1.0f);
    EXPECT_EQ(v.x, end.x);
    EXPECT_EQ(v.y, end.y);
    EXPECT_EQ(v.z, end.z);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTween(1.0f, 1.0f);
    h.Seconds(0.5f);
    EXPECT_NEAR(value, engine::Eases::Evaluate(Ease::OutQuad, 0.5f), 1e-4f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75. The literal pins the curve itself, where
    // the line above only compares with the library's own function.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, CurveEase) {
    FloatTween(10.0f, 1.0f).SetEase(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    h.Seconds(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    h.Seconds(1.0f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, CallbackOrder) {
    // Lasts exactly two frames, so two updates are expected, and the completing frame still
    // reports its update before the step. The third frame shows that nothing follows the kill.
    Tween t = FloatTween(1.0f, 2.0f / 60.0f);
    t.OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update"); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    h.Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, DelayPostponesStartAndStartValueIsReadAfterDelay) {
    Tween t = FloatTween(1.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    bool started = false;
    t.OnStart([&] { started = true; });
    // One frame short of the 30 that the delay takes.
    h.Frames(29);
    EXPECT_FALSE(started);
    value = 0.5f;  // changed during the delay: the tween starts from here
    // The delay ends in this frame with no time left over, so the tween starts but value doesn't
    // move yet.
    h.Frame();
    EXPECT_TRUE(started);
    EXPECT_EQ(value, 0.5f);
    h.Frames(15);
    // Half of the way from 0.5 to 1. Had the start been read at creation, this would be 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    h.Frames(15);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillRunsNoCompletionAndKillCompleteJumpsToEnd) {
    int completes = 0;
    int kills = 0;
    Tween a = FloatTween(5.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    h.Frames(10);
    const float mid = value;
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    h.Frames(5);
    // A plain kill leaves the value where it stood.
    EXPECT_EQ(value, mid);
    a.Kill();  // dead handle: no-op
    EXPECT_EQ(kills, 1);

    Tween b = FloatTween(7.0f, 1.0f).OnComplete([&] { ++completes; });
    h.Frames(10);
    b.Kill(true);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, PausePlayAndIsPlaying) {
    Tween t = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(t.IsPlaying());
    h.Frames(30);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    const float paused = value;
    h.Frames(30);
    EXPECT_EQ(value, paused);
    t.Play();
    h.Frames(30);
    // 30 frames before the pause and 30 after it make the full second; the paused frames don't
    // count.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, AutoKillOffKeepsCompletedTweenUntilKilled) {
    Tween t = FloatTween(1.0f, 0.5f).SetAutoKill(false);
    h.Seconds(1.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(value, 1.0f);
    // Writes the start value at once, without waiting for a frame, and goes back to the original
    // start of 0 and not to the 1 where it stands.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    h.Seconds(1.0f);
    EXPECT_EQ(value, 1.0f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, GotoJumpsWithoutCallbacksAndCompleteRunsThem) {
    int updates = 0;
    int completes = 0;
    Tween t = FloatTween(2.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completes;
    });
    // Works before the first frame has run: a quarter of the way from 0 to 2 writes 0.5
    // immediately.
    t.Goto(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());  // Goto without andPlay pauses
    EXPECT_EQ(updates, 0);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
    // Completing works on a paused tween as well, and the tween is killed afterwards.
    t.Complete();
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

struct LoopCase {
    LoopType type;
    int loops;
    float at;        // seconds after creation
    float expected;  // linear tween 0 -> 1 over 1 s
};

// GoogleTest finds this function through the namespace of LoopCase and uses it to describe a
// failing case; without it the raw bytes would be printed.
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
}

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueAtTime) {
    const LoopCase c = GetParam();
    FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    h.Seconds(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
}

// Cases at 10 s lie past the end and check the final value. Yoyo at 1.25 s is a quarter into the
// way back: 1 - 0.25 = 0.75. Incremental at 1.5 s adds half a loop to one finished loop: 1.5. A
// count of -1 loops without end: at 7.5 s the eighth loop is half done, which reads 0.5 in either
// direction.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{LoopType::Restart, 3, 1.25f, 0.25f},
                      LoopCase{LoopType::Restart, 3, 2.5f, 0.5f}, LoopCase{LoopType::Restart, 3, 10.0f, 1.0f},
                      LoopCase{LoopType::Yoyo, 2, 1.25f, 0.75f},
                      LoopCase{LoopType::Yoyo, 2, 10.0f, 0.0f},  // even yoyo ends at start
                      LoopCase{LoopType::Yoyo, 3, 10.0f, 1.0f},
                      LoopCase{LoopType::Incremental, 3, 1.5f, 1.5f},
                      LoopCase{LoopType::Incremental, 3, 10.0f, 3.0f},
                      LoopCase{LoopType::Restart, -1, 7.5f, 0.5f}, LoopCase{LoopType::Yoyo, -1, 7.5f, 0.5f}));

TEST_F(TweenTest, StepCompleteEveryLoopAndCompleteAfterLast) {
    int steps = 0;
    int completes = 0;
    Tween t = FloatTween(1.0f, 0.5f).SetLoops(4, LoopType::Yoyo);
    t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    h.Seconds(1.0f);
    // Two of the four 0.5 s legs are over. Each leg counts as a step, while OnComplete waits for
    // the last one.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(t.CompletedLoops(), 2);
    EXPECT_EQ(completes, 0);
    h.Seconds(1.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, EndlessLoopCompleteFinishesCurrentLoop) {
    int completes = 0;
    Tween t = FloatTween(1.0f, 1.0f).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completes; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    h.Seconds(2.5f);
    // An endless tween has no last loop to jump to, so the current one is brought to its end:
    // value becomes 1 and OnComplete runs once.
    t.Complete();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 10.0f;
    FloatTween(-3.0f, 0.5f).SetRelative();
    h.Seconds(1.0f);
    // 10 + -3 = 7; an absolute end would give -3.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, HandlesOfDeadTweensAreHarmless) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
    // Setters on an empty handle do nothing but still return a handle, so a chain needs no check
    // in between.
    empty.SetLoops(3).SetEase(Ease::Linear).Pause().Play();
    EXPECT_EQ(empty.Elapsed(), 0.0f);

    Tween t = FloatTween(1.0f, 0.1f);
    h.Seconds(0.5f);
    EXPECT_FALSE(t.IsActive());
    // The freed slot is reused; the old handle must not reach the new tween.
    float other = 0.0f;
    Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // Shows that the slot was really reused; otherwise the kill below would prove nothing.
    EXPECT_EQ(fresh.Id().index, t.Id().index);
    t.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, HandleFromAnEarlierApplicationIsDead) {
    Tween old;
    {
        testsupport::Headless other;
        old = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        EXPECT_TRUE(old.IsActive());
    }
    // A new tween in the fixture's application, created after the other one ended. The old handle
    // must not take it for its own, whatever slot it got.
    Tween now = FloatTween(1.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(now.IsActive());
}

TEST_F(TweenTest, InvalidDurationIsLoggedAndTreatedAsZero) {
    FloatTween(4.0f, -1.0f);
    h.Frame();
    // Zero duration means that the first frame already writes the end value.
    EXPECT_EQ(value, 4.0f);
}

}  // namespace
