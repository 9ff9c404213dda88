// Timers: frame counting of first advance and firing, loops without drift, clocks, pause, owners, scopes,
// handles.
#include "engine/timer/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/TimerManager.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Timer;
using engine::Timers;
using engine::TimerScope;

// Checks when timers fire by stepping a headless engine frame by frame and comparing the frame
// numbers at which callbacks ran. A test registers timers, usually with the shared recorder as
// completion callback, then steps the engine and reads both the recorded frames and the timer
// handles. A plain step lasts 1/60 s, so a duration in seconds times 60 gives the expected frame.
// A timer first advances in the frame after its registration, which is why expected values count
// from the frame of registration. Small behaviours hook into the frame to register timers from
// inside it or to log the order of its phases.
class TimerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the engine starts over too. Expectations
    // with absolute frame numbers, such as 6 or 36, rely on the frame count starting at zero.
    testsupport::Headless h;
    std::vector<int> fired;  // frame numbers of each completion
    // The callback captures the fixture, so all recorders in a test append to one list. Two timers
    // completing in the same frame leave that frame number twice.
    std::function<void()> Record() {
        return [this] { fired.push_back(Time::FrameCount()); };
    }
};

// Runs a callback from a behaviour's Update in a chosen frame.
class UpdateHook : public engine::Behaviour {
    ENGINE_COMPONENT(UpdateHook)
public:
    // May stay empty, in which case Update does nothing.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

TEST_F(TimerTest, FiresInFirstFrameWhoseAccumulatedDeltaReachesDuration) {
    // A duration that is not a multiple of the frame rounds up: 0.02 s is 1.2 frames and fires in
    // the 2nd, 0.0334 s is just over 2 and fires in the 3rd. Exact multiples must not slip a frame
    // through float rounding, so 0.1 s fires in the 6th and 7 s in the 420th. Zero and negative
    // durations still wait for the next frame instead of firing inside Register.
    struct Case {
        float duration;
        int frames;  // frames after the frame of registration
    };
    const Case cases[] = {{1.0f / 60.0f, 1}, {0.05f, 3}, {0.1f, 6},  {0.5f, 30}, {1.0f, 60},  {7.0f, 420},
                          {0.0f, 1},         {-1.0f, 1}, {0.01f, 1}, {0.02f, 2}, {0.0334f, 3}};
    for (const Case& c : cases) {
        fired.clear();
        // The cases share one running engine, so each is measured from its own starting frame.
        const int created = Time::FrameCount();
        Timers::Register(c.duration, Record());
        // The two extra frames would expose a one-shot timer that fires a second time.
        h.Frames(c.frames + 2);
        ASSERT_EQ(fired.size(), 1u) << c.duration;
        EXPECT_EQ(fired[0], created + c.frames) << c.duration;
    }
}

// Logs its frame and late hooks around the timers phase.
class PhaseLog : public engine::Behaviour {
    ENGINE_COMPONENT(PhaseLog)
public:
    // Must be set before the first frame runs, since both hooks dereference it without a check.
    std::vector<std::string>* lines = nullptr;
    void Update() override { lines->push_back("Update"); }
    void LateUpdate() override { lines->push_back("Late"); }
};

TEST_F(TimerTest, CallbacksRunBetweenTheFrameHooksAndTheLateHooks) {
    std::vector<std::string> lines;
    GameObject::Create("log")->AddComponent<PhaseLog>()->lines = &lines;
    // One frame is enough for this timer to advance and complete, so a single step shows both of
    // its callbacks between Update and LateUpdate.
    Timers::Register(
        1.0f / 60.0f, [&] { lines.push_back("complete"); }, [&](float) { lines.push_back("update"); });
    h.Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Update", "update", "complete", "Late"}));
}

TEST_F(TimerTest, RegisteredDuringAFrameAdvancesFromTheNext) {
    GameObject* go = GameObject::Create("hook");
    auto* hook = go->AddComponent<UpdateHook>();
    int createdIn = -1;
    hook->onUpdate = [&] {
        // Update runs in each of the ten frames; this guard makes the registration happen once.
        if (Time::FrameCount() != 3) return;
        createdIn = Time::FrameCount();
        Timers::Register(0.05f, Record());
        // A timer registered from a timer callback waits for the next frame too.
        Timers::Register(1.0f / 60.0f, [this] { Timers::Register(1.0f / 60.0f, Record()); });
    };
    h.Frames(10);
    ASSERT_EQ(createdIn, 3);
    // The 0.05 s timer made in frame 3 advances in 4, 5 and 6 and fires in 6. The short one fires
    // in frame 4 and registers another, which fires in 5. Had a new timer advanced in its own
    // frame, each of these steps would come a frame earlier.
    EXPECT_EQ(fired, (std::vector<int>{5, 6}));
}

TEST_F(TimerTest, UpdateReportsElapsedEveryAdvancingFrameBeforeCompletion) {
    std::vector<std::string> events;
    // The update callback turns seconds into tenths of a frame, rounded to an integer, so the
    // events compare as exact strings: 1/60 s times 600 gives 10.
    Timer t = Timers::Register(
        0.05f, [&] { events.push_back("done"); },
        [&](float elapsed) { events.push_back(std::to_string(static_cast<int>(elapsed * 600.0f + 0.5f))); });
    EXPECT_FLOAT_EQ(t.Duration(), 0.05f);
    EXPECT_FLOAT_EQ(t.GetTimeRemaining(), 0.05f);
    h.Frame();
    EXPECT_NEAR(t.GetTimeElapsed(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(t.GetTimeRemaining(), 0.05f - 1.0f / 60.0f, 1e-6f);
    // The timer ends in the third frame overall; the remaining two show that neither callback runs
    // after completion.
    h.Frames(4);
    // Tenths of a frame: 10, 20, then clamped to the duration at the firing frame.
    EXPECT_EQ(events, (std::vector<std::string>{"10", "20", "30", "done"}));
    EXPECT_TRUE(t.IsDone());
    EXPECT_TRUE(t.HasFired());
    EXPECT_FALSE(t.IsCancelled());
    EXPECT_FLOAT_EQ(t.GetTimeElapsed(), 0.05f);
    EXPECT_FLOAT_EQ(t.GetTimeRemaining(), 0.0f);
}

TEST_F(TimerTest, LoopedTimerFollowsItsDeadlineGridWithoutDrift) {
    // 1.5 frames per period: resetting the clock at each firing would fire every second frame (300 times).
    int count = 0;
    // The deadlines lie at 1.5, 3, 4.5 and 6 frames, so firings fall in frames 2, 3, 5 and 6: two
    // for every three frames, or 400 in 600.
    Timer t = Timers::Register(
        0.025f, [&] { ++count; }, {}, true);
    h.Frames(600);
    EXPECT_EQ(count, 400);
    EXPECT_FALSE(t.IsDone());
    // For a loop, HasFired turns true while IsDone stays false, so the two cannot stand in for
    // each other.
    EXPECT_TRUE(t.HasFired());

    // A whole-frame period fires on exact frames for a long run.
    fired.clear();
    const int start = Time::FrameCount();
    Timers::Register(0.1f, Record(), {}, true);
    // 3600 frames at 6 frames per period make 600 firings. Checking the last frame number as well
    // as the count exposes an error that builds up slowly.
    h.Frames(3600);
    ASSERT_EQ(fired.size(), 600u);
    EXPECT_EQ(fired.front(), start + 6);
    EXPECT_EQ(fired.back(), start + 3600);
}

TEST_F(TimerTest, LongFrameFiresOncePerPeriodItSpans) {
    std::vector<float> elapsedSeen;
    int count = 0;
    Timer t = Timers::Register(
        0.1f, [&] { ++count; }, [&](float e) { elapsedSeen.push_back(e); }, true);
    h.Frame();
    // Steps one frame of 0.35 s. With the 1/60 s before it the clock stands at about 0.367, past
    // the deadlines at 0.1, 0.2 and 0.3, so completion runs three times in this frame.
    h.App().Tick(0.35f);
    EXPECT_EQ(count, 3);
    // Update ran once that frame, clamped to the period; the grid continues at 0.4.
    ASSERT_EQ(elapsedSeen.size(), 2u);
    EXPECT_FLOAT_EQ(elapsedSeen[1], 0.1f);
    // The time past the last deadline is kept, about 0.067 s, and that is why two more normal
    // frames reach the fourth firing.
    EXPECT_NEAR(t.GetTimeElapsed(), 0.35f + 1.0f / 60.0f - 0.3f, 1e-5f);
    h.Frames(2);  // total 0.4
    EXPECT_EQ(count, 4);
}

TEST_F(TimerTest, ZeroPeriodLoopFiresOncePerFrame) {
    int count = 0;
    // A zero period would fit into a frame without limit, so the rule of one firing per period
    // spanned cannot apply here; the loop is held to one per frame.
    Timers::Register(
        0.0f, [&] { ++count; }, {}, true);
    h.Frames(5);
    EXPECT_EQ(count, 5);
}

TEST_F(TimerTest, ScaledTimersStopAtTimeScaleZeroAndRealTimeOnesKeepRunning) {
    int scaledUpdates = 0;
    Timer scaled = Timers::Register(0.1f, Record(), [&](float) { ++scaledUpdates; });
    // The last argument selects real time, so this timer ignores the time scale.
    Timer real = Timers::Register(0.1f, Record(), {}, false, true);
    h.Frame();
    Time::SetTimeScale(0.0f);
    h.Frames(30);
    EXPECT_EQ(fired, (std::vector<int>{6}));  // only the real-time one
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    // The update callback is not called with a zero step either: the single call comes from the
    // frame before the scale changed.
    EXPECT_EQ(scaledUpdates, 1);
    EXPECT_NEAR(scaled.GetTimeElapsed(), 1.0f / 60.0f, 1e-6f);
    Time::SetTimeScale(1.0f);
    h.Frames(5);
    // The scaled timer had one frame of progress, stood still through frames 2 to 31 and needed
    // five more, which puts its firing in frame 36.
    EXPECT_EQ(fired, (std::vector<int>{6, 36}));

    // Double speed halves the frames of a scaled timer.
    fired.clear();
    Time::SetTimeScale(2.0f);
    const int start = Time::FrameCount();
    Timers::Register(0.1f, Record());
    h.Frames(4);
    // At double speed a frame adds 1/30 s, so 0.1 s takes three frames.
    EXPECT_EQ(fired, (std::vector<int>{start + 3}));
}

TEST_F(TimerTest, PauseFreezesElapsedAndResumeContinues) {
    Timer t = Timers::Register(0.1f, Record());
    h.Frames(2);
    t.Pause();
    EXPECT_TRUE(t.IsPaused());
    h.Frames(20);
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(t.GetTimeElapsed(), 2.0f / 60.0f, 1e-6f);
    t.Resume();
    EXPECT_FALSE(t.IsPaused());
    h.Frames(4);
    // Two frames ran before the pause, frames 3 to 22 were paused, and the four still needed end
    // in frame 26.
    EXPECT_EQ(fired, (std::vector<int>{26}));

    // PauseAll reaches one scope only.
    fired.clear();
    Timer game = Timers::Register(0.05f, Record());
    Timer system = Timers::Register(0.05f, Record(), {}, false, false, nullptr, TimerScope::System);
    // Without an argument this acts on the scope that Register uses by default, so the system
    // timer goes on and completes within the next three frames.
    Timers::PauseAll();
    EXPECT_TRUE(game.IsPaused());
    EXPECT_FALSE(system.IsPaused());
    h.Frames(3);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(system.IsDone());
    Timers::ResumeAll();
    h.Frames(3);
    EXPECT_TRUE(game.IsDone());
}

TEST_F(TimerTest, CancelStopsFiringIncludingFromInsideItsOwnCallback) {
    Timer t = Timers::Register(0.05f, Record());
    EXPECT_EQ(Timers::Count(), 1u);
    h.Frame();
    t.Cancel();
    EXPECT_TRUE(t.IsCancelled());
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.HasFired());
    // The count drops at the Cancel call itself, without waiting for a frame.
    EXPECT_EQ(Timers::Count(), 0u);
    h.Frames(10);
    EXPECT_TRUE(fired.empty());

    int count = 0;
    // Declared before the registration because the callback captures it by reference and needs the
    // assigned handle by the time it runs.
    Timer loop;
    loop = Timers::Register(
        1.0f / 60.0f,
        [&] {
            if (++count == 3) loop.Cancel();
        },
        {}, true);
    h.Frames(10);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(loop.IsCancelled());
}

TEST_F(TimerTest, OneShotReadsDoneInsideItsCallbackAndMayRegisterAgain) {
    Timer t;
    bool doneInside = false;
    int chain = 0;
    // The function captures itself by reference so that it can register itself again; it has to
    // outlive the timers that use it.
    std::function<void()> again = [&] {
        // Reads the handle before the next line replaces it with the new timer's. The flag is
        // overwritten at each firing, so the final check sees the third one.
        doneInside = t.IsDone() && t.HasFired();
        if (++chain < 3) t = Timers::Register(1.0f / 60.0f, again);
    };
    t = Timers::Register(1.0f / 60.0f, again);
    h.Frames(5);
    EXPECT_TRUE(doneInside);
    EXPECT_EQ(chain, 3);
}

TEST_F(TimerTest, OwnerDeactivationOrDestructionCancels) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    auto* behaviour = c->AddComponent<UpdateHook>();
    Timer ta = Timers::Register(0.5f, Record(), {}, false, false, a);
    Timer tb = Timers::Register(0.5f, Record(), {}, false, false, b);
    // Here the owner is a component, not an object: destroying the behaviour ends the timer
    // although its game object is left alone.
    Timer tc = Timers::Register(0.5f, Record(), {}, true, false, behaviour);
    Timer free = Timers::Register(0.5f, Record());
    h.Frame();
    // Hidden and shown again before the next frame: still cancelled (a pooled owner's old timers must not
    // fire).
    a->SetActive(false);
    a->SetActive(true);
    GameObject::Destroy(b);
    GameObject::Destroy(behaviour);
    // True after mere deactivation too, and before another frame has run. Reactivating the owner
    // does not undo it.
    EXPECT_TRUE(ta.IsOwnerDestroyed());
    EXPECT_TRUE(ta.IsCancelled());
    h.Frames(40);
    EXPECT_EQ(fired, (std::vector<int>{30}));  // the unowned one only
    EXPECT_TRUE(tb.IsCancelled());
    EXPECT_TRUE(tb.IsOwnerDestroyed());
    EXPECT_TRUE(tc.IsCancelled());
    EXPECT_TRUE(tc.IsOwnerDestroyed());
    EXPECT_FALSE(free.IsOwnerDestroyed());
    EXPECT_EQ(Timers::Count(), 0u);

    // Deactivating a parent reaches timers owned by its children.
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Timer tChild = Timers::Register(0.5f, Record(), {}, false, false, child);
    // The child itself is never switched off; its timer ends because the child is no longer active
    // in the hierarchy.
    parent->SetActive(false);
    h.Frame();
    EXPECT_TRUE(tChild.IsCancelled());
}

TEST_F(TimerTest, OwnerInactiveAtRegistrationRunsUntilItNextLeavesTheHierarchy) {
    GameObject* pooled = GameObject::Create("pooled");
    pooled->SetActive(false);
    // An owner that is already inactive does not cancel the timer at registration. What counts is
    // the change from active to inactive, which comes below.
    Timer t = Timers::Register(0.05f, Record(), {}, true, false, pooled);
    pooled->SetActive(true);
    h.Frames(3);
    EXPECT_EQ(fired.size(), 1u);
    pooled->SetActive(false);
    h.Frames(3);
    // The loop would have fired again in these three frames, so an unchanged count shows that
    // deactivation ended it.
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(t.IsOwnerDestroyed());
}

TEST_F(TimerTest, CancelAllTakesAScopeAndSparesSystemTimers) {
    int ticks = 0;
    Timer tick = Timers::Register(
        1.0f / 60.0f, [&] { ++ticks; }, {}, true, false, nullptr, TimerScope::System);
    Timer a = Timers::Register(1.0f, Record());
    // Looping and on real time, to show that neither setting exempts a timer from CancelAll.
    Timer b = Timers::Register(1.0f, Record(), {}, true, true);
    Timers::CancelAll();
    EXPECT_TRUE(a.IsCancelled());
    EXPECT_TRUE(b.IsCancelled());
    EXPECT_FALSE(tick.IsDone());
    EXPECT_EQ(Timers::Count(), 1u);
    h.Frames(5);
    EXPECT_EQ(ticks, 5);
    Timers::CancelAll(TimerScope::System);
    h.Frames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(tick.IsCancelled());
}

TEST_F(TimerTest, HandlesStayExactAfterEndingAndReadDoneOnceStale) {
    Timer cancelled = Timers::Register(1.0f, Record());
    cancelled.Cancel();
    Timer firedOnce = Timers::Register(0.0f, Record());
    h.Frame();
    // Several later timers come and go; the ended handles keep their answers.
    for (int i = 0; i < 10; ++i) Timers::Register(0.0f, [] {});
    // Both handles must still tell how their timers ended, cancelled or fired, after a few newer
    // timers have ended.
    h.Frames(2);
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_TRUE(firedOnce.HasFired());
    EXPECT_FALSE(firedOnce.IsCancelled());

    // Enough churn to recycle every old slot: the handles read done and nothing else.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 100; ++i) Timers::Register(0.0f, [] {});
        h.Frame();
    }
    Timer live = Timers::Register(5.0f, [] {});
    EXPECT_TRUE(cancelled.IsDone());
    // Once the slot is reused the details are lost and IsCancelled and HasFired both read false.
    // Code that keeps handles for long can depend on IsDone but not on how the timer ended.
    EXPECT_FALSE(cancelled.IsCancelled());
    EXPECT_TRUE(firedOnce.IsDone());
    EXPECT_FALSE(firedOnce.HasFired());
    EXPECT_FLOAT_EQ(firedOnce.GetTimeRemaining(), 0.0f);
    cancelled.Cancel();  // a stale handle never reaches the slot's new timer
    EXPECT_FALSE(live.IsDone());

