// Shared helpers for the animation tests: an event-recording receiver, clip and scene builders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "tests/support/LogCapture.h"

namespace animtest {

// Records every event it receives with the frame it arrived in.
class EventRecorder : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(EventRecorder)
public:
    // Owns copies of the name and the event's values, so the entries stay valid after the handler
    // has returned.
    struct Call {
        std::string function;
        int frame = 0;
        std::string text;
        float number = 0.0f;
        int integer = 0;
    };
    // The call is stored before onEvent runs, so an event whose handler stops the player or
    // destroys the object is still in the list.
    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) override {
        calls.push_back({std::string(function), engine::Time::FrameCount(), event.stringParameter,
                         event.floatParameter, event.intParameter});
        if (onEvent) onEvent(function);
    }
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.function);
        return out;
    }
    std::vector<Call> calls;
    // Optional hook through which a test can act in the middle of a pass; left empty, events are
    // only recorded.
    std::function<void(std::string_view)> onEvent;
};

// Uses EXPECT because the ASSERT macros return without a value and so can't be used in a function
// that returns one. Bad JSON marks the test as failed but still returns null to the caller.
inline std::shared_ptr<engine::AnimationClip> Clip(std::string_view json) {
    auto clip = engine::AnimationClip::FromJson(json, "test");
    EXPECT_NE(clip, nullptr) << json;
    return clip;
}

}  // namespace animtest
