// Internal state of one tween or sequence, shared by the tween sources; not for use outside engine/tween.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// A child tween or a callback placed at a time inside a sequence.
struct SequenceItem {
    double at = 0.0;
    TweenId child;  // serial 0 = a callback
    std::function<void()> callback;
};

struct TweenRecord {
    using Callback = std::function<void()>;

    uint64_t serial = 0;  // 0 = free slot
    bool killed = false;  // stays in its slot until the manager frees it between passes
    bool isSequence = false;

    // Settings.
    double duration = 0.0;  // one loop
    double delay = 0.0;
    int loops = 1;  // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool hasCurve = false;
    AnimationCurve curve;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    int64_t id = 0;
    ObjectId target;
    ObjectId link;
    uint32_t linkDeactivations = 0;
    TweenScope scope = TweenScope::Game;
    int createdFrame = 0;
    TweenId parent;  // the sequence that drives it

    // Playback.
    bool playing = true;
    bool started = false;
    bool complete = false;
    double delayElapsed = 0.0;
    double position = 0.0;  // inside the current loop
    int completedLoops = 0;

    std::unique_ptr<TweenPlugin> plugin;  // null for delayed calls and sequences
    Callback call;                        // delayed-call body, at every loop end

    std::vector<SequenceItem> items;  // sequences: sorted by start time
    double sequenceAt = -1.0;         // where the children were last driven to; < 0 before the start
    double lastAppendAt = 0.0;        // where Join places a tween

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace engine
