// Base of everything drawn in the world: sorting, material, bounds and visibility against the main camera.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/math/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class SortingGroup;

// Implemented by components that want to hear when a renderer on their object enters or leaves the main view.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);  // settings only; the copy starts invisible with its own material copy if any

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Sorting layer value: lower layers draw first.
    int SortingLayerID() const { return sortingLayer_; }
    void SetSortingLayerID(int layer) { sortingLayer_ = layer; }

    // The shared material (the default sprite material unless set).
    const std::shared_ptr<Material>& SharedMaterial() const { return materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one made on first use, named "<name> (Instance)".
    Material& GetMaterial();
    bool HasOwnMaterial() const { return owns_[0]; }
    // Every material slot (at least one; slot 0 is the shared material above). A null entry reads as the default.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copies of every slot, made on first use like GetMaterial.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    // World-space box of what is drawn.
    virtual Bounds GetBounds() const = 0;
    // Seen by the main camera at the last render (a renderer starts invisible).
    bool IsVisible() const { return visible_; }
    Action<> onBecameVisible;
    Action<> onBecameInvisible;

    // Render-system plumbing: per-frame simulation, then the items this renderer adds for one camera.
    virtual void Simulate(float /*deltaTime*/) {}
    virtual void EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const = 0;
    void SetVisibleFromRender(bool visible);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A new item at the end of out with this renderer's sort key (for this camera), material and source.
    DrawItem& AddItem(DrawItems& out, DrawKind kind, const Camera& camera, int cameraRank, int pass) const;
    const Material& EffectiveMaterial() const { return *materials_[0]; }
    // Calls `visit` on each active, enabled component of this object, for listener callbacks.
    void ForEachActiveComponent(const std::function<void(Component&)>& visit);

private:
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    std::vector<std::shared_ptr<Material>> materials_{Material::DefaultSprite()};
    std::vector<bool> owns_{false};
    bool visible_ = false;
    // The nearest sorting group up the hierarchy, looked for again when the scene's shape changes.
    mutable const SortingGroup* group_ = nullptr;
    mutable uint64_t groupShape_ = 0;
};

}  // namespace engine
