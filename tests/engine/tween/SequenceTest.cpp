// Sequences: placement by append / join / insert / intervals, callbacks, loops, clocks and kills.
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Headless.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace Tweens = engine::Tweens;

// Builds sequences of linear tweens and callbacks, steps a headless engine and checks values and
// event order at chosen frames. The tweens write to floats held by the fixture, so a value shows
// directly how far its child has played. A frame is 1/60 s: 15 frames are a quarter of a second,
// and with linear easing the expected value is simply the fraction of the child's time. Sequences
// are assembled before the first frame, since a started one refuses further children.
class SequenceTest : public ::testing::Test {
  protected:
    // Linear 0 -> end over duration on one of the test's values.
    Tween Linear(float& target, float end, float duration) {
        // Getter and setter hold a reference to the float, so it has to outlive the tween; the
        // tests pass fixture members.
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Records "<label>@<frame>" when run.
    std::function<void()> Mark(const std::string& label) {
        // The label is copied, but the start frame is read when the callback runs. A test using
        // this sets it first, and the numbers then count from there.
        return [this, label] {
            events.push_back(label + "@" + std::to_string(engine::Time::FrameCount() - start));
        };
    }
    testsupport::Headless h;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> events;
    int start = 0;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceChildren) {
    start = engine::Time::FrameCount();
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 0.5f))              // 0.0 - 0.5
        .Join(Linear(b, 1.0f, 0.25f))            // 0.0 - 0.25
        .AppendInterval(0.25f)                   // gap 0.5 - 0.75
        .Append(Linear(c, 1.0f, 0.25f))          // 0.75 - 1.0
        .Insert(0.25f, Linear(b, 2.0f, 0.25f));  // b again 0.25 - 0.5, from where the first b ended
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    h.Frames(15);  // 0.25 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // The first tween of b ends exactly where the second begins, so at the shared boundary b must
    // have reached 1 and not yet moved on.
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    h.Frames(15);  // 0.5 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    h.Frames(15);  // 0.75 s: inside the gap
    EXPECT_EQ(c, 0.0f);
    h.Frames(8);
    EXPECT_GT(c, 0.0f);
    h.Frames(7);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireAtTheirTimesInOrder) {
    start = engine::Time::FrameCount();
    Sequence s = Sequence::Create();
    // Callbacks take no time, so the sequence is 0.5 s long. The prepended one goes ahead of the
    // first appended one although it is added later, and the inserted one at 0.25 s falls in frame
    // 15. Three events share frame 30, in the order child's completion, appended callback,
    // sequence's completion.
    s.AppendCallback(Mark("append0"))
        .Append(Linear(a, 1.0f, 0.5f).OnComplete(Mark("tweenDone")))
        .AppendCallback(Mark("afterTween"))
        .InsertCallback(0.25f, Mark("insert"))
        .PrependCallback(Mark("prepend"))
        .OnStart(Mark("start"))
        .OnComplete(Mark("complete"));
    h.Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start@1", "prepend@1", "append0@1", "insert@15",
                                                "tweenDone@30", "afterTween@30", "complete@30"}));
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    start = engine::Time::FrameCount();
    Sequence s = Sequence::Create();
    // Prepending moves what is already there, callbacks included: the child goes from 0 - 0.25 to
    // 0.5 - 0.75 and the callback to 0.75 s, which is frame 45.
    s.Append(Linear(a, 1.0f, 0.25f)).AppendCallback(Mark("cb")).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    h.Frames(30);
    EXPECT_EQ(a, 0.0f);
    h.Frames(15);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@45"}));
}

