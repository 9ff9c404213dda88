// Screen and camera captures on every back end: the frame's draw list is drawn again with the software drawer.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

// Captures show the frame as last rendered (the render system's current draw list); before the first render
// they show a black screen of the screen's size.
class ScreenCapture {
public:
    // The whole screen, superSize times its resolution (at least 1), opaque.
    static std::shared_ptr<Texture2D> RenderScreen(int superSize = 1);
    // A rect of screen pixels (origin bottom-left; position and size truncated to whole pixels) as an opaque
    // texture of that size; pixels off the screen read black.
    static std::shared_ptr<Texture2D> ReadPixels(Rect rect);
    // The same rect read from a texture (row 0 on top, as textures hold it).
    static std::shared_ptr<Texture2D> ReadPixels(const Texture2D& source, Rect rect);
    // Draws the camera's pass of the frame (cleared as the camera clears) into the target's colour buffer;
    // false when the camera drew nothing in that frame (the target is then only cleared).
    static bool RenderCamera(const Camera& camera, RenderTexture& target);
    // Writes RenderScreen(superSize) as a PNG file; false (logged) when it can not be written.
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);

    // Draws a list onto a new opaque texture of the list's size (tools and tests).
    static std::shared_ptr<Texture2D> Draw(const DrawList& list);
};

}  // namespace engine
