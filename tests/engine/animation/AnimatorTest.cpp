// Animator: name hashes, parameter-driven transitions, exit times, the scrubber, state info, clip events.
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/Headless.h"

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;

namespace {

// Idle loops; "jump" (trigger) plays Jump once, which returns to Idle at its end; "dead" (bool) from
// anywhere.
constexpr const char* kController = R"({
  "name": "hero",
  "parameters": [ {"name": "jump", "type": "trigger"}, {"name": "dead", "type": "bool"},
                  {"name": "speed", "type": "float", "default": 0.5}, {"name": "lives", "type": "int", "default": 3} ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"length": 1, "wrapMode": "loop",
                              "curves": [{"property": "position.y", "keys": [[0, 0], [1, 0]]}]}},
    {"name": "Jump", "clip": {"length": 0.5, "curves": [{"property": "position.y", "keys": [[0, 0], [0.5, 2]]}],
                              "events": [{"time": 0.25, "function": "Fire", "string": "apex"}]}},
    {"name": "Run", "clip": {"length": 1, "wrapMode": "loop"}, "speed": 2},
    {"name": "Dead", "length": 2},
    {"name": "Gone", "length": 0.5}
  ],
  "transitions": [
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "if"}]},
    {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 1}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 1}]},
    {"from": "*", "to": "Dead", "conditions": [{"parameter": "dead", "mode": "if"}]},
    {"from": "Dead", "to": "Gone", "hasExitTime": true, "exitTime": 1,
     "conditions": [{"parameter": "lives", "mode": "equals", "threshold": 0}]}
  ]
})";

// As the first member, the headless app is built before the object and destroyed after the other
// members. The recorder is already attached when the constructor body hands over the controller.
struct Rig {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Hero");
    Animator* animator = go->AddComponent<Animator>();
    animtest::EventRecorder* events = go->AddComponent<animtest::EventRecorder>();
    Rig() {
        auto controller = AnimatorController::FromJson(kController, "hero");
        // EXPECT and not ASSERT, since a constructor can't use the return statement inside ASSERT.
        EXPECT_TRUE(controller);
        animator->SetController(controller);
    }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

}  // namespace

TEST(AnimatorTest, StringToHashIsFnv1a32) {
    // The expected hashes lie above the largest 32-bit int, so they are written as unsigned and
    // cast. As ints they are negative, and code that stores a hash must not take a negative value
    // for an error.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811c9dc5u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int>(0xbf9cf968u));
    EXPECT_EQ(Animator::StringToHash("Fire"), Animator::StringToHash("Fire"));
    // Hashing is case-sensitive, and so are the state and parameter names looked up by hash.
    EXPECT_NE(Animator::StringToHash("Fire"), Animator::StringToHash("fire"));
}

TEST(AnimatorTest, StateInfoOfTheDefaultState) {
    Rig r;
    // The default state is current as soon as the controller is set, before the first frame.
    auto info = r.animator->GetCurrentAnimatorStateInfo(0);
    // The full path is the layer name, a dot and the state name; the short hash covers the state
    // name alone. IsName accepts either form.
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Jump"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    r.h.Frames(1 + 90);
    // Has to be fetched again: info is a copy taken before the frames ran. The first frame samples
    // 0 and 90 more make 1.5 s, which is 1.5 lengths of the one-second loop.
    info = r.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);  // the integer counts the loops
    EXPECT_TRUE(r.animator->HasState(0, Animator::StringToHash("Jump")));
    EXPECT_FALSE(r.animator->HasState(0, Animator::StringToHash("Fly")));
}

TEST(AnimatorTest, TriggerTransitionsInTheSameFrameAndIsConsumed) {
    Rig r;
    r.h.Frames(5);
    r.animator->SetTrigger("jump");
    r.h.Frame();
    EXPECT_TRUE(r.In("Jump"));
    // The frame that takes the transition samples Jump at time 0 and does not advance it, so the
    // counts below start from here.
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().y, 0.0f);  // entered at 0
    // 15 frames are 0.25 s, half of Jump: y = 2 × 0.25/0.5 = 1. The "Fire" event at 0.25 is due in
    // that same pass.
    r.h.Frames(15);
    EXPECT_NEAR(r.go->transform().LocalPosition().y, 1.0f, 1e-4f);
    ASSERT_EQ(r.events->calls.size(), 1u);
    EXPECT_EQ(r.events->calls[0].function, "Fire");
    EXPECT_EQ(r.events->calls[0].text, "apex");
    r.h.Frames(15);  // normalized time 1: exit back to Idle
    EXPECT_TRUE(r.In("Idle"));
    // A trigger that was still set would send Idle straight back to Jump within these frames.
    r.h.Frames(10);
    EXPECT_TRUE(r.In("Idle"));  // the trigger was used up

    r.animator->SetTrigger("jump");
    // Taken back before a frame has run, so no transition ever sees it.
    r.animator->ResetTrigger("jump");
    r.h.Frame();
    EXPECT_TRUE(r.In("Idle"));
}

