// Raycast filters, and the rect mask: its subtree takes hits only inside its rect and draws only inside it
// (graphics crossing the edge are clipped to the rect's screen box).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// A component on a graphic or an ancestor that may refuse a hit at a screen point.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

class RectMask2D final : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(RectMask2D)
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    // The rect's screen-space bounding box seen through the camera (null = overlay pixels).
    void ScreenBounds(const Camera* camera, Vector2& min, Vector2& max) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
