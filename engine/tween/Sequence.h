// A timeline of tweens and callbacks played as one tween; its children follow the sequence's clock.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Build it before it starts (the frame after creation): children added later are refused with an error.
// A child's loops and delay must be set before it is added; an endless child plays one loop.
// Incremental loops of a sequence replay like Restart. Callbacks fire when playback crosses their time.
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}
    // A new empty sequence, playing from the next frame.
    static Sequence Create();

    // At the current end.
    Sequence& Append(Tween tween);
    // At the start of the previously appended or inserted tween.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float interval);
    // Shifts everything already added later by interval.
    Sequence& PrependInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    // At time 0, before anything else placed there.
    Sequence& PrependCallback(std::function<void()> callback);

    // Tween setters that keep the sequence type for chaining.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool unscaledTime);
    Sequence& SetLink(GameObject* object);
    Sequence& SetScope(TweenScope scope);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
};

}  // namespace engine
