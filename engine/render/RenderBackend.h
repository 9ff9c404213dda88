// What shows a frame: headless (keeps the list), off-screen (a surface saved as PNG) or a window.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

struct DrawList;
class Texture2D;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view Name() const = 0;
    // Shows the frame's draw list (called at the end of the render phase).
    virtual void Present(const DrawList& list) = 0;
    // Whether it keeps its own copies of images (a renderer's textures); one that does wants their pixels.
    virtual bool KeepsCopies() const { return false; }
    // Makes its copy of the image ahead of its first draw, when the pixels are at hand without decoding in the
    // frame; false while they are not (nothing for a back end that keeps no copies).
    virtual bool Prepare(const std::shared_ptr<Texture2D>& /*image*/) { return true; }
};

}  // namespace engine
