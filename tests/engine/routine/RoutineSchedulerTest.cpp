// Routine scheduling: start order, stopping by handle, name or behaviour, owner lifetime, refusal, errors,
// teardown.
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/routine/RoutineTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Routine;
using engine::RoutineHandle;
using engine::Routines;
using engine::Time;
using routinetest::FrameGuard;
using routinetest::Host;
using routinetest::Journal;

using Lines = std::vector<std::string>;

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // The application h already exists here, as it is a member, so objects can be created.
    void SetUp() override {
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
        host->journal = &journal;
        engine::Log::SetEchoLevel(LogType::Assert);
        engine::Log::SetHook([this](std::string_view message, std::string_view, LogType type) {
            // The message comes as a view, so it is copied into a string before being kept.
            logged.push_back({type, std::string(message)});
        });
    }
    void TearDown() override {
        // The hook writes to logged, which is declared after h and so is gone before the
        // application is torn down. It must be removed here, or a message logged during that
        // teardown would write to a dead vector.
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(LogType::Log);
    }
    struct Logged {
        LogType type;
        std::string message;
    };
    // Declared before the fixture's application: frames destroyed at its teardown still count here.
    int destroyed = 0;
    // Counts apart from destroyed, so a ticker that outlives the routines under test can't blur
    // their number.
    int tickerDestroyed = 0;
    // Routines hold a pointer to the journal, so it too is declared ahead of the application that
    // runs them.
    Journal journal;
    testsupport::Headless h;
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<Logged> logged;
};

// Marks every frame until stopped, holding a guard that counts the frame's destruction.
Routine Ticker(Journal* j, std::string tag, int* destroyed) {
    // The guard is a local of the coroutine body: it is built when the body first runs, not when
    // Ticker is called. The tag is taken by value, so the frame owns it across waits.
    FrameGuard guard(destroyed);
    for (;;) {
        // Waits before it marks, so nothing is written at the start; the first line carries frame
        // 1.
        co_await engine::NextFrame();
        j->Add(tag);
    }
}

TEST_F(RoutineSchedulerTest, SeveralRoutinesResumeInStartOrder) {
    host->StartRoutine(Ticker(&journal, "a", &destroyed));
    host->StartRoutine(Ticker(&journal, "b", &destroyed));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(Ticker(&journal, "c", &destroyed));
    host->StartRoutine(Ticker(&journal, "d", &destroyed));
    h.Frames(2);
    // Lines read "frame:tag". "c" belongs to another host yet runs between "b" and "d": the order
    // is that of the starts over all owners, not one owner after another.
    EXPECT_EQ(journal.lines, (Lines{"1:a", "1:b", "1:c", "1:d", "2:a", "2:b", "2:c", "2:d"}));
}

TEST_F(RoutineSchedulerTest, StopsByHandleByNameOrAllOfABehaviour) {
    RoutineHandle a = host->StartRoutine(Ticker(&journal, "a", &destroyed));
    host->StartRoutine(Ticker(&journal, "light1", &destroyed), "SlowLight");
    host->StartRoutine(Ticker(&journal, "light2", &destroyed), "SlowLight");
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(Ticker(&journal, "otherLight", &destroyed), "SlowLight");
    host->StartRoutine(Ticker(&journal, "b", &destroyed));
    h.Frame();
    // Drops the lines of frame 1, so the checks below start with frame 2.
    journal.lines.clear();

    EXPECT_TRUE(host->StopRoutine(a));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(host->StopRoutine(a));  // a second stop is a no-op
    // The frame is destroyed inside the stop call, not at the next tick.
    EXPECT_EQ(destroyed, 1);
    // A name may stand for several routines, and the return value is how many were stopped. The
    // other host's "SlowLight" goes on.
    EXPECT_EQ(host->StopRoutine("SlowLight"), 2);  // only this behaviour's
    EXPECT_EQ(destroyed, 3);
    h.Frame();
    EXPECT_EQ(journal.lines, (Lines{"2:otherLight", "2:b"}));

    // Only "b" is left on this host, and the one routine still counted after it belongs to the
    // other host.
    EXPECT_EQ(host->StopAllRoutines(), 1);
    EXPECT_EQ(Routines::Count(), 1u);
    h.Frame();
    EXPECT_EQ(journal.lines, (Lines{"2:otherLight", "2:b", "3:otherLight"}));
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(host->StopAllRoutines(), 0);
}

