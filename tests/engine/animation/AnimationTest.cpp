// Named-clip player: play/stop/is-playing exactness across the last frame, events, wrap modes, speed,
// lengths.
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationClipLibrary.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/Headless.h"

using engine::Animation;
using engine::GameObject;
using engine::Vector3;
using engine::WrapMode;

namespace {

// Half a second: 30 frames at 1/60 s, moving x from 0 to 3, with events at 0, 0.25 and the end.
constexpr const char* kHalfSecond = R"({"name": "slide", "length": 0.5, "curves": [
    {"property": "position.x", "keys": [[0, 0], [0.5, 3]]}], "events": [
    {"time": 0, "function": "Begin"}, {"time": 0.25, "function": "Middle", "int": 4},
    {"time": 0.5, "function": "Finish"}]})";

// Members are built in the order they are declared and destroyed in reverse. The headless app
// therefore has to stay first: it is there before the object and its components are created, and
// it outlives these pointers.
struct Rig {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Boxer");
    Animation* anim = go->AddComponent<Animation>();
    animtest::EventRecorder* events = go->AddComponent<animtest::EventRecorder>();
};

}  // namespace

// The first pass samples t = 0 without advancing, so n frames reach t = (n - 1)/60. The 0.5 s clip
// thus needs 31 frames to end: after 30 it stands at 29/60 and is still playing.
TEST(AnimationTest, OnceClipIsPlayingUntilThePassThatReachesItsEnd) {
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    ASSERT_TRUE(r.anim->Play("slide"));
    EXPECT_TRUE(r.anim->IsPlaying());  // at once, before any pass
    r.h.Frame();                       // first pass samples t = 0
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 0.0f);
    r.h.Frames(29);  // t = 29/60
    EXPECT_TRUE(r.anim->IsPlaying());
    EXPECT_TRUE(r.anim->IsPlaying("slide"));
    EXPECT_LT(r.go->transform().LocalPosition().x, 3.0f);
    r.h.Frame();  // t reaches 0.5: end pose, end event, stopped in the same pass
    EXPECT_FALSE(r.anim->IsPlaying());
    EXPECT_FALSE(r.anim->IsPlaying("slide"));
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 3.0f);
    // Five idle frames more, to show that the end pose stays once the clip has stopped.
    r.h.Frames(5);
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 3.0f);
}

