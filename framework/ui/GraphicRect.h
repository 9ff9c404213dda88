// Invisible hit areas: a rectangle that only catches touches, and the same rectangle with a rectangular or
// circular hole that lets touches through to what lies below.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/WidgetRef.h"

namespace QV {

// Draws nothing (an empty mesh) and takes touches over its rectangle.
class GraphicRect : public engine::Graphic {
    ENGINE_COMPONENT(GraphicRect)
public:
    GraphicRect() = default;
    GraphicRect(const GraphicRect& other) = default;
    void PopulateMesh(engine::VertexHelper& mesh) const override { mesh.Clear(); }
};

// Catches touches over its rectangle except inside the hole's rectangle (an inactive hole blocks nothing).
class RectHollowGraphicRect final : public GraphicRect {
    ENGINE_COMPONENT(RectHollowGraphicRect)
public:
    RectHollowGraphicRect() = default;
    RectHollowGraphicRect(const RectHollowGraphicRect& other) = default;

    engine::RectTransform* Hollow() const { return hollow_.Get(gameObject()); }
    void SetHollow(engine::RectTransform* hollow) { hollow_.Set(gameObject(), hollow); }
    void SetHollowPath(std::string path) { hollow_.SetPath(std::move(path)); }

    bool IsRaycastLocationValid(engine::Vector2 localPoint) const override;

private:
    engine::WidgetRef<engine::RectTransform> hollow_;
};

// Catches touches over its rectangle except inside a circle given in CircleParent's local space (its own when
// none); a point exactly on the circle is in the hole, and a radius of 0 or less makes no hole.
class CircleHollowGraphicRect final : public GraphicRect {
    ENGINE_COMPONENT(CircleHollowGraphicRect)
public:
    CircleHollowGraphicRect() = default;
    CircleHollowGraphicRect(const CircleHollowGraphicRect& other) = default;

    engine::Vector2 Center;
    float Radius = 0.0f;

    engine::RectTransform* CircleParent() const { return circleParent_.Get(gameObject()); }
    void SetCircleParent(engine::RectTransform* parent) { circleParent_.Set(gameObject(), parent); }
    void SetCircleParentPath(std::string path) { circleParent_.SetPath(std::move(path)); }

    bool IsRaycastLocationValid(engine::Vector2 localPoint) const override;

private:
    engine::WidgetRef<engine::RectTransform> circleParent_;
};

// Registers "GraphicRect" ({"raycastTarget"}), "RectHollowGraphicRect" (+ "Hollow": path) and
// "CircleHollowGraphicRect" (+ "CircleParent": path, "Center": [x, y], "Radius"); safe to call more than
// once.
void RegisterGraphicRectPrefabTypes();

}  // namespace QV