TEST(AnimatorTest, TriggerSetInAnotherStateWaitsUntilATransitionUsesIt) {
    Rig r;
    r.animator->SetFloat("speed", 2.0f);
    r.h.Frame();
    EXPECT_TRUE(r.In("Run"));
    r.animator->SetTrigger("jump");  // Run has no jump transition
    r.h.Frames(3);
    EXPECT_TRUE(r.In("Run"));
    // Speed 0 is below the threshold of 1, so Run falls back to Idle with the trigger still
    // pending.
    r.animator->SetFloat("speed", 0.0f);
    r.h.Frame();
    EXPECT_TRUE(r.In("Idle"));
    // Leaving Run and entering Jump takes two frames: the first stops in Idle although the trigger
    // is already set, and the next one uses it.
    r.h.Frame();
    EXPECT_TRUE(r.In("Jump"));
}

TEST(AnimatorTest, AnyStateBoolAndExitTimeWithCondition) {
    Rig r;
    r.animator->SetBool("dead", true);
    EXPECT_TRUE(r.animator->GetBool("dead"));
    r.h.Frame();
    EXPECT_TRUE(r.In("Dead"));
    // 150 frames are 2.5 s, or 1.25 lengths of the two-second state. The exit time of 1 has
    // passed, but lives is still 3, so the second requirement holds the state.
    r.h.Frames(150);  // any-state does not re-enter itself; exit time passed but lives != 0
    EXPECT_TRUE(r.In("Dead"));
    EXPECT_GT(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    r.animator->SetInteger("lives", 0);
    // Cleared as well, because the any-state transition also applies in Gone and would lead back
    // to Dead while the bool is true.
    r.animator->SetBool("dead", false);
    r.h.Frame();
    // The exit time was passed long before the condition came true, and the transition is still
    // taken: it needs the time to have been reached, not to be crossed in this very frame.
    EXPECT_TRUE(r.In("Gone"));
    EXPECT_EQ(r.animator->GetInteger("lives"), 0);
}

TEST(AnimatorTest, PlayAtNormalizedTimeScrubsWithSpeedZero) {
    Rig r;
    // With speed 0 the frames evaluate the pose without moving the time, so a caller can set the
    // position by hand through Play.
    r.animator->SetSpeed(0.0f);
    const int jump = Animator::StringToHash("Jump");
    for (float t : {0.5f, 0.25f, 0.75f, 0.0f}) {
        // An explicit time is applied even when Jump is already the current state, which lets the
        // loop go backwards as well as forwards. Jump rises to 2 over its length, so y = 2 × t,
        // for example 1.5 at 0.75.
        r.animator->Play(jump, 0, t);
        r.h.Frames(3);
        EXPECT_NEAR(r.go->transform().LocalPosition().y, 2.0f * t, 1e-4f) << t;
        auto info = r.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(info.normalizedTime, t, 1e-5f);
        EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Jump"));
    }
    r.animator->Play("Base Layer.Jump", 0, 0.99f);
    r.h.Frame();
    EXPECT_NEAR(r.go->transform().LocalPosition().y, 1.98f, 1e-4f);
    // Scrubbing onto an exit time still takes the transition.
    r.animator->Play(jump, 0, 1.0f);
    r.h.Frame();
    // Placed at normalized time 1, Jump meets its exit time with no time passing, so even a
    // stopped animator leaves the state.
    EXPECT_TRUE(r.In("Idle"));
}

TEST(AnimatorTest, PlayByNameRestartsOnlyAnotherStateAndSpeedScales) {
    Rig r;
    r.animator->SetFloat("speed", 2.0f);  // keeps Run from falling back to Idle
    r.animator->Play("Run");
    // The state's own speed of 2 doubles the 15 frames after the first sample: 15 × 2/60 = 0.5 of
    // the one-second clip.
    r.h.Frames(1 + 15);
    EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);  // state speed 2
    // Without a time argument, Play leaves the current state running. With one, as in the
    // scrubbing test, it jumps to that time.
    r.animator->Play("Run");  // already current: keeps its time
    r.h.Frame();
    EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 2.0f / 60.0f, 1e-4f);
    r.animator->SetSpeed(0.5f);
    // The animator's speed multiplies the state's: 0.5 × 2 = 1, so six frames add 6/60. With the
    // 2/60 from the frame before, that makes 8/60.
    r.h.Frames(6);
    EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 8.0f / 60.0f, 1e-4f);
}

