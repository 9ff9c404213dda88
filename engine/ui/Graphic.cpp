// Graphic base: registration with the canvas system, the rect hit test and the default quad mesh.
#include "engine/ui/Graphic.h"

#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Gives a canvas graphic its default quad mesh, its hit test and its change stamps. OnEnable hands
// the graphic to the CanvasSystem and OnDisable takes it out. SetVerticesDirty draws a fresh stamp
// from one shared counter, so a kept mesh can be told from a changed one. BuildMesh runs the
// virtual PopulateMesh, then lets the enabled effects found by RefreshEffects rewrite the result.
// Raycast carries a screen point onto the rect's plane and into local space before it asks
// IsRaycastLocationValid.
void VertexHelper::AddQuad(Vector2 min, Vector2 max, Color color, int tag) {
    const Vector2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = {corners[i].x, corners[i].y, 0.0f};
        v.color = color;
        v.uv0 = uvs[i];
        v.tag = tag;
        vertices.push_back(v);
    }
}

namespace {

uint64_t g_meshStamp = 0;
// Starts at 1, so a default KeptKey, whose stamp is 0, cannot match it.
uint64_t g_allMeshes = 1;

}  // namespace

// The depth and the kept items start at their defaults: the kept effect pointers belong to the
// source's object, not to the copy's.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_),
      meshVersion_(++g_meshStamp) {}

void Graphic::SetVerticesDirty() {
    meshVersion_ = ++g_meshStamp;
}

void Graphic::MarkAllMeshesChanged() {
    ++g_allMeshes;
}

uint64_t Graphic::AllMeshesStamp() {
    return g_allMeshes;
}

const std::shared_ptr<Material>& Graphic::DefaultUIMaterial() {
    static const std::shared_ptr<Material> material =
        std::make_shared<Material>("Default UI Material", Material::kUIDefault);
    return material;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Null falls back to the shared material, because FillItem dereferences material_ without a
    // check.
    material_ = material ? std::move(material) : DefaultUIMaterial();
    SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
    if (!HasOwner()) return nullptr;
    // The search starts at the graphic's own object, and a disabled canvas is passed over in
    // favour of one further up.
    for (const GameObject* go = &gameObject(); go; go = go->Parent()) {
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
    if (!HasOwner()) return nullptr;
    // The class is final: a type check is exact and cheaper than a cast search.
    Transform& t = transform();
    return typeid(t) == typeid(RectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}

bool Graphic::RefreshEffects() const {
    // No component came or went anywhere since the last look.
    const uint64_t shape = SceneShapeVersion();
    if (kept_.effectsShape == shape) return false;
    kept_.effectsShape = shape;
    const auto& components = gameObject().Components();
    const int64_t newest = components.empty() ? -1 : components.back()->InstanceId();
    // The count alone would miss a swap: with ids 4, 7, 9, replacing 9 by 12 leaves three
    // components but changes the newest id.
    if (components.size() == kept_.components && newest == kept_.newestComponent) return false;
    kept_.components = components.size();
    kept_.newestComponent = newest;
    kept_.effects.clear();
    for (const auto& c : components) {
        // Disabled effects are listed too, since BuildMesh checks their state on each call;
        // switching one on needs no new search.
        if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get())) kept_.effects.push_back(effect);
    }
    return true;
}

bool Graphic::IsRaycastLocationValid(Vector2 /*localPoint*/) const {
    return true;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return false;
    // Canvases were brought up to date by whoever walks the graphics.
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToPlane(*rect, screenPoint, eventCamera, world)) return false;
    const Vector3 l = rect->InverseTransformPoint(world);
    const Vector2 local(l.x, l.y);
    const Rect r = rect->ComputeRect();
    // The edges count as inside, so a point on the border shared by two rects passes this test for
    // both.
    if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) return false;
    return IsRaycastLocationValid(local);
}

void Graphic::PopulateMesh(VertexHelper& mesh) const {
    mesh.Clear();
    if (const RectTransform* rect = GetRectTransform()) {
        const Rect r = rect->ComputeRect();
        mesh.AddQuad(r.min(), r.max(), color_);
    }
}

void Graphic::FillItem(int /*tag*/, DrawItem& item) const {
    item.kind = DrawKind::Sprite;
    item.shape = SpriteShape::Rect;
    item.TakeMaterial(*material_);
}

void Graphic::BuildMesh(VertexHelper& mesh) const {
    PopulateMesh(mesh);
    if (!HasOwner()) return;
    RefreshEffects();
    // Effects chain in component order: each one gets the mesh as the one before left it.
    for (BaseMeshEffect* effect : kept_.effects) {
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh);
    }
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    if (Application* app = Application::Current()) app->GetSystem<CanvasSystem>().AddGraphic(this);
}

void Graphic::OnDisable() {
    depth_ = -1;
    if (Application* app = Application::Current()) {
        // FindSystem may give null, and then there is no list to leave.
        if (CanvasSystem* cs = app->FindSystem<CanvasSystem>()) cs->RemoveGraphic(this);
    }
}

}  // namespace engine
