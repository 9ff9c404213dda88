// The pluggable side of a UI group: told when the group's object exists, before its first frame, and its
// depth.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace appfw {

class IUIGroupHelper {
public:
    virtual ~IUIGroupHelper() = default;
    // The group's holder object was just created; runs once, before the first SetDepth.
    virtual void OnCreated(engine::GameObject& /*groupObject*/) {}
    // Runs once, in the UI component's first update after the group was added, before any form update.
    virtual void OnFirstFrame() {}
    // The group's depth was set: at creation and on every change.
    virtual void SetDepth(int depth) = 0;
};

// Remembers the depth and nothing else: the helper of a group added without a factory.
class DefaultUIGroupHelper final : public IUIGroupHelper {
public:
    void SetDepth(int depth) override { depth_ = depth; }
    int Depth() const { return depth_; }

private:
    int depth_ = 0;
};

using UIGroupHelperFactory = std::function<std::unique_ptr<IUIGroupHelper>()>;

}  // namespace appfw