TEST_F(RoutineSchedulerTest, DeactivatingTheObjectStopsItsRoutinesDisablingTheBehaviourDoesNot) {
    RoutineHandle handle = host->StartRoutine(Ticker(&journal, "t", &destroyed));
    // A disabled behaviour still has its routines resumed, so frame 1 is marked.
    host->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(journal.lines, (Lines{"1:t"}));
    host->SetEnabled(true);

    // Hidden and shown again between two resumes: the routine is still over.
    go->SetActive(false);
    // The active state is looked at by the routine system when it changes and not just at the next
    // resume, or this quick toggle would go unnoticed.
    go->SetActive(true);
    h.Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"1:t"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(destroyed, 1);

    // A parent's deactivation reaches the child's routines.
    GameObject* child = GameObject::Create("child", &go->transform());
    auto* childHost = child->AddComponent<Host>();
    RoutineHandle childHandle = childHost->StartRoutine(Ticker(&journal, "child", &destroyed));
    // The child itself stays active; only its parent is switched off.
    go->SetActive(false);
    h.Frame();
    EXPECT_FALSE(childHandle.IsRunning());
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineSchedulerTest, DestroyingTheBehaviourOrItsObjectStopsItsRoutines) {
    // A second behaviour on the same object: destroying it alone must stop its routine while the
    // object lives on.
    auto* second = go->AddComponent<Host>();
    RoutineHandle onComponent = second->StartRoutine(Ticker(&journal, "component", &destroyed));
    GameObject* other = GameObject::Create("other");
    RoutineHandle onObject =
        other->AddComponent<Host>()->StartRoutine(Ticker(&journal, "object", &destroyed));
    GameObject::Destroy(second);
    GameObject::Destroy(other);
    h.Frames(3);
    // Both resumed in the frame of the destroy request, never after it took effect.
    EXPECT_EQ(journal.lines, (Lines{"1:component", "1:object"}));
    EXPECT_FALSE(onComponent.IsRunning());
    EXPECT_FALSE(onObject.IsRunning());
    EXPECT_EQ(destroyed, 2);
}

Routine HidesItsObject(Journal* j, GameObject* self, int* destroyed) {
    FrameGuard guard(destroyed);
    co_await engine::NextFrame();
    // The routine is running at this point, so its frame can't be destroyed under it. It goes on
    // to the next co_await and ends there, which is why "hid" is written and "never" isn't.
    self->SetActive(false);
    j->Add("hid");
    co_await engine::NextFrame();
    j->Add("never");
}

Routine StopsItself(Journal* j, Host* self, int* destroyed) {
    FrameGuard guard(destroyed);
    co_await engine::NextFrame();
    self->StopAllRoutines();
    j->Add("stopped");  // runs on to its next wait
    co_await engine::NextFrame();
    j->Add("never");
}

TEST_F(RoutineSchedulerTest, RoutineThatEndsItsOwnOwnerOrStopsItselfEndsAtItsNextWait) {
    host->StartRoutine(HidesItsObject(&journal, go, &destroyed));
    h.Frame();
    // Ended at the wait within the same frame; no further frame is needed.
    EXPECT_EQ(destroyed, 1);
    // Needed before the next start, as starting on an inactive object is refused.
    go->SetActive(true);
    host->StartRoutine(StopsItself(&journal, host, &destroyed));
    h.Frames(3);
    // The second routine was started after frame 1, so it first resumes in frame 2.
    EXPECT_EQ(journal.lines, (Lines{"1:hid", "2:stopped"}));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Routines::Count(), 0u);
}

Routine StopsAnother(Journal* j, RoutineHandle* victim) {
    // The handle comes by pointer because the victim is started after this routine. It is read
    // only after this wait, when it has been filled in.
    co_await engine::NextFrame();
    victim->Stop();
    j->Add("stopper");
}

TEST_F(RoutineSchedulerTest, StoppingAWaitingRoutineFromAnotherDestroysItAtOnce) {
    RoutineHandle victim;
    host->StartRoutine(StopsAnother(&journal, &victim));
    // Started second, so in frame 1 the stopper resumes first and the victim is destroyed before
    // it can mark anything.
    victim = host->StartRoutine(Ticker(&journal, "victim", &destroyed));
    h.Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"1:stopper"}));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineSchedulerTest, StartingOnAnInactiveObjectIsRefusedWithAWarningAndNeverRuns) {
    GameObject* parent = GameObject::Create("Hidden Parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* childHost = child->AddComponent<Host>();
    // The child's own flag stays on, so the refusal has to look at the whole chain of parents.
    parent->SetActive(false);
    RoutineHandle handle = childHost->StartRoutine(Ticker(&journal, "x", &destroyed), "Blink");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(destroyed, 0);  // the body never ran, so the guard was never built
    EXPECT_EQ(Routines::Count(), 0u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Warning);
    // The warning names the routine that was refused.
    EXPECT_NE(logged[0].message.find("Blink"), std::string::npos);
    h.Frames(2);
    EXPECT_TRUE(journal.lines.empty());
}

Routine Throws(Journal* j, int frames, int* destroyed) {
    FrameGuard guard(destroyed);
    // With 0 frames there is no wait, so the throw happens inside StartRoutine itself.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    j->Add("throwing");
    throw std::runtime_error("bad state");
}

Routine ParentOfThrower(Journal* j, int* destroyed) {
    FrameGuard guard(destroyed);
    // Awaiting a routine runs it as part of this one. Its exception passes through here, so the
    // line below is never reached.
    co_await Throws(j, 1, destroyed);
    j->Add("never");
}

TEST_F(RoutineSchedulerTest, ExceptionIsLoggedAndEndsOnlyItsRoutine) {
    // Has already thrown when the call returns: the handle is dead at once, without a frame having
    // run.
    RoutineHandle early = host->StartRoutine(Throws(&journal, 0, &destroyed), "Early");
    EXPECT_FALSE(early.IsRunning());
    EXPECT_EQ(destroyed, 1);
    RoutineHandle late = host->StartRoutine(Throws(&journal, 1, &destroyed));
    RoutineHandle nested = host->StartRoutine(ParentOfThrower(&journal, &destroyed));
    host->StartRoutine(Ticker(&journal, "ticker", &tickerDestroyed));
    h.Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"0:throwing", "1:throwing", "1:throwing", "1:ticker", "2:ticker"}));
    EXPECT_FALSE(late.IsRunning());
    EXPECT_FALSE(nested.IsRunning());
    // One frame each for Early and late, and two for nested: the parent's and that of the routine
    // it awaited.
    EXPECT_EQ(destroyed, 4);
    // Three exceptions for four destroyed frames: the nested one is logged once, not again for its
    // parent.
    ASSERT_EQ(logged.size(), 3u);
    for (const Logged& line : logged) {
        EXPECT_EQ(line.type, LogType::Exception);
        EXPECT_NE(line.message.find("bad state"), std::string::npos);
    }
    // The message names both the routine and its game object.
    EXPECT_NE(logged[0].message.find("Early"), std::string::npos);
    EXPECT_NE(logged[0].message.find("host"), std::string::npos);
}

