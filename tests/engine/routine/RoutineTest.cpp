// Routines and their waits: synchronous start, each wait at its phase, seconds and conditions, shared waits,
// nesting.
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/routine/RoutineTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::WaitForCondition;
using engine::WaitForSeconds;
using routinetest::FrameGuard;
using routinetest::Host;
using routinetest::Journal;

using Lines = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = GameObject::Create("host")->AddComponent<Host>();
        host->journal = &journal;
    }
    // Declared before the fixture's application: frames destroyed at its teardown still count here.
    int destroyed = 0;
    // The host and the routine frames hold raw pointers to this journal. Members are destroyed in
    // reverse order, so the application goes first, while the journal is still there to be written
    // to.
    Journal journal;
    testsupport::Headless h;
    Host* host = nullptr;
};

Routine TwoSteps(Journal* j) {
    j->Add("first");
    co_await engine::NextFrame();
    j->Add("second");
}

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWaitInsideTheStartCall) {
    h.Frame();
    // Calling the coroutine only builds its Routine; the body waits for StartRoutine. One frame
    // has already passed, so "1:first" shows that the body ran inside the start call and not in a
    // later frame.
    Routine routine = TwoSteps(&journal);
    EXPECT_TRUE(journal.lines.empty());  // nothing runs before the start
    RoutineHandle handle = host->StartRoutine(std::move(routine));
    EXPECT_EQ(journal.lines, (Lines{"1:first"}));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(engine::Routines::Count(), 1u);
    h.Frame();
    EXPECT_EQ(journal.lines, (Lines{"1:first", "2:second"}));
    // Running off the end of the body in frame 2 ends the routine, so its handle reads as not
    // running and the scheduler stops counting it.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

Routine NoWait(Journal* j) {
    j->Add("all");
    co_return;
}

TEST_F(RoutineTest, RoutineWithoutWaitsEndsInsideTheStartCall) {
    RoutineHandle handle = host->StartRoutine(NoWait(&journal));
    EXPECT_EQ(journal.lines, (Lines{"0:all"}));
    EXPECT_FALSE(handle.IsRunning());
    // Stop reports whether it ended a running routine: false here, where the body is already over,
    // and true for the parent stopped in mid-wait further down.
    EXPECT_FALSE(handle.Stop());
}

Routine EveryPhase(Journal* j) {
    co_await engine::NextFrame();
    j->Add("next");
    co_await engine::EndOfFrame();
    j->Add("end");
    co_await engine::NextFixedStep();
    j->Add("step");
    co_await engine::NextFixedStep();  // awaited in the step phase: the following step
    j->Add("step2");
    co_await engine::EndOfFrame();
    j->Add("end2");
    co_await engine::EndOfFrame();  // awaited at the end of a frame: the next frame's end
    j->Add("end3");
    co_await engine::NextFrame();  // awaited at the end of a frame: the next frame
    j->Add("next2");
}

TEST_F(RoutineTest, EachWaitResumesAtItsPhaseOfTheFrame) {
    h.Frame();
    host->logHooks = true;
    // Started between frames 1 and 2. The expected order within a frame is FixedUpdate hooks, step
    // waits, Update hooks, next-frame waits, LateUpdate hooks, end-of-frame waits, which puts
    // "2:next" between "2:Update" and "2:Late".
    host->StartRoutine(EveryPhase(&journal));
    h.Frames(5);
    EXPECT_EQ(journal.lines, (Lines{"2:Fixed", "2:Update", "2:next",   "2:Late", "2:end",   //
                                    "3:Fixed", "3:step",   "3:Update", "3:Late",            //
                                    "4:Fixed", "4:step2",  "4:Update", "4:Late", "4:end2",  //
                                    "5:Fixed", "5:Update", "5:Late",   "5:end3",            //
                                    "6:Fixed", "6:Update", "6:next2",  "6:Late"}));
}

Routine FromStepHook(Journal* j) {
    co_await engine::NextFixedStep();
    j->Add("sameStep");
    co_await engine::NextFrame();
    j->Add("afterStep");
}

Routine FromUpdate(Journal* j) {
    co_await engine::EndOfFrame();
    j->Add("sameFrameEnd");
}

TEST_F(RoutineTest, WaitsStartedFromHooksResumeInTheSameFrameWhereTheirPhaseIsStillAhead) {
    // The FixedUpdate hook runs before the step waits are resumed, so a step wait made here still
    // ends in frame 2. The NextFrame after it goes to frame 3, although the point where next-frame
    // waits resume in frame 2 is still ahead.
    host->onFixed = [this](Host& self) {
        if (Time::FrameCount() == 2) self.StartRoutine(FromStepHook(&journal));
    };
    host->onUpdate = [this](Host& self) {
        if (Time::FrameCount() == 2) self.StartRoutine(FromUpdate(&journal));
    };
    h.Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"2:sameStep", "2:sameFrameEnd", "3:afterStep"}));
}

