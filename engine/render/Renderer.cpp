// Renderer registration and visibility hooks; the render system drives both.
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder_(other.sortingOrder_),
      sortingLayer_(other.sortingLayer_),
      sharedMaterial_(other.ownsMaterial_ ? std::make_shared<Material>(*other.sharedMaterial_) : other.sharedMaterial_),
      ownsMaterial_(other.ownsMaterial_) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = material ? std::move(material) : Material::DefaultSprite();
    ownsMaterial_ = false;
}

Material& Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        auto own = std::make_shared<Material>(*sharedMaterial_);
        own->SetName(sharedMaterial_->Name() + " (Instance)");
        sharedMaterial_ = std::move(own);
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

void Renderer::SetVisibleFromRender(bool visible) {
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
    // Listeners may add or remove components: walk a snapshot of ids.
    std::vector<ObjectId> ids;
    for (const auto& c : gameObject().Components()) ids.push_back(c->Id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (c && c->IsActiveAndEnabled()) visit(*c);
    }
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

DrawItem Renderer::MakeItem(DrawKind kind, const Camera& camera, int cameraRank, int pass) const {
    DrawItem item;
    item.kind = kind;
    item.pass = pass;
    item.key.camera = cameraRank;
    item.key.innerLayer = sortingLayer_;
    item.key.innerOrder = sortingOrder_;
    if (const SortingGroup* group = gameObject().GetComponentInParent<SortingGroup>();
        group && group->IsActiveAndEnabled()) {
        item.key.layer = group->SortingLayerID();
        item.key.order = group->SortingOrder();
        item.key.group = group->InstanceId();
    } else {
        item.key.layer = sortingLayer_;
        item.key.order = sortingOrder_;
    }
    const Vector3 toObject = transform().Position() - camera.transform().Position();
    item.key.distance = Vector3::Dot(toObject, camera.Forward());
    item.key.creation = InstanceId();
    item.shader = sharedMaterial_->Shader();
    item.textureOffset = sharedMaterial_->MainTextureOffset();
    item.source = transform().Path();
    return item;
}

}  // namespace engine
