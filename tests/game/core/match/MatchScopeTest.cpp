// The match scope ends every kind it owns, its ended callbacks never run, and a call bound to an object
// dies with it.
#include "game/core/match/MatchScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

// Starts tweens, timers, delayed calls and routines in a match scope, then moves the headless
// engine's time on to see which still fire. End stops what the scope holds and raises its
// generation by one, and the same scope then serves the next match. Pause holds calls without
// ending them. The empty behaviour here gives routines a component to run on.
class Ticker : public engine::Behaviour {
    ENGINE_COMPONENT(Ticker)
};

// Counts one per frame and never finishes by itself. It holds frames by reference, so the caller's
// variable must outlive the routine.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::WaitForPhase(engine::WaitKind::NextFrame);
    }
}

class MatchScopeTest : public ::testing::Test {
protected:
    // Member order matters: the engine is set up before the objects below are created and torn
    // down after them, and owner must exist before ticker is added to it.
    testsupport::Headless h;
    MatchScope scope;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    Ticker* ticker = owner->AddComponent<Ticker>();
};

struct KindCase {
    const char* name;
    // Starts one thing in the scope that counts into fired each time it runs.
    std::function<void(MatchScope&, Ticker&, int&)> start;
};

TEST_F(MatchScopeTest, EndStopsEveryKindBeforeItFires) {
    const KindCase cases[] = {
        {"tween", [](MatchScope& s, Ticker&, int& fired) {
             // The setter runs on every update of the tween, so without the delay it would already
             // count in the frame before End.
             s.Keep(engine::Tweens::To([] { return 0.0f; }, [&fired](float) { ++fired; }, 1.0f, 1.0f).SetDelay(0.1f));
         }},
        {"timer", [](MatchScope& s, Ticker&, int& fired) {
             s.Keep(engine::Timers::Register(0.1f, [&fired] { ++fired; }));
         }},
        {"delayed call on game time", [](MatchScope& s, Ticker&, int& fired) { s.After(0.1f, [&fired] { ++fired; }); }},
        {"delayed call on real time",
         [](MatchScope& s, Ticker&, int& fired) { s.After(0.1f, [&fired] { ++fired; }, MatchTime::Real); }},
        {"repeating call", [](MatchScope& s, Ticker&, int& fired) { s.Every(0.1f, [&fired] { ++fired; }); }},
        {"routine", [](MatchScope& s, Ticker& t, int& fired) {
             // The counter is passed as a parameter, not captured: captures live in the temporary
             // lambda, which is gone before the routine resumes, while parameters are kept with
             // the coroutine.
             s.Start(t, [](int& f) -> engine::Routine {
                 co_await engine::WaitForSeconds(0.1f);
                 ++f;
             }(fired));
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        c.start(scope, *ticker, fired);
        // Shows that the scope really took the item, so the zero after End means something.
        EXPECT_EQ(scope.LiveCount(), 1);
        h.Frame();
        scope.End();
        EXPECT_EQ(scope.LiveCount(), 0);
        // Five times the 0.1 second delay, long enough for anything that survived to fire.
        h.Seconds(0.5f);
        EXPECT_EQ(fired, 0);
    }
}

TEST_F(MatchScopeTest, WhatWasKeptRunsUntilTheEnd) {
    int calls = 0;
    int frames = 0;
    scope.After(0.1f, [&calls] { ++calls; });
    scope.Every(0.1f, [&calls] { ++calls; });
    scope.Start(*ticker, CountFrames(frames));
    h.Seconds(0.35f);
    // One from After and three from Every, at 0.1, 0.2 and 0.3 seconds; stopping at 0.35 keeps
    // clear of the next one.
    EXPECT_EQ(calls, 1 + 3);
    EXPECT_GT(frames, 15);
    const std::uint32_t generation = scope.Generation();
    scope.End();
    EXPECT_EQ(scope.Generation(), generation + 1);
    const int framesAtEnd = frames;
    h.Seconds(0.3f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(frames, framesAtEnd);
}

TEST_F(MatchScopeTest, PauseHoldsRealTimeCallsAndWhatIsKeptWhileHeld) {
    int calls = 0;
    scope.After(0.1f, [&calls] { ++calls; }, MatchTime::Real);
    scope.Keep(engine::Timers::Register(0.1f, [&calls] { ++calls; }, {}, false, true));
    scope.Pause();
    // Added during the pause, so it must be held from the start.
    scope.After(0.1f, [&calls] { ++calls; }, MatchTime::Real);
    h.Seconds(0.5f);
    EXPECT_EQ(calls, 0) << "held while paused";
    scope.Resume();
    h.Seconds(0.2f);
    // The call and the timer from before the pause, plus the call added during it.
    EXPECT_EQ(calls, 3);
    // A match ended while held leaves the next one running.
    scope.Pause();
    // End also lifts the pause; otherwise the next match's calls would stay held.
    scope.End();
    EXPECT_FALSE(scope.Paused());
    scope.After(0.1f, [&calls] { ++calls; }, MatchTime::Real);
    h.Seconds(0.2f);
    EXPECT_EQ(calls, 4);
}

TEST_F(MatchScopeTest, ADelayedCallBoundToAnObjectDiesWithIt) {
    int calls = 0;
    engine::GameObject* entity = engine::GameObject::Create("Entity");
    scope.After(0.2f, [&calls] { ++calls; }, MatchTime::Game, entity);
    scope.Every(0.05f, [&calls] { ++calls; }, MatchTime::Game, entity);
    h.Frame();
    entity->SetActive(false);  // hidden, as an entity back in its pool
    h.Seconds(0.5f);
    EXPECT_EQ(calls, 0);
    // Reaches zero without End: the scope lets go of calls whose object is hidden.
    EXPECT_EQ(scope.LiveCount(), 0);
}

TEST_F(MatchScopeTest, AStaleCallbackOfAnEndedMatchNeverRuns) {
    // A tween the scope did not kill (killed late or copied out) still checks its match.
    int calls = 0;
    engine::Tween call = scope.After(0.1f, [&calls] { ++calls; });
    scope.End();
    EXPECT_FALSE(call.IsActive());
    // Adds 10 where the old call adds 1, so a stale callback would show as 11.
    scope.After(0.1f, [&calls] { calls += 10; });
    h.Seconds(0.3f);
    EXPECT_EQ(calls, 10) << "the new match's call runs";
}

}  // namespace
}  // namespace QV::Main
