// Clip asset parsing, curve sampling, wrap-mode time mapping and the event timeline.
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestSupport.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::WrapMode;

namespace {

// Reduces the events passed between two play times to their names, in the order reported, so a
// test can compare one list and catch a missing, repeated or misplaced event at once. from and to
// are play times, so they may exceed the clip's length.
std::vector<std::string> Between(const AnimationClip& clip, float from, float to, WrapMode mode) {
    std::vector<const AnimationEvent*> out;
    clip.EventsBetween(from, to, mode, out);
    std::vector<std::string> names;
    for (const auto* e : out) names.push_back(e->functionName);
    return names;
}

}  // namespace

// Keys and events are written out of time order on purpose, to show that parsing sorts both.
TEST(AnimationClipTest, ParsesEveryField) {
    auto clip = animtest::Clip(R"({
        "name": "punch", "length": 0.75, "frameRate": 30, "wrapMode": "pingPong",
        "curves": [ { "path": "Arm/Fist", "property": "position.x", "type": "Transform",
                      "interpolation": "step", "keys": [[0.5, 2], [0, 1]] } ],
        "events": [ { "time": 0.5, "function": "Hit", "string": "left", "float": 1.5, "int": 7 },
                    { "time": 0.1, "function": "WindUp" } ] })");
    // The rest dereferences clip, so a failed parse has to end the test here.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "punch");
    EXPECT_FLOAT_EQ(clip->Length(), 0.75f);
    EXPECT_FLOAT_EQ(clip->FrameRate(), 30.0f);
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::PingPong);
    ASSERT_EQ(clip->Curves().size(), 1u);
    const auto& curve = clip->Curves()[0];
    EXPECT_EQ(curve.path, "Arm/Fist");
    EXPECT_EQ(curve.componentType, "Transform");
    EXPECT_TRUE(curve.step);
    ASSERT_EQ(curve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(curve.keys[0].time, 0.0f);  // sorted
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].functionName, "WindUp");  // sorted by time
    // Listed first in the asset but at 0.5, so it comes after WindUp at 0.1. The lookup by index
    // relies on that sort.
    const AnimationEvent& hit = clip->Events()[1];
    EXPECT_EQ(hit.stringParameter, "left");
    EXPECT_FLOAT_EQ(hit.floatParameter, 1.5f);
    EXPECT_EQ(hit.intParameter, 7);
}

// An explicit length wins even when it outlasts the keys: 2.5 against a last key at 1.
TEST(AnimationClipTest, LengthIsTheAssetsOrElseTheLastKeyOrEvent) {
    EXPECT_FLOAT_EQ(
        animtest::Clip(R"({"length": 2.5, "curves": [{"property": "position.x", "keys": [[0,0],[1,1]]}]})")
            ->Length(),
        2.5f);
    // Without a length the later of last key and last event counts: 1.25 against 0.5.
    EXPECT_FLOAT_EQ(animtest::Clip(R"({"curves": [{"property": "position.x", "keys": [[0,0],[1.25,1]]}],
                                       "events": [{"time": 0.5, "function": "F"}]})")
                        ->Length(),
                    1.25f);
    // Events alone are enough to give a clip its length.
    EXPECT_FLOAT_EQ(animtest::Clip(R"({"events": [{"time": 1.75, "function": "F"}]})")->Length(), 1.75f);
}

// Checks a real asset by its totals, so adding or dropping a curve or event in the file means
// updating the counts here.
TEST(AnimationClipTest, CountdownAssetLoadsFromFileWithItsLength) {
    auto clip = AnimationClip::LoadFile(std::string(QV_TEST_DATA_DIR) + "/animation/countdown.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "countdown");
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_LT(clip->Length(), 2.0f);  // gameplay waits this long before the round starts
    EXPECT_EQ(clip->Curves().size(), 3u);
    EXPECT_EQ(clip->Events().size(), 4u);
}

TEST(AnimationClipTest, EmptyClipIsValid) {
    auto clip = animtest::Clip("{}");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "");
    EXPECT_FLOAT_EQ(clip->Length(), 0.0f);
    EXPECT_TRUE(clip->Curves().empty());
    // With length 0 there is no period to wrap by, so looping has to settle on 0 rather than
    // divide by the length.
    EXPECT_FLOAT_EQ(clip->LocalTime(3.0f, WrapMode::Loop), 0.0f);
    EXPECT_TRUE(Between(*clip, 0.0f, 1.0f, WrapMode::Loop).empty());
}

