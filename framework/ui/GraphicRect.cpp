// Hole tests of the hollow hit areas: the touch is carried from the area's local space into the hole's.
#include "framework/ui/GraphicRect.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace QV {

namespace {

// A point of one rect's local space in another transform's local space.
engine::Vector2 CarryPoint(const engine::Transform& from, engine::Vector2 point,
                           const engine::Transform& to) {
    const engine::Vector3 world = from.TransformPoint({point.x, point.y, 0.0f});
    const engine::Vector3 local = to.InverseTransformPoint(world);
    return {local.x, local.y};
}

void ReadGraphicRect(GraphicRect& g, const engine::PropertyReader& p) {
    g.SetRaycastTarget(p.Bool("raycastTarget", g.RaycastTarget()));
}

}  // namespace

bool RectHollowGraphicRect::IsRaycastLocationValid(engine::Vector2 localPoint) const {
    const engine::RectTransform* hollow = Hollow();
    if (!hollow || !hollow->gameObject().ActiveInHierarchy()) return true;
    const engine::Vector2 p = CarryPoint(transform(), localPoint, *hollow);
    const engine::Rect r = hollow->ComputeRect();
    // Edges belong to the hole, as the area's own rect test counts its edges in.
    const bool inHole = p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
    return !inHole;
}

bool CircleHollowGraphicRect::IsRaycastLocationValid(engine::Vector2 localPoint) const {
    if (!(Radius > 0.0f)) return true;
    const engine::RectTransform* parent = CircleParent();
    const engine::Vector2 p = parent ? CarryPoint(transform(), localPoint, *parent) : localPoint;
    return (p - Center).SqrMagnitude() > Radius * Radius;
}

void RegisterGraphicRectPrefabTypes() {
    engine::ComponentRegistry::Register<GraphicRect>("GraphicRect", ReadGraphicRect);
    engine::ComponentRegistry::Register<RectHollowGraphicRect>(
        "RectHollowGraphicRect", [](RectHollowGraphicRect& g, const engine::PropertyReader& p) {
            ReadGraphicRect(g, p);
            if (p.Has("Hollow")) g.SetHollowPath(p.String("Hollow"));
        });
    engine::ComponentRegistry::Register<CircleHollowGraphicRect>(
        "CircleHollowGraphicRect", [](CircleHollowGraphicRect& g, const engine::PropertyReader& p) {
            ReadGraphicRect(g, p);
            if (p.Has("CircleParent")) g.SetCircleParentPath(p.String("CircleParent"));
            g.Center = p.Vector2("Center", g.Center);
            g.Radius = p.Float("Radius", g.Radius);
        });
}

}  // namespace QV
