// Factory functions: value kinds of To, delayed calls with loops, custom plugins.
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/TweenPlugin.h"
#include "tests/support/Headless.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Tween;
using engine::Vector2;
namespace Tweens = engine::Tweens;

// Checks tweens by running simulated frames and looking at what their callbacks wrote. Each test
// that expects progress creates a tween, then advances the clock through h, whose steps come to 60
// frames a second, so 0.5 s is 30 frames. The callbacks capture locals of the test by reference,
// so those locals have to outlive the last frame in which the tween runs.
class TweensTest : public ::testing::Test {
  protected:
    testsupport::Headless h;
};

TEST_F(TweensTest, ValueKindsReachTheirEndValues) {
    Vector2 v{1.0f, 1.0f};
    Color c = Color::white();
    Quaternion q = Quaternion::Identity();
    Tweens::To([&] { return v; }, [&](Vector2 x) { v = x; }, Vector2{-3.3f, 0.7f}, 0.4f);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{0.2f, 0.4f, 0.6f, 0.0f}, 0.4f);
    const Quaternion end = Quaternion::Euler(0.0f, 0.0f, 170.0f);
    Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, end, 0.4f).SetEase(Ease::Linear);
    // Half of the 0.4 s has passed, so the linear turn stands at 170 * 0.5 = 85 degrees.
    h.Seconds(0.2f);
    EXPECT_NEAR(q.EulerAngles().z, 85.0f, 1e-2f);
    EXPECT_GT(c.a, 0.0f);
    h.Seconds(0.5f);
    // Compared without tolerance: the last step has to deliver the given end value itself, not an
    // interpolation that rounds close to it.
    EXPECT_EQ(v.x, -3.3f);
    EXPECT_EQ(v.y, 0.7f);
    EXPECT_EQ(c.a, 0.0f);
    EXPECT_EQ(c.g, 0.4f);
    EXPECT_EQ(q.z, end.z);
    EXPECT_EQ(q.w, end.w);
}

TEST_F(TweensTest, MissingGetterOrSetterIsRefused) {
    EXPECT_FALSE(Tweens::To(
                     nullptr, [](float) {}, 1.0f, 1.0f)
                     .IsActive());
}

TEST_F(TweensTest, DelayedCallFiresOnceAtItsFrame) {
    const int created = engine::Time::FrameCount();
    int firedAt = -1;
    Tween t = Tweens::DelayedCall(0.5f, [&] { firedAt = engine::Time::FrameCount(); });
    h.Seconds(1.0f);
    // 0.5 s at 60 frames a second is 30 frames, counted from the frame of creation.
    EXPECT_EQ(firedAt, created + 30);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, DelayedCallZeroFiresNextFrame) {
    int fired = 0;
    Tweens::DelayedCall(0.0f, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    h.Frame();
    EXPECT_EQ(fired, 1);
}

TEST_F(TweensTest, DelayedCallLoopsCallBackEachRepetitionThenComplete) {
    std::vector<int> calls;
    int completes = 0;
    const int created = engine::Time::FrameCount();
    Tweens::DelayedCall(0.5f, [&] { calls.push_back(engine::Time::FrameCount() - created); })
        .SetLoops(3)
        .OnComplete([&] { ++completes; });
    h.Seconds(3.0f);
    // Three seconds are 180 frames, so the 90 frames after the third call also show that no fourth
    // one comes.
    EXPECT_EQ(calls, (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweensTest, EndlessDelayedCallRunsUntilKilled) {
    int calls = 0;
    int completes = 0;
    Tween t = Tweens::DelayedCall(0.25f, [&] { ++calls; }).SetLoops(-1).OnComplete([&] { ++completes; });
    h.Seconds(2.0f);
    EXPECT_EQ(calls, 8);
    t.Kill();
    h.Seconds(1.0f);
    // The extra second would have brought four more calls. Kill also leaves OnComplete unrun.
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweensTest, DelayedCallIgnoringTimeScale) {
    int calls = 0;
    engine::Time::SetTimeScale(0.0f);
    Tweens::DelayedCall(
        0.1f, [&] { ++calls; }, true);
    h.Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweensTest, DelayedCallCanKillItselfAndCreateAnother) {
    int second = 0;
    // Declared before the assignment so that the callback can capture it; by the time it fires,
    // self holds the handle.
    Tween self;
    self = Tweens::DelayedCall(0.1f, [&] {
               self.Kill();
               Tweens::DelayedCall(0.0f, [&] { ++second; });
           }).SetLoops(-1);
    h.Seconds(0.1f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(second, 0);  // created during the pass: next frame
    h.Frame();
    EXPECT_EQ(second, 1);
}

// A plugin that records what it is asked for.
class Probe final : public engine::TweenPlugin {
  public:
    explicit Probe(std::vector<float>& log) : log_(log) {}
    void Begin(bool relative) override { log_.push_back(relative ? -1.0f : -2.0f); }
    // Packs both arguments into one number: e = 1 in loop 1 is logged as 1 + 10 = 11.
    void Apply(float e, int loop) override { log_.push_back(e + static_cast<float>(loop) * 10.0f); }

  private:
    std::vector<float>& log_;
};

TEST_F(TweensTest, CustomPluginGetsBeginAndExactEndsPerLoop) {
    std::vector<float> log;
    Tweens::Create(std::make_unique<Probe>(log), 2.0f / 60.0f)
        .SetLoops(2, LoopType::Incremental)
        .SetRelative();
    // Each loop lasts two frames, so one Begin and four Apply calls make the five entries.
    h.Frames(5);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], -1.0f);
    EXPECT_EQ(log[2], 1.0f);   // end of loop 0, exact
    EXPECT_EQ(log[4], 11.0f);  // end of loop 1 reported with loop = 1
}

}  // namespace
