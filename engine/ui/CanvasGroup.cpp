// Canvas groups combine up the tree: alpha multiplies, the switches are and-ed.
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

// Graphics cache the groups above them: a group coming or going changes that.
void CanvasGroup::OnEnable() {
    CanvasSystem::MarkStructureChanged();
}
void CanvasGroup::OnDisable() {
    CanvasSystem::MarkStructureChanged();
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject& go) {
    State state;
    for (const GameObject* g = &go; g; g = g->Parent()) {
        const CanvasGroup* group = g->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        state.alpha *= group->alpha_;
        state.interactable = state.interactable && group->interactable_;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
        if (group->ignoreParentGroups_) break;
    }
    return state;
}

}  // namespace engine
