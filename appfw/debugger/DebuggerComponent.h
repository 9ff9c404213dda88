// Debugger module: whether the debug window is shown.
#pragma once

#include "appfw/base/FrameworkComponent.h"

namespace appfw {

class DebuggerComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(DebuggerComponent)
public:
    bool ActiveWindow() const { return activeWindow_; }
    void SetActiveWindow(bool active) { activeWindow_ = active; }

private:
    bool activeWindow_ = false;
};

}  // namespace appfw
