// Renderer registration and visibility hooks; the render system drives both.
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneShape.h"
#include "engine/scene/Transform.h"

namespace engine {

// Keeps a renderer's material slots, its membership in the render system and its visible flag, and
// fills the shared part of its draw items. materials_ and owns_ run in parallel: an owned slot
// holds a private material, which copying the renderer clones again, while the other slots stay
// shared. Enabling registers the renderer, after which the render system reports visibility
// through SetVisibleFromRender, until disabling removes it.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder_(other.sortingOrder_),
      sortingLayer_(other.sortingLayer_),
      materials_(other.materials_),
      owns_(other.owns_) {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (owns_[i]) materials_[i] = std::make_shared<Material>(*materials_[i]);
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    materials_[0] = material ? std::move(material) : Material::DefaultSprite();
    owns_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Slot 0 must exist, since GetMaterial and AddItem index it without a check.
    if (materials.empty()) materials.push_back(nullptr);
    for (auto& m : materials) {
        if (!m) m = Material::DefaultSprite();
    }
    materials_ = std::move(materials);
    owns_.assign(materials_.size(), false);
}

Material& Renderer::GetMaterial() {
    // Copies once; later calls return the same material, until setting a shared one clears the
    // flag.
    if (!owns_[0]) {
        auto own = std::make_shared<Material>(*materials_[0]);
        own->SetName(materials_[0]->Name() + " (Instance)");
        materials_[0] = std::move(own);
        owns_[0] = true;
    }
    return *materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (owns_[i]) continue;
        auto own = std::make_shared<Material>(*materials_[i]);
        own->SetName(materials_[i]->Name() + " (Instance)");
        materials_[i] = std::move(own);
        owns_[i] = true;
    }
    return materials_;
}

void Renderer::SetVisibleFromRender(bool visible) {
    // Hooks fire on a change only, and the flag is set before them, so a hook calling IsVisible
    // reads the new state.
    if (visible == visible_) return;
    visible_ = visible;
    Action<>& hook = visible ? onBecameVisible : onBecameInvisible;
    hook.Invoke();
    ForEachActiveComponent([visible](Component& c) {
        if (auto* listener = dynamic_cast<VisibilityListener*>(&c)) {
            if (visible) listener->OnBecameVisible();
            else listener->OnBecameInvisible();
        }
    });
}

void Renderer::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
    if (!HasOwner()) return;
    // Listeners may add or remove components: walk a snapshot of ids, kept between calls (a listener that
    // starts another walk takes a fresh list while this one is out).
    static std::vector<ObjectId> spare;
    std::vector<ObjectId> ids = std::move(spare);
    ids.clear();
    for (const auto& c : gameObject().Components()) ids.push_back(c->Id());
    for (ObjectId id : ids) {
        // Resolved just before its visit, so a component that an earlier listener disabled is
        // skipped; one added during the walk has no id in the snapshot.
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (c && c->IsActiveAndEnabled()) visit(*c);
    }
    ids.clear();
    spare = std::move(ids);
}

void Renderer::OnEnable() {
    if (Application* app = Application::Current()) app->GetSystem<RenderSystem>().AddRenderer(this);
}

void Renderer::OnDisable() {
    // Leaving the scene is not "becoming invisible" to game code: reset quietly, a later entry fires again.
    visible_ = false;
    if (Application* app = Application::Current()) {
        if (RenderSystem* rs = app->FindSystem<RenderSystem>()) rs->RemoveRenderer(this);
    }
}

DrawItem& Renderer::AddItem(DrawItems& out, DrawKind kind, const Camera& camera, int cameraRank, int pass) const {
    DrawItem& item = out.Add();
    item.kind = kind;
    item.pass = pass;
    item.key.camera = cameraRank;
    item.key.innerLayer = sortingLayer_;
    item.key.innerOrder = sortingOrder_;
    // The walk up the hierarchy repeats only when the shape version moves; finding no group is
    // cached too.
    if (groupShape_ != SceneShapeVersion()) {
        group_ = gameObject().GetComponentInParent<SortingGroup>();
        groupShape_ = SceneShapeVersion();
    }
    // Tested for every item, as the cache doesn't track enabling. With an active group at layer 2,
    // order 1, a renderer at layer 0, order 5 gets layer 2, order 1 and keeps 0 and 5 as its inner
    // values.
    if (const SortingGroup* group = group_; group && group->IsActiveAndEnabled()) {
        item.key.layer = group->SortingLayerID();
        item.key.order = group->SortingOrder();
        item.key.group = group->InstanceId();
    } else {
        item.key.layer = sortingLayer_;
        item.key.order = sortingOrder_;
    }
    const Vector3 toObject = transform().Position() - camera.ViewPosition();
    // Depth along the view direction, not straight-line distance: an offset of (3, 0, 10) with
    // forward (0, 0, 1) gives 10, and a point behind the camera gives a negative value.
    item.key.distance = Vector3::Dot(toObject, camera.ViewForward());
    item.key.creation = InstanceId();
    item.TakeMaterial(*materials_[0]);
    item.source = transform().SharedPath();
    return item;
}

}  // namespace engine