TEST_F(RoutineSchedulerTest, ThrowingConditionEndsItsRoutine) {
    RoutineHandle handle = host->StartRoutine([]() -> Routine {
        // The throw comes from the condition and not from the body, and still ends the routine
        // with one logged exception.
        co_await engine::WaitUntil([]() -> bool { throw std::logic_error("predicate"); });
    }());
    h.Frame();
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Exception);
}

TEST_F(RoutineSchedulerTest, AwaitingSomethingThatIsNotARoutineWaitEndsTheRoutineWithAnError) {
    // State is passed as parameters, which are copied into the coroutine's frame. Captures would
    // stay in the lambda object, which is gone after this statement while a routine may still be
    // waiting.
    RoutineHandle handle = host->StartRoutine([](int* d) -> Routine {
        FrameGuard guard(d);
        // Suspends without telling the scheduler what to wait for, so nothing could ever resume
        // it. The routine is ended within StartRoutine and logged as an error, not as an
        // exception.
        co_await std::suspend_always{};
    }(&destroyed));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(destroyed, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Error);
}

TEST_F(RoutineSchedulerTest, RoutineStartedFromARoutineRunsAtOnceAndJoinsTheOrder) {
    host->StartRoutine([](Journal* j, Host* self, int* d) -> Routine {
        co_await engine::NextFrame();
        // The new routine runs at once up to its first wait, before "spawner" is written. It marks
        // nothing in frame 1 and takes its first turn in frame 2.
        self->StartRoutine(Ticker(j, "spawned", d));
        j->Add("spawner");
        // Resumes later in the same frame, so the line still carries frame 1.
        co_await engine::EndOfFrame();
        j->Add("spawner-end");
    }(&journal, host, &destroyed));
    h.Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"1:spawner", "1:spawner-end", "2:spawned"}));
}

TEST(RoutineTeardown, LiveRoutinesAreDestroyedWithTheApplication) {
    // The counter and the handle stand outside the block so that they can be read after the
    // application is gone.
    int destroyed = 0;
    RoutineHandle handle;
    {
        testsupport::Headless h;
        Journal journal;
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        handle = host->StartRoutine(Ticker(&journal, "t", &destroyed));
        host->StartRoutine(Ticker(&journal, "u", &destroyed));
        h.Frames(2);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
    // A handle may outlive its scheduler: it reads as not running, and stopping it returns false.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(handle.Stop());
}

TEST(RoutineWithoutApplication, StartIsRefusedWithAnError) {
    engine::Log::SetEchoLevel(LogType::Assert);
    std::vector<LogType> types;
    engine::Log::SetHook([&](std::string_view, std::string_view, LogType type) { types.push_back(type); });
    // There is no Headless in this test and the host sits on no object, so there is no scheduler
    // to take the routine.
    Host detached;
    Journal journal;
    int destroyed = 0;
    RoutineHandle handle = Routines::Start(detached, Ticker(&journal, "t", &destroyed));
    // The hook refers to the local vector, so it is removed before the test ends.
    engine::Log::SetHook(nullptr);
    engine::Log::SetEchoLevel(LogType::Log);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(types, (std::vector<LogType>{LogType::Error}));
    // The body never started, so there was no guard to count.
    EXPECT_EQ(destroyed, 0);
}

}  // namespace