TEST_F(SequenceTest, ChildDelayBecomesAGap) {
    Sequence s = Sequence::Create();
    // The delay counts towards the length: a moves from 0.25 to 0.5 and b from 0.5 to 0.75.
    s.Append(Linear(a, 1.0f, 0.25f).SetDelay(0.25f)).Append(Linear(b, 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    h.Frames(15);
    EXPECT_EQ(a, 0.0f);
    h.Frames(15);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    h.Frames(15);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    int calls = 0;
    int childCompletes = 0;
    int steps = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 0.5f).OnComplete([&] { ++childCompletes; }))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, LoopType::Restart);
    s.OnStepComplete([&] { ++steps; });
    h.Frames(45);  // second loop, halfway
    // A loop takes 30 frames, so frame 45 is halfway through the second. The child has gone back
    // to 0 and climbed again, and the callback at the end of the first loop has run once.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 1);
    h.Seconds(2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(childCompletes, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayChildrenBackwards) {
    Sequence s = Sequence::Create();
    // The second loop runs the timeline from its end: b goes back during frames 60 to 90, then a
    // during 90 to 120. Both finish at their start values.
    s.Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    h.Frames(60);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    h.Frames(15);  // backwards through b
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(a, 1.0f);
    h.Frames(30);  // into a
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    h.Frames(15);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildrenFollowTheSequenceClock) {
    Sequence s = Sequence::Create();
    // The child asks for unscaled time, but children follow their sequence.
    s.Append(Linear(a, 1.0f, 0.5f).SetUpdate(true));
    Sequence real = Sequence::Create();
    // Set on the sequence itself, unscaled time does take effect, so b finishes while the scale is
    // zero.
    real.Append(Linear(b, 1.0f, 0.5f)).SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    h.Seconds(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsChildrenAndNothingMoreRuns) {
    int calls = 0;
    Tween child = Linear(a, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(child).AppendCallback([&] { ++calls; });
    h.Frames(10);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    // Killing leaves the value where it was, here about 1/6 after ten frames, and does not jump to
    // the end or back.
    const float at = a;
    h.Seconds(2.0f);
    EXPECT_EQ(a, at);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, KillCompleteRunsRemainingCallbacks) {
    int calls = 0;
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 3.0f, 1.0f)).AppendCallback([&] { ++calls; }).Append(Linear(b, 4.0f, 1.0f));
    s.OnComplete([&] { done = true; });
    h.Frames(10);
    // Passing true plays the rest at once: a jumps to its end, the callback between the tweens
    // runs, b goes from not started to its end, and then completion is reported.
    s.Kill(true);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, CallbackKillingTheSequenceStopsIt) {
    Sequence s = Sequence::Create();
    // The tween has zero duration and is due at the same instant as the callback. If the sequence
    // went on after being killed from inside, a would become 1.
    s.AppendCallback([&] { s.Kill(); }).Append(Linear(a, 1.0f, 0.0f));
    h.Frames(3);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequences) {
    Sequence inner = Sequence::Create();
    inner.Append(Linear(a, 1.0f, 0.25f)).Append(Linear(b, 1.0f, 0.25f));
    Sequence outer = Sequence::Create();
    // The inner sequence counts as one child of 0.5 s, so c runs from 0.5 to 1.0.
    outer.Append(inner).Append(Linear(c, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    h.Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    h.Frames(30);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, BuildingRulesAreEnforced) {
    Sequence s = Sequence::Create();
    s.AppendInterval(1.0f);
    Tween started = Linear(a, 1.0f, 1.0f);
    // One frame is enough to count as started, both for the sequence and for the tween playing on
    // its own. The refusals below depend on it.
    h.Frame();  // both started now
    s.Append(Linear(b, 1.0f, 1.0f)).AppendInterval(1.0f).AppendCallback([] {
    });  // the sequence started: refused
    EXPECT_TRUE(s.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    Sequence fresh = Sequence::Create();
    fresh.Append(started);  // already playing on its own: refused
    fresh.Append(fresh);    // itself: refused
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    Tween endless = Linear(c, 1.0f, 0.5f).SetLoops(-1);
    // An endless child would give the sequence no finite length, so it counts as a single loop of
    // 0.5 s.
    fresh.Append(endless);  // plays one loop
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.5f);
    Sequence other = Sequence::Create();
    other.Append(endless);  // already in a sequence: refused
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

// With nothing to play, completion still waits for a frame, which leaves time to attach the
// callback after creation.
TEST_F(SequenceTest, EmptySequenceCompletesNextFrame) {
    bool done = false;
    Sequence s = Sequence::Create();
    s.OnComplete([&] { done = true; });
    h.Frame();
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, StartCallbacksReplayEachRestartLoopAndLinkKillsTheWholeSequence) {
    int atZero = 0;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    Tween child = Linear(a, 1.0f, 0.25f);
    Sequence s = Sequence::Create();
    s.PrependCallback([&] { ++atZero; }).Append(child).SetLoops(-1).SetLink(owner);
    h.Seconds(1.0f);
    // One second covers the loops starting at 0, 0.25, 0.5 and 0.75. The callback of the loop due
    // at 1.0 has not run yet.
    EXPECT_EQ(atZero, 4);
    // The link was set on the sequence alone; the child ends because its sequence does.
    owner->SetActive(false);
    h.Frame();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive());
    h.Seconds(1.0f);
    EXPECT_EQ(atZero, 4);
}

TEST_F(SequenceTest, RestartRewindsChildren) {
    Sequence s = Sequence::Create();
    // Without auto-kill off, the sequence would be gone on completion and there would be nothing
    // to restart.
    s.Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f)).SetAutoKill(false);
    h.Seconds(1.0f);
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    // Restart writes the start values back at once, before another frame runs, to both children.
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    h.Seconds(0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

}  // namespace