    // A handle that was never assigned reads as done, and cancelling or pausing it has no effect.
    Timer empty;
    EXPECT_TRUE(empty.IsDone());
    EXPECT_FALSE(empty.IsCancelled());
    EXPECT_FALSE(empty.HasFired());
    empty.Cancel();
    empty.Pause();
}

// Uses no fixture, because the first engine has to end before the second one starts.
TEST(TimerAcrossApplications, HandleOfAnEndedApplicationReadsDone) {
    Timer old;
    {
        testsupport::Headless first;
        old = Timers::Register(10.0f, [] {});
        EXPECT_FALSE(old.IsDone());
    }
    testsupport::Headless second;
    // Like the old timer, this is the first one registered in its engine, so a handle identified
    // by its slot alone could mistake one for the other.
    Timer fresh = Timers::Register(10.0f, [] {});
    EXPECT_TRUE(old.IsDone());
    old.Cancel();
    EXPECT_FALSE(fresh.IsDone());
}

TEST_F(TimerTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    std::vector<engine::LogType> types;
    engine::Log::SetEchoLevel(engine::LogType::Assert);
    engine::Log::SetHook([&](std::string_view, std::string_view, engine::LogType t) { types.push_back(t); });
    // Registered ahead of the recorder, so the exception is thrown while another timer is still
    // due in the same frame.
    Timers::Register(0.0f, [] { throw std::runtime_error("boom"); });
    Timers::Register(0.0f, Record());
    h.Frame();
    // The hook refers to a local vector and must be removed before the test returns.
    engine::Log::SetHook(nullptr);
    engine::Log::SetEchoLevel(engine::LogType::Log);
    EXPECT_EQ(types, (std::vector<engine::LogType>{engine::LogType::Exception}));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, CapturesAreReleasedOnceTheTimerEnds) {
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    Timer t = Timers::Register(1.0f, [token] {});
    Timers::Register(0.0f, [token] {});
    token.reset();
    t.Cancel();
    // The cancelled timer may have dropped its copy, but the second timer has not fired yet and
    // still holds one.
    EXPECT_FALSE(watch.expired());
    h.Frame();
    // The handle of the cancelled timer is still in scope here, so a handle does not keep the
    // captures alive.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
