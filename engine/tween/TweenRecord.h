// Internal state of one tween or sequence, shared by the tween sources; not for use outside engine/tween.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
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

// Owns a record's plugin. Plugins that fit are built in the slot's own storage, so a reused record starts a
// tween without a heap allocation; larger plugins and plugins made by callers live on the heap.
class PluginSlot {
  public:
    static constexpr std::size_t kInlineSize = 128;

    template <class P>
    static constexpr bool Fits() {
        return sizeof(P) <= kInlineSize && alignof(P) <= alignof(std::max_align_t);
    }

    PluginSlot() = default;
    PluginSlot(const PluginSlot&) = delete;
    PluginSlot& operator=(const PluginSlot&) = delete;
    ~PluginSlot() { Reset(); }

    template <class P, class... Args>
    void Emplace(Args&&... args) {
        static_assert(std::is_base_of_v<TweenPlugin, P>);
        Reset();
        if constexpr (Fits<P>()) {
            plugin_ = ::new (static_cast<void*>(storage_)) P(std::forward<Args>(args)...);
            inline_ = true;
        } else {
            Adopt(std::make_unique<P>(std::forward<Args>(args)...));
        }
    }

    void Adopt(std::unique_ptr<TweenPlugin> plugin) {
        Reset();
        plugin_ = plugin.release();
        inline_ = false;
    }

    void Reset() {
        TweenPlugin* plugin = std::exchange(plugin_, nullptr);
        if (!plugin) return;
        if (inline_) {
            plugin->~TweenPlugin();
        } else {
            delete plugin;
        }
    }

    TweenPlugin* operator->() const { return plugin_; }
    explicit operator bool() const { return plugin_ != nullptr; }

  private:
    alignas(std::max_align_t) std::byte storage_[kInlineSize];
    TweenPlugin* plugin_ = nullptr;
    bool inline_ = false;
};

// Everything of a record but its plugin: reset by assigning a fresh value when the slot is freed.
struct TweenState {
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

    Callback call;  // delayed-call body, at every loop end

    std::vector<SequenceItem> items;  // sequences: sorted by start time
    double sequenceAt = -1.0;         // where the children were last driven to; < 0 before the start
    double lastAppendAt = 0.0;        // where Join places a tween

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

// Records live in slots that are reused once freed; handles tell them apart by serial.
struct TweenRecord : TweenState {
    PluginSlot plugin;  // empty for delayed calls and sequences

    // Back to a free slot; the plugin storage stays for the next tween.
    void Clear() {
        plugin.Reset();
        static_cast<TweenState&>(*this) = TweenState{};
    }
};

}  // namespace engine