Routine WaitThenMark(Journal* j, WaitForSeconds wait) {
    co_await wait;
    j->Add("done");
}

TEST_F(RoutineTest, SecondWaitsCountFromTheNextFrameAndEndWhenTheDeltaSumReachesThem) {
    struct Case {
        float seconds;
        int frames;
    };
    // A headless frame lasts 1/60 s. 0.05 s is therefore reached after 3 frames, while 0.02 s
    // needs 2, since one frame gives only about 0.0167. Zero and negative waits still cost one
    // frame, as a wait is first checked in the frame after the start.
    const Case cases[] = {{0.05f, 3}, {1.0f / 60.0f, 1}, {0.5f, 30}, {0.02f, 2}, {0.0f, 1}, {-2.0f, 1}};
    for (const Case& c : cases) {
        for (bool realtime : {false, true}) {
            journal.lines.clear();
            // The frame counter runs on from case to case, so the expected frame is relative to
            // this start.
            const int start = Time::FrameCount();
            host->StartRoutine(WaitThenMark(&journal, WaitForSeconds(c.seconds, realtime)));
            // Two frames beyond the expected end would expose a late or repeated resume.
            h.Frames(c.frames + 2);
            EXPECT_EQ(journal.lines, (Lines{std::to_string(start + c.frames) + ":done"}))
                << c.seconds << (realtime ? " real" : " scaled");
        }
    }
}

TEST_F(RoutineTest, ScaledWaitsAndStepsStopAtTimeScaleZeroRealtimeWaitsDoNot) {
    host->StartRoutine(WaitThenMark(&journal, engine::WaitSeconds(0.05f)), "scaled");
    host->StartRoutine(WaitThenMark(&journal, engine::WaitSecondsRealtime(0.05f)), "real");
    int stepped = 0;
    // The lambda must stay free of captures: the closure is a temporary that dies with this
    // statement, while the coroutine lives on. The pointer is a parameter, so it is copied into
    // the coroutine frame.
    host->StartRoutine([](int* n) -> Routine {
        co_await engine::NextFixedStep();
        ++*n;
    }(&stepped));
    // Set before the first frame, so the scaled wait gains nothing in frames 1 to 10. The realtime
    // wait still ends in frame 3.
    Time::SetTimeScale(0.0f);
    h.Frames(10);
    EXPECT_EQ(journal.lines, (Lines{"3:done"}));
    EXPECT_EQ(stepped, 0);
    // With scaled time back, frames 11 to 13 add 3/60 = 0.05 s, hence "13:done". The waiting fixed
    // step also comes at last, once, because that routine then ends.
    Time::SetTimeScale(1.0f);
    h.Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"3:done", "13:done"}));
    EXPECT_EQ(stepped, 1);
}

