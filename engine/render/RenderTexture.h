// Off-screen target a camera can draw into: a colour image plus a depth buffer of a given bit depth.
#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture {
public:
    // Sizes below one pixel become one pixel.
    RenderTexture(int width, int height, int depthBits = 24);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    // The colour image, sized like the target.
    Texture2D& ColorBuffer() { return *color_; }
    const std::shared_ptr<Texture2D>& ColorTexture() const { return color_; }

private:
    int width_;
    int height_;
    int depthBits_;
    std::shared_ptr<Texture2D> color_;
};

}  // namespace engine
