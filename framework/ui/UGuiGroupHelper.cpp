// Group canvas set-up and depth.
#include "framework/ui/UGuiGroupHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace QV {

// Keeps a UI group's canvas sorted at its depth. OnCreated caches a handle to the group's canvas,
// adding one when missing; SetDepth stores the depth and applies it if the canvas is live.
// OnFirstFrame applies the stored depth again and stretches the group over its parent, so a depth
// set before the canvas existed still takes effect.
appfw::UIGroupHelperFactory UGuiGroupHelper::Factory() {
    return [] { return std::make_unique<UGuiGroupHelper>(); };
}

void UGuiGroupHelper::OnCreated(engine::GameObject& groupObject) {
    m_CachedCanvas = engine::Handle<engine::Canvas>(groupObject.GetOrAddComponent<engine::Canvas>());
}

void UGuiGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    if (engine::Canvas* canvas = m_CachedCanvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(depth * DepthFactor);
    }
}

void UGuiGroupHelper::OnFirstFrame() {
    engine::Canvas* canvas = m_CachedCanvas.Get();
    if (canvas == nullptr) return;
    canvas->SetOverrideSorting(true);
    // Depth 2 gives sorting order 20000.
    canvas->SetSortingOrder(m_Depth * DepthFactor);
    engine::RectTransform& rect = engine::RectTransform::Of(canvas->gameObject());
    // Anchors at opposite corners with a zero size delta make the rect match its parent's size.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::Vector3 world = rect.Position();
    world.z = 0.0f;
    rect.SetPosition(world);
}

}  // namespace QV
