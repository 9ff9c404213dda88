// What shows a frame: headless (keeps the list), off-screen (a surface saved as PNG) or a window.
#pragma once

#include <string_view>

namespace engine {

struct DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view Name() const = 0;
    // Shows the frame's draw list (called at the end of the render phase).
    virtual void Present(const DrawList& list) = 0;
};

}  // namespace engine
