// What a tween drives: the value kinds behind Tweens::To and the transform shortcuts, and custom kinds of
// modules.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenPlugin {
  public:
    virtual ~TweenPlugin() = default;
    // The tween starts (after its delay): read the start value; relative turns the end into an offset.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress e of a loop; e is exactly 0 or 1 at the ends (write those exactly).
    // loop is the number of completed loops for incremental loops, else 0.
    virtual void Apply(float e, int loop) = 0;
};

namespace Tweens {
// A tween over a custom plugin; target (optional) guards it and keys Kill(target).
Tween Create(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target = nullptr);
}  // namespace Tweens

}  // namespace engine
