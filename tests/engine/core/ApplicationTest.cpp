/*
 * Drives the application frame by frame without a window and checks the order of its phases, its
 * clocks, its fixed steps, and the pause and quit notices. Two probes write to one shared log: a
 * system that registers for the frame phases, and a component whose update hooks run between them.
 * The tests compare that log, or count its entries, after a chosen number of frames.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

using engine::FramePhase;

// The application and the game object construct the probes, so the log reaches them through this
// global. It is set only between SetUp and TearDown, and the probes use it without a null check.
std::vector<std::string>* g_log = nullptr;

struct PhaseProbe : engine::EngineSystem {
    explicit PhaseProbe(engine::Application& app) {
        for (FramePhase p : {FramePhase::Input, FramePhase::PhysicsStep, FramePhase::PhysicsContacts,
                             FramePhase::StepRoutines, FramePhase::FrameRoutines, FramePhase::Tweens,
                             FramePhase::Timers, FramePhase::Animation, FramePhase::Late, FramePhase::Render,
                             FramePhase::EndOfFrame}) {
            app.RegisterPhase(p, this);
        }
    }
    void RunPhase(FramePhase phase) override { g_log->push_back("phase" + std::to_string(static_cast<int>(phase))); }
};

struct HookProbe : engine::Behaviour {
    ENGINE_COMPONENT(HookProbe)
    void FixedUpdate() override { g_log->push_back("FixedUpdate"); }
    void Update() override { g_log->push_back("Update"); }
    void LateUpdate() override { g_log->push_back("LateUpdate"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    testsupport::Headless h;
    std::vector<std::string> log;
};

// Must build the same text as PhaseProbe::RunPhase, or the expected list could never match.
std::string P(FramePhase p) { return "phase" + std::to_string(static_cast<int>(p)); }

TEST_F(ApplicationTest, FrameRunsPhasesInDocumentedOrder) {
    // Asking for the system is what creates it, and its constructor registers the phases, so this
    // has to come before the frame.
    h.App().GetSystem<PhaseProbe>();
    engine::GameObject::Create("probe")->AddComponent<HookProbe>();
    h.Frame();
    const std::vector<std::string> expected{
        P(FramePhase::Input),        "FixedUpdate",           P(FramePhase::PhysicsStep),
        P(FramePhase::PhysicsContacts), P(FramePhase::StepRoutines), "Update",
        P(FramePhase::FrameRoutines), P(FramePhase::Tweens),     P(FramePhase::Timers),
        P(FramePhase::Animation),    "LateUpdate",            P(FramePhase::Late),
        P(FramePhase::Render),       P(FramePhase::EndOfFrame)};
    EXPECT_EQ(log, expected);
}

TEST_F(ApplicationTest, TimeScaleZeroStopsScaledClockAndSteps) {
    engine::GameObject::Create("probe")->AddComponent<HookProbe>();
    h.Frames(60);
    // The headless frame is 1/60 s, so 60 frames make one second.
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 1.0f, 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    log.clear();
    h.Frames(60);
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 1.0f, 1e-4f);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 2.0f, 1e-4f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 0);
    // Update still runs each frame at time scale zero, with a delta of 0; only the fixed steps
    // stop.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Update"), 60);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
}

TEST_F(ApplicationTest, FixedStepsFollowScaledTimeAndAreCapped) {
    engine::GameObject::Create("probe")->AddComponent<HookProbe>();
    h.Frames(60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 60);
    log.clear();
    engine::Time::SetTimeScale(2.0f);
    h.Frame();
    // At double speed one frame covers 1/30 s of scaled time, which is two steps of 1/60 s.
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 2);
    log.clear();
    engine::Time::SetTimeScale(1.0f);
    h.App().Tick(1.0f);  // a one-second hitch: at most five steps, no burst after
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 5);
    log.clear();
    h.Frame();
    // A full second would need 60 steps. Five ran and the rest were dropped, not owed, so the next
    // frame is back to one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 1);
}

TEST_F(ApplicationTest, DeltaTimeInsideStepIsStepLength) {
    struct StepDelta : engine::Behaviour {
        ENGINE_COMPONENT(StepDelta)
        float seen = -1;
        void FixedUpdate() override { seen = engine::Time::DeltaTime(); }
    };
    auto* probe = engine::GameObject::Create("d")->AddComponent<StepDelta>();
    engine::Time::SetTimeScale(0.5f);
    // At half speed each frame adds only half a step of scaled time, so two frames are needed for
    // one FixedUpdate. DeltaTime inside it must be the whole step, not the frame's 1/120 s.
    h.Frames(2);
    EXPECT_FLOAT_EQ(probe->seen, engine::Time::FixedDeltaTime());
}

TEST_F(ApplicationTest, FirstFrameHasPositiveDelta) {
    h.App().Tick(0.0f);
    EXPECT_GT(engine::Time::DeltaTime(), 0.0f);
}

TEST_F(ApplicationTest, PauseAndQuitReachBehavioursAndListeners) {
    struct PauseProbe : engine::Behaviour {
        ENGINE_COMPONENT(PauseProbe)
        int pauses = 0;
        int quits = 0;
        // Counts up on pause and down on resume, so the 1 expected below means a single pause
        // notice.
        void OnApplicationPause(bool paused) override { pauses += paused ? 1 : -1; }
        void OnApplicationQuit() override { ++quits; }
    };
    auto* probe = engine::GameObject::Create("p")->AddComponent<PauseProbe>();
    h.Frame();
    bool heard = false;
    h.App().onPause.Add([&](bool paused) { heard = paused; });
    h.App().SetPaused(true);
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_TRUE(heard);
    h.App().Quit();
    // A second Quit must not notify the behaviours again.
    h.App().Quit();
    EXPECT_EQ(probe->quits, 1);
    EXPECT_TRUE(h.App().QuitRequested());
}

}  // namespace