TEST(AnimationTest, IsPlayingSeenFromUpdateIsFalseTheFrameAfterTheEnd) {
    // What a gameplay behaviour sees in its own Update, one frame after the other.
    struct Watcher : engine::Behaviour {
        ENGINE_COMPONENT(Watcher)
    public:
        Animation* anim = nullptr;
        std::vector<bool> seen;
        // Update runs before the animation pass of the same frame, so each entry shows the state
        // the previous frame's pass left behind.
        void Update() override { seen.push_back(anim->IsPlaying()); }
    };
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    auto* w = r.go->AddComponent<Watcher>();
    w->anim = r.anim;
    r.anim->Play("slide");
    r.h.Frames(32);
    ASSERT_EQ(w->seen.size(), 32u);
    // Entries 0 to 30 are frames 1 to 31. Frame 31 still reads true because its pass, which ends
    // the clip, comes after its Update.
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(w->seen[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(w->seen[31]);  // frame 32 sees the clip that ended in frame 31's pass
}

TEST(AnimationTest, EventsFireOnceAtTheirTimesIncludingStartAndEnd) {
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    r.anim->Play("slide");
    // Nine frames more than the 31 the clip needs, so an event that fired again after the end
    // would show up as a fourth call.
    r.h.Frames(40);
    ASSERT_EQ(r.events->calls.size(), 3u);
    EXPECT_EQ(r.events->Functions(), (std::vector<std::string>{"Begin", "Middle", "Finish"}));
    EXPECT_EQ(r.events->calls[0].frame, 1);   // t = 0: the first pass
    EXPECT_EQ(r.events->calls[1].frame, 16);  // t = 15/60 = 0.25
    EXPECT_EQ(r.events->calls[1].integer, 4);
    EXPECT_EQ(r.events->calls[2].frame, 31);  // t = 0.5 = the length
}

TEST(AnimationTest, LoopingClipFiresItsEventsEveryLoopAndKeepsPlaying) {
    Rig r;
    auto clip = animtest::Clip(kHalfSecond);
    // Set on the clip before it is added, so the state takes its wrap mode from the clip. The
    // ping-pong test overrides the mode on the state instead.
    clip->SetWrapMode(WrapMode::Loop);
    r.anim->AddClip(clip);
    r.anim->Play("slide");
    r.h.Frames(1 + 60);  // the first sample plus two loops
    EXPECT_TRUE(r.anim->IsPlaying());
    // Frame 31 lands on t = 0.5, where one loop ends and the next begins, so it fires "Finish" and
    // then "Begin". Frame 61 does the same at t = 1.0, which gives the seventh call, the start of
    // a third loop.
    EXPECT_EQ(r.events->Functions(),
              (std::vector<std::string>{"Begin", "Middle", "Finish", "Begin", "Middle", "Finish", "Begin"}));
    // On the loop boundary the pose is that of the start, x = 0, and not the end pose x = 3.
    EXPECT_NEAR(r.go->transform().LocalPosition().x, 0.0f, 1e-3f);
}

TEST(AnimationTest, PingPongAndClampForeverPoses) {
    Rig r;
    auto clip = animtest::Clip(kHalfSecond);
    r.anim->AddClip(clip);
    // Changes the mode on this player's state, after the clip was added.
    r.anim->GetState("slide")->SetWrapMode(WrapMode::PingPong);
    r.anim->Play("slide");
    // Time 0.75 is 0.25 past the turn at 0.5, so the clip is sampled at 0.5 - 0.25 = 0.25. The
    // curve gives x = 3 × 0.25/0.5 = 1.5.
    r.h.Frames(1 + 45);  // 0.75 s: on the way back, at 0.25
    EXPECT_NEAR(r.go->transform().LocalPosition().x, 1.5f, 1e-3f);
    EXPECT_TRUE(r.anim->IsPlaying());

    // Stop comes first because Play on a clip that is already playing would carry on from its
    // current time.
    r.anim->Stop();
    r.anim->GetState("slide")->SetWrapMode(WrapMode::ClampForever);
    r.anim->Play("slide");
    r.h.Frames(1 + 90);
    EXPECT_TRUE(r.anim->IsPlaying());  // clamp-forever never ends by itself
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 3.0f);
    const auto functions = r.events->Functions();
    // One "Finish" comes from the ping-pong run reaching 0.5 and one from the clamped run. Holding
    // the last pose for another second does not fire it again.
    EXPECT_EQ(std::count(functions.begin(), functions.end(), "Finish"), 2);
}

TEST(AnimationTest, StopRewindRestartAndPlayOfAPlayingClip) {
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    r.anim->Play("slide");
    r.h.Frames(11);  // t = 10/60
    // The curve rises 6 units a second, so t = 10/60 gives x = 1.
    const float x = r.go->transform().LocalPosition().x;
    EXPECT_NEAR(x, 1.0f, 1e-3f);

    r.anim->Play("slide");  // already playing: continues
    r.h.Frame();
    EXPECT_GT(r.go->transform().LocalPosition().x, x);

    r.anim->Restart("slide");  // from the start, the start event again
    r.h.Frame();
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(r.events->Functions().back(), "Begin");

    r.h.Frames(10);
    // Rewind moves the time back to 0 but keeps the clip playing, so the next pass samples the
    // start pose.
    r.anim->Rewind();
    r.h.Frame();
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(r.anim->IsPlaying());

    r.h.Frames(6);
    r.anim->Stop("slide");
    EXPECT_FALSE(r.anim->IsPlaying());
    const float held = r.go->transform().LocalPosition().x;
    r.h.Frames(5);
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, held);  // stop leaves the pose
    // Stop resets the time to 0 although the object keeps its last pose. Time and pose can
    // therefore disagree until the clip is played again.
    EXPECT_FLOAT_EQ(r.anim->GetState("slide")->Time(), 0.0f);
}

TEST(AnimationTest, PlayStopsTheOtherClipsAndStopInAHandlerDropsTheRest) {
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    r.anim->AddClip(animtest::Clip(R"({"name": "idle", "length": 1, "wrapMode": "loop"})"));
    r.anim->Play("idle");
    r.h.Frame();
    // Play on another clip stops "idle" at once, before any pass has run.
    r.anim->Play("slide");
    EXPECT_FALSE(r.anim->IsPlaying("idle"));
    EXPECT_TRUE(r.anim->IsPlaying("slide"));

    // Stops the player from inside the pass that fires "Begin" at t = 0. "Middle" and "Finish"
    // must then never arrive, however many frames follow.
    r.events->onEvent = [&](std::string_view f) {
        if (f == "Begin") r.anim->Stop();
    };
    r.h.Frames(40);
    EXPECT_EQ(r.events->Functions(), (std::vector<std::string>{"Begin"}));
    EXPECT_FALSE(r.anim->IsPlaying());
}