Routine UntilThenWhile(Journal* j, bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    j->Add("until");
    co_await engine::WaitWhile([flag] { return *flag; });
    j->Add("while");
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedInLaterFramesAfterTheFrameHooks) {
    bool flag = true;
    host->StartRoutine(UntilThenWhile(&journal, &flag));
    h.Frame();  // already true: still resumes next frame, never inside the start call
    EXPECT_EQ(journal.lines, (Lines{"1:until"}));
    h.Frames(3);
    EXPECT_EQ(journal.lines.size(), 1u);
    host->onUpdate = [&flag](Host&) {
        if (Time::FrameCount() == 6) flag = false;
    };
    // The flag is still true in frame 5 and falls in the Update hook of frame 6. Conditions are
    // checked after that hook, so the wait ends in frame 6 and not in 7.
    h.Frames(3);
    EXPECT_EQ(journal.lines,
              (Lines{"1:until", "6:while"}));  // a change made in Update is seen the same frame
}

// The waits come by pointer, so they must outlive the routine. The tag comes by value because a
// reference would point to the caller's temporary string, gone by the first resume.
Routine AwaitShared(Journal* j, const WaitForSeconds* wait, const WaitForCondition* gate, std::string tag) {
    for (int i = 0; i < 3; ++i) {
        co_await *wait;
        j->Add(tag);
    }
    co_await *gate;
    j->Add(tag + "-gate");
}

TEST_F(RoutineTest, OneWaitObjectServesManyAwaitsAndRoutines) {
    const WaitForSeconds every(0.05f);
    bool open = false;
    // With true the wait lasts until the condition holds; the routines stay blocked here while
    // open is false.
    const WaitForCondition gate([&open] { return open; }, true);
    host->StartRoutine(AwaitShared(&journal, &every, &gate, "a"));
    h.Frame();
    // Started one frame after "a", so its waits end at 4, 7 and 10 against 3, 6 and 9. Each await
    // must count its own time, as progress kept in the shared wait object would mix the two.
    host->StartRoutine(AwaitShared(&journal, &every, &gate, "b"));
    h.Frames(11);
    open = true;
    h.Frame();
    EXPECT_EQ(journal.lines, (Lines{"3:a", "4:b", "6:a", "7:b", "9:a", "10:b", "13:a-gate", "13:b-gate"}));
}

Routine Child(Journal* j, int* destroyed, int frames) {
    FrameGuard guard(destroyed);
    j->Add("child-in");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    j->Add("child-out");
}

Routine Parent(Journal* j, int* destroyed, int childFrames) {
    FrameGuard guard(destroyed);
    j->Add("parent-in");
    co_await Child(j, destroyed, childFrames);
    j->Add("parent-back");
    co_await Child(j, destroyed, 0);  // finishes without waiting: no frame passes
    j->Add("parent-out");
    // This last wait keeps the parent alive for one more frame, so the test can see both children
    // gone while the parent still runs.
    co_await engine::NextFrame();
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParentUntilItFinishes) {
    RoutineHandle handle = host->StartRoutine(Parent(&journal, &destroyed, 2));
    EXPECT_EQ(journal.lines, (Lines{"0:parent-in", "0:child-in"}));
    h.Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"0:parent-in", "0:child-in", "2:child-out", "2:parent-back", "2:child-in",
                                    "2:child-out", "2:parent-out"}));
    // Each child's frame goes as soon as its co_await is over, which makes two. The parent's own
    // guard adds the third in frame 3.
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(handle.IsRunning());
    h.Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(destroyed, 3);
}

TEST_F(RoutineTest, StoppingAParentDestroysTheChildItWaitsInOnce) {
    RoutineHandle handle = host->StartRoutine(Parent(&journal, &destroyed, 10));
    h.Frames(2);
    EXPECT_TRUE(handle.Stop());
    // One guard for the parent and one for the child it was waiting in. The child would have
    // finished in frame 10, so the 20 frames that follow would show a stray resume or a second
    // destruction.
    EXPECT_EQ(destroyed, 2);
    h.Frames(20);
    EXPECT_EQ(journal.lines, (Lines{"0:parent-in", "0:child-in"}));
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