TEST(AnimationClipTest, MalformedAssetIsLoggedAndYieldsNull) {
    // Truncated JSON, an array as root, empty text and a bare number: the last ones show that
    // parseable JSON is not enough, since the root must be an object.
    for (const char* text : {"{ \"name\": ", "[1, 2]", "", "42"}) {
        // A fresh capture for each text, so each has to log its own error and cannot pass on an
        // earlier one. The second argument of FromJson is the label expected in the message.
        testsupport::LogCapture log;
        EXPECT_EQ(AnimationClip::FromJson(text, "broken.json"), nullptr) << text;
        EXPECT_TRUE(log.ErrorContains("broken.json")) << text;
    }
    testsupport::LogCapture log;
    EXPECT_EQ(AnimationClip::LoadFile("/nonexistent/clip.json"), nullptr);
    EXPECT_FALSE(log.errors.empty());
}

// A bad row costs only itself: parsing goes on and still returns a clip, unlike malformed input,
// which yields null.
TEST(AnimationClipTest, BadRowsAreSkippedAndTheRestKept) {
    testsupport::LogCapture log;
    auto clip = AnimationClip::FromJson(R"({
        "length": -1, "wrapMode": "sideways",
        "curves": [ 5, { "path": "A" }, { "property": "position.x", "keys": [[0, 1], [1], ["x", 2], [1, 3]] },
                    { "property": "sprite", "keys": [[0, "a"], [1, 2]] } ],
        "events": [ { "time": 0.5 }, { "function": "NoTime" }, { "time": 0.25, "function": "Ok" } ] })",
                                        "rows");
    ASSERT_TRUE(clip);
    // An unknown wrap mode falls back to Once.
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Once);
    // Of four curves only position.x survives. The sprite curve mixes a text key with a number key
    // and is dropped whole.
    ASSERT_EQ(clip->Curves().size(), 1u);
    // Keys are filtered one by one: [1] and ["x", 2] go, [0, 1] and [1, 3] stay.
    EXPECT_EQ(clip->Curves()[0].keys.size(), 2u);
    // An event needs both a time and a function; the first two rows lack one each.
    ASSERT_EQ(clip->Events().size(), 1u);
    EXPECT_EQ(clip->Events()[0].functionName, "Ok");
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);  // a bad length falls back to the keys
    // A lower bound, so the test does not depend on the exact number of messages per bad row.
    EXPECT_GE(log.errors.size(), 8u);
}

TEST(AnimationClipTest, LinearAndStepSampling) {
    auto clip = animtest::Clip(R"({"curves": [
        {"property": "position.x", "keys": [[0, 0], [1, 10], [2, 4]]},
        {"property": "position.y", "interpolation": "step", "keys": [[0, 0], [1, 10], [2, 4]]},
        {"property": "active", "keys": [[0, 1], [0.5, 0]]},
        {"property": "sprite", "type": "SpriteRenderer", "keys": [[0, "idle"], [0.5, "punch"]]} ]})");
    const auto& lin = clip->Curves()[0];
    const auto& step = clip->Curves()[1];
    struct Case {
        float t, linear, stepped;
    };
    // Times outside the keys clamp: -1 gives the first value, 5 the last. At 1.5 the linear curve
    // is halfway from 10 to 4, so 7, while the stepped one still holds 10. At exactly 1 the
    // stepped curve already has the new value.
    for (Case c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{0.25f, 2.5f, 0}, Case{1, 10, 10}, Case{1.5f, 7, 10},
                   Case{2, 4, 4}, Case{5, 4, 4}}) {
        EXPECT_FLOAT_EQ(lin.Evaluate(c.t), c.linear) << c.t;
        EXPECT_FLOAT_EQ(step.Evaluate(c.t), c.stepped) << c.t;
    }
    EXPECT_TRUE(clip->Curves()[2].step);  // active always steps
    // Just before the second key the value is still a full 1; blending would have brought it down
    // to 0.02.
    EXPECT_FLOAT_EQ(clip->Curves()[2].Evaluate(0.49f), 1.0f);
    const auto& sprite = clip->Curves()[3];
    EXPECT_TRUE(sprite.textValued);
    // Text clamps in the same way: before the first key the first text applies, and a key takes
    // effect at its exact time.
    EXPECT_EQ(sprite.EvaluateText(-1.0f), "idle");
    EXPECT_EQ(sprite.EvaluateText(0.49f), "idle");
    EXPECT_EQ(sprite.EvaluateText(0.5f), "punch");
    // A curve without keys evaluates to 0 instead of reading a key that is not there.
    EXPECT_FLOAT_EQ(engine::ClipCurve{}.Evaluate(1.0f), 0.0f);
}