TEST(AnimationTest, DefaultClipLengthsSpeedAndUnknownNames) {
    Rig r;
    testsupport::LogCapture log;
    // With no clips there is no default to play: Play returns false and the length reads 0.
    EXPECT_FALSE(r.anim->Play());
    EXPECT_FLOAT_EQ(r.anim->ClipLength(), 0.0f);
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    r.anim->AddClip(animtest::Clip(R"({"name": "long", "length": 3.25})"));
    EXPECT_EQ(r.anim->DefaultClipName(), "slide");  // the first clip added
    EXPECT_FLOAT_EQ(r.anim->ClipLength(), 0.5f);
    EXPECT_FLOAT_EQ(r.anim->GetClipLength("long"), 3.25f);
    // An unknown name gives length 0, the same as having no default clip, so a caller can't tell
    // the two apart by the value.
    EXPECT_FLOAT_EQ(r.anim->GetClipLength("nope"), 0.0f);
    EXPECT_FALSE(r.anim->Play("nope"));
    EXPECT_TRUE(log.WarningContains("nope"));

    // ClipLength without a name follows the default clip, so changing the default moves it from
    // 0.5 to 3.25.
    r.anim->SetDefaultClip("long");
    EXPECT_FLOAT_EQ(r.anim->ClipLength(), 3.25f);

    // Double speed halves the time to the end.
    r.anim->GetState("slide")->SetSpeed(2.0f);
    r.anim->Play("slide");
    // The first frame samples t = 0, then 15 frames at double speed cover 15 × 2/60 = 0.5 s,
    // exactly the length of the clip.
    r.h.Frames(1 + 15);
    EXPECT_FALSE(r.anim->IsPlaying());
    EXPECT_FLOAT_EQ(r.go->transform().LocalPosition().x, 3.0f);
}

// The clip gives no length and no curves, so its start is also its end. Play still reports it as
// playing until a pass has run, and that pass delivers the event at time 0 before the clip counts
// as over.
TEST(AnimationTest, EmptyOnceClipEndsInItsFirstPass) {
    Rig r;
    r.anim->AddClip(animtest::Clip(R"({"name": "blank", "events": [{"time": 0, "function": "Now"}]})"));
    r.anim->Play("blank");
    EXPECT_TRUE(r.anim->IsPlaying());
    r.h.Frame();
    EXPECT_FALSE(r.anim->IsPlaying());
    EXPECT_EQ(r.events->Functions(), (std::vector<std::string>{"Now"}));
}

TEST(AnimationTest, AdvancesOnlyWhileEnabledActiveAndOnScaledTime) {
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    r.anim->Play("slide");
    r.h.Frames(7);  // t = 6/60 → x = 0.6
    EXPECT_NEAR(r.go->transform().LocalPosition().x, 0.6f, 1e-3f);

    // Two ways to pause follow, ten frames each: first the component is disabled, then the whole
    // object is inactive. Neither may move the time from 6/60 = 0.1 or lose the playback.
    r.anim->SetEnabled(false);
    r.h.Frames(10);
    EXPECT_NEAR(r.go->transform().LocalPosition().x, 0.6f, 1e-3f);
    r.anim->SetEnabled(true);
    r.go->SetActive(false);
    r.h.Frames(10);
    r.go->SetActive(true);
    EXPECT_NEAR(r.anim->GetState("slide")->Time(), 0.1f, 1e-4f);

    // The time scale is global and not part of the rig, so the test has to set it back to 1 at its
    // end or later tests would run at half speed.
    engine::Time::SetTimeScale(0.0f);
    r.h.Frames(10);
    EXPECT_NEAR(r.anim->GetState("slide")->Time(), 0.1f, 1e-4f);
    engine::Time::SetTimeScale(0.5f);
    // At half scale a frame adds 1/120 s, so 12 frames add 0.1 and the time goes from 0.1 to 0.2.
    r.h.Frames(12);  // 12 × 1/120
    EXPECT_NEAR(r.anim->GetState("slide")->Time(), 0.2f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);
}

TEST(AnimationTest, PlayAutomaticallyPlaysTheDefaultClipOnEnable) {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Auto");
    // The object is inactive while it is set up, so the component isn't enabled until the flag and
    // the clip are both in place. On an active object it would be enabled before either was set.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    EXPECT_FALSE(anim->playAutomatically);  // off unless asked
    anim->playAutomatically = true;
    anim->AddClip(animtest::Clip(kHalfSecond));
    go->SetActive(true);
    // No frame has run: becoming active is enough to start the default clip.
    EXPECT_TRUE(anim->IsPlaying("slide"));
}

