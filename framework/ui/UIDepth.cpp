// Sorting order of a UI subtree (through a nested canvas) or of a renderer tree.
#include "framework/ui/UIDepth.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace QV {

void UIDepth::Start() {
    if (isUI) {
        // Every canvas takes touches here, so a new canvas needs no raycaster of its own.
        auto* canvas = gameObject().GetOrAddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        return;
    }
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        r->SetSortingOrder(order);
}

void RegisterUIDepthPrefabTypes() {
    engine::ComponentRegistry::Register<UIDepth>("UIDepth", [](UIDepth& d, const engine::PropertyReader& p) {
        d.order = p.Int("order", d.order);
        d.isUI = p.Bool("isUI", d.isUI);
    });
}

}  // namespace QV
