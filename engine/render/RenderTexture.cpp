// Render texture storage.
#include "engine/render/RenderTexture.h"

namespace engine {

// Sizes the colour image from the already clamped members, so width_ and height_ must stay
// declared before color_.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      depthBits_(depthBits),
      color_(std::make_shared<Texture2D>(width_, height_)) {}

}  // namespace engine