TEST(AnimationTest, InstantiatedCopyHasTheClipsButNotThePlayback) {
    Rig r;
    r.anim->AddClip(animtest::Clip(kHalfSecond));
    r.anim->Play("slide");
    // Leaves the original in the middle of its clip, so playback carried over to the copy would
    // show in IsPlaying.
    r.h.Frames(5);
    GameObject* copy = GameObject::Instantiate(*r.go);
    auto* anim = copy->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->ClipCount(), 1u);
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play("slide");
    // The copy needs the full 31 frames from its own Play, whatever time the original had reached.
    r.h.Frames(31);
    EXPECT_FLOAT_EQ(copy->transform().LocalPosition().x, 3.0f);  // the copy animates itself, not the original
}

TEST(AnimationTest, ClipAssetsComeFromTheLibraryByPath) {
    // The asset root and the clip library are global. The root is saved here and put back at the
    // end, and the library is cleared on both sides so that no clip loaded under one root is found
    // under the other.
    const std::string root = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(QV_TEST_DATA_DIR);
    engine::AnimationClipLibrary::Clear();
    {
        // The inner scope destroys the app and its objects before the library is cleared and the
        // root put back.
        testsupport::Headless h;
        GameObject* go = GameObject::Create("Countdown");
        GameObject* digits = GameObject::Create("Digits", &go->transform());
        GameObject* goLabel = GameObject::Create("Go", &go->transform());
        auto* anim = go->AddComponent<Animation>();
        auto* events = go->AddComponent<animtest::EventRecorder>();
        ASSERT_TRUE(anim->AddClipAsset("animation/countdown.json"));
        EXPECT_TRUE(engine::AnimationClipLibrary::Contains("animation/countdown.json"));
        // The component plays the library's own clip object, not a copy of it.
        EXPECT_EQ(engine::AnimationClipLibrary::Get("animation/countdown.json").get(), anim->DefaultClip());
        EXPECT_FLOAT_EQ(anim->ClipLength(), 1.5f);

        anim->Play();
        h.Frame();
        // The first sample, at t = 0, switches the "Go" child off and scales "Digits" to 1.5. By t
        // = 1.0 "Go" is on again.
        EXPECT_FALSE(goLabel->ActiveSelf());
        EXPECT_FLOAT_EQ(digits->transform().LocalScale().x, 1.5f);
        h.Frames(60);  // t = 1.0
        EXPECT_TRUE(goLabel->ActiveSelf());
        h.Frames(29);
        EXPECT_TRUE(anim->IsPlaying());
        h.Frame();  // t = 1.5: 90 frames after the first sample
        EXPECT_FALSE(anim->IsPlaying());
        ASSERT_EQ(events->calls.size(), 4u);
        EXPECT_EQ(events->calls[3].function, "OnCountdownEnd");
        // With 1.5 s at 60 frames a second the end comes 90 frames after the first sample, so in
        // frame 91.
        EXPECT_EQ(events->calls[3].frame, 91);

        testsupport::LogCapture log;
        // One path climbs out of the asset root, the other names a file that does not exist. Both
        // are refused with false, and an error is logged.
        EXPECT_FALSE(anim->AddClipAsset("../outside.json"));
        EXPECT_FALSE(anim->AddClipAsset("animation/missing.json"));
        EXPECT_FALSE(log.errors.empty());
    }
    engine::AnimationClipLibrary::Clear();
    engine::Paths::SetAssetRoot(root);
}

TEST(AnimationTest, EnableHookRunByAWriteMayRemoveThePlayingClip) {
    // The child's OnEnable runs inside the pass's write of "active" and pulls the clip out from under it.
    struct Remover : engine::Component {
        ENGINE_COMPONENT(Remover)
    public:
        Animation* anim = nullptr;
        void OnEnable() override {
            // The pointer is still null while the component is being added, since the test sets it
            // only after AddComponent returns.
            if (anim) anim->RemoveClip("reveal");
        }
    };
    Rig r;
    GameObject* child = GameObject::Create("Child", &r.go->transform());
    // Deactivated before Remover is added, so its OnEnable first runs when the clip's "active"
    // curve switches the child on.
    child->SetActive(false);
    child->AddComponent<Remover>()->anim = r.anim;
    // The curve that switches on the child stands before the position curve, and the event is due
    // at time 0 as well. The clip is therefore removed while its first pass still has work left
    // for it.
    r.anim->AddClip(animtest::Clip(R"({"name": "reveal", "length": 1, "curves": [
        {"path": "Child", "property": "active", "keys": [[0, 1]]},
        {"path": "", "property": "position.x", "keys": [[0, 5]]}],
        "events": [{"time": 0, "function": "Shown"}]})"));
    r.anim->Play("reveal");
    r.h.Frames(3);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(r.anim->ClipCount(), 0u);
    EXPECT_FALSE(r.anim->IsPlaying());
    EXPECT_TRUE(r.events->calls.empty());  // the removal dropped the pass's events
}