TEST(AnimatorTest, UnknownNamesAndMismatchesAreLoggedOnceAndIgnored) {
    Rig r;
    testsupport::LogCapture log;
    // Set twice on purpose: the same unknown name may be reported only once, so a call made every
    // frame does not flood the log.
    r.animator->SetBool("fly", true);
    r.animator->SetBool("fly", true);
    EXPECT_FALSE(r.animator->GetBool("fly"));
    r.animator->SetBool("jump", true);  // a trigger, not a bool
    r.animator->Play("Fly");
    r.animator->Play("Idle", 1);
    // A layer that does not exist gives an info whose hash is 0 and does not fail.
    EXPECT_EQ(r.animator->GetCurrentAnimatorStateInfo(3).fullPathHash, 0);
    r.h.Frame();
    // None of the ignored calls had an effect: the bool written to "jump" did not fire the
    // trigger, and neither Play left Idle.
    EXPECT_TRUE(r.In("Idle"));
    // Searches for the lower-case name in quotes, so the warning about the unknown state "Fly" is
    // not counted.
    EXPECT_EQ(std::count_if(log.warnings.begin(), log.warnings.end(),
                            [](const std::string& w) { return w.find("'fly'") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.WarningContains("trigger"));
    EXPECT_TRUE(log.WarningContains("Fly"));
    EXPECT_TRUE(log.WarningContains("layer"));
}

TEST(AnimatorTest, MalformedControllerIsLoggedAndBadRowsSkipped) {
    testsupport::LogCapture log;
    // Text that can't be parsed gives no controller at all, while a bad row in valid JSON, as
    // below, costs only that row or value.
    EXPECT_EQ(AnimatorController::FromJson("{ states: ", "bad.json"), nullptr);
    EXPECT_TRUE(log.ErrorContains("bad.json"));
    // The type "vector" and the state without a name are dropped, which leaves one parameter and
    // two states. Of the four transitions, one has an unknown target, one has neither a condition
    // nor an exit time, and one has an unknown mode, so only the last is kept.
    auto c = AnimatorController::FromJson(R"({
        "parameters": [{"name": "x", "type": "vector"}, {"name": "ok", "type": "bool", "default": true}],
        "states": [{"name": "A", "length": 1}, {"length": 2}, {"name": "B", "clip": "no/such/clip.json"}],
        "defaultState": "Z",
        "transitions": [{"from": "A", "to": "Q", "hasExitTime": true}, {"from": "A", "to": "B"},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "ok", "mode": "sometimes"}]},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "ok", "mode": "if"}]}]})",
                                          "rows.json");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Parameters().size(), 1u);
    // Defaults are stored as float whatever the type, so a bool's true reads as 1.
    EXPECT_FLOAT_EQ(c->Parameters()[0].defaultValue, 1.0f);
    ASSERT_EQ(c->States().size(), 2u);
    EXPECT_EQ(c->States()[1].clip, nullptr);  // plays as an empty state
    // The default state "Z" does not exist, so the first state is used.
    EXPECT_EQ(c->DefaultState(), 0);
    EXPECT_EQ(c->Transitions().size(), 1u);
    // A lower bound for both controllers together, as the capture began before the unparsable
    // text.
    EXPECT_GE(log.errors.size(), 7u);
}

TEST(AnimatorTest, WithoutAControllerNothingHappens) {
    testsupport::Headless h;
    testsupport::LogCapture log;
    auto* animator = GameObject::Create("Bare")->AddComponent<Animator>();
    animator->Play("Idle");
    animator->SetTrigger("go");
    h.Frames(2);
    // Hash 0 stands for no current state, as it does for a layer that does not exist.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    // Two calls were ignored, and they share a single warning.
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(AnimatorTest, ControllerBuiltInCode) {
    testsupport::Headless h;
    auto controller = std::make_shared<AnimatorController>();
    // AddState returns the state's index, which is what a transition's from and to refer to.
    // Without a clip, the state gets its length from the last argument.
    const int idle = controller->AddState("Idle", nullptr, 1.0f);
    const int fire = controller->AddState("Fire", animtest::Clip(R"({"length": 0.5,
        "events": [{"time": 0, "function": "Fire"}]})"));
    controller->AddParameter("shoot", engine::AnimatorParameterType::Bool);
    engine::AnimatorTransition t;
    t.from = idle;
    t.to = fire;
    t.conditions.push_back({"shoot", engine::AnimatorConditionMode::If, 0.0f});
    controller->AddTransition(t);
    GameObject* go = GameObject::Create("Gun");
    auto* animator = go->AddComponent<Animator>();
    auto* events = go->AddComponent<animtest::EventRecorder>();
    animator->SetController(controller);
    // Lets Idle run for a frame first, so that the change of state below comes from the bool
    // alone.
    h.Frame();
    // The parameter was added by name and is set here through the hash of that name; both reach
    // the same one.
    animator->SetBool(Animator::StringToHash("shoot"), true);
    h.Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fire"));
    // The event sits at time 0 of the state being entered, so the frame that takes the transition
    // must also deliver it.
    EXPECT_EQ(events->Functions(), (std::vector<std::string>{"Fire"}));
}