TEST(AnimationClipTest, LocalTimeUnderEachWrapMode) {
    // Time mapping needs only the length, so the clip has no curves.
    auto clip = animtest::Clip(R"({"length": 2})");
    struct Case {
        WrapMode mode;
        float play, local;
    };
    // With length 2, Loop at 4 gives 0, not 2: the end of a loop is the start of the next.
    // PingPong has a period of 4, so 2.5 is on the way back at 4 - 2.5 = 1.5, and 4.5 is 0.5 into
    // the next round.
    for (Case c :
         {Case{WrapMode::Once, 3, 2}, Case{WrapMode::Once, 1, 1}, Case{WrapMode::ClampForever, 9, 2},
          Case{WrapMode::Loop, 2.5f, 0.5f}, Case{WrapMode::Loop, 4, 0}, Case{WrapMode::PingPong, 1.5f, 1.5f},
          Case{WrapMode::PingPong, 2.5f, 1.5f}, Case{WrapMode::PingPong, 4.5f, 0.5f}}) {
        EXPECT_NEAR(clip->LocalTime(c.play, c.mode), c.local, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.play;
    }
}

TEST(AnimationClipTest, EventsPassedOnceInOrderUnderEachWrapMode) {
    auto clip = animtest::Clip(R"({"length": 1, "events": [
        {"time": 0, "function": "Start"}, {"time": 0.5, "function": "Mid"}, {"time": 1, "function": "End"}]})");
    using V = std::vector<std::string>;
    // The start event belongs to the first sample (EventsAt), not to a forward interval.
    EXPECT_EQ(Between(*clip, 0.0f, 0.5f, WrapMode::Once), (V{"Mid"}));
    // An interval excludes its start and includes its end. Mid at 0.5 was reported by the interval
    // ending there and is not repeated by this one, so consecutive frames neither lose nor double
    // an event.
    EXPECT_EQ(Between(*clip, 0.5f, 1.0f, WrapMode::Once), (V{"End"}));
    // A clamped clip stays at its end, giving empty intervals that must not fire End again.
    EXPECT_EQ(Between(*clip, 1.0f, 1.0f, WrapMode::ClampForever), V{});
    EXPECT_EQ(Between(*clip, 0.4f, 0.49f, WrapMode::Once), V{});
    // A loop end fires the end event, then the next loop's start event.
    EXPECT_EQ(Between(*clip, 0.75f, 1.25f, WrapMode::Loop), (V{"End", "Start"}));
    // Two full loops from 0.25: Mid at 0.5, End and Start at 1, Mid at 1.5, End and Start at 2.
    EXPECT_EQ(Between(*clip, 0.25f, 2.25f, WrapMode::Loop),
              (V{"Mid", "End", "Start", "Mid", "End", "Start"}));
    // Ping-pong turns fire once: at the far end going out, at zero coming back.
    EXPECT_EQ(Between(*clip, 0.75f, 1.75f, WrapMode::PingPong), (V{"End", "Mid"}));
    EXPECT_EQ(Between(*clip, 1.75f, 2.25f, WrapMode::PingPong), (V{"Start"}));
    // One step over both turns: End at 1, Mid at 1.5 while coming back, Start at 2.
    EXPECT_EQ(Between(*clip, 0.9f, 2.1f, WrapMode::PingPong), (V{"End", "Mid", "Start"}));
}

TEST(AnimationClipTest, EventAtAFrameBoundaryFiresDespiteFloatDrift) {
    auto clip = animtest::Clip(R"({"length": 1, "events": [{"time": 0.25, "function": "Quarter"}]})");
    // Summed in float as a game loop would do, so after 15 steps t may be a hair off 0.25 rather
    // than equal to it.
    float t = 0.0f;
    int fired = 0, firedAt = -1;
    for (int frame = 1; frame <= 60; ++frame) {
        // Each interval starts exactly where the last one ended, leaving no gap that could hide a
        // lost event.
        const float before = t;
        t += 1.0f / 60.0f;
        std::vector<const AnimationEvent*> out;
        clip->EventsBetween(before, t, WrapMode::Once, out);
        if (!out.empty()) {
            fired += static_cast<int>(out.size());
            firedAt = frame;
        }
    }
    // The count catches an event reported by two neighbouring intervals; the frame number catches
    // one reported a step late, at 16.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAt, 15);
}
