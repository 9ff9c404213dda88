// UI entities and the forms they attach to.
#include "game/core/pieces/UIEntity.h"

#include <algorithm>

#include "appfw/entity/Entity.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {

namespace {
// Moves pooled UI entities into and out of screens, keeping three things in step: the entity's
// parent, its entry in the form's list and the sorting offset it carries. OnInit gathers the
// particle systems and canvases, OnShow attaches, and Detach takes back the list entry and the
// offset for OnShow, Despawn and OnHide alike. A form empties itself by despawning its entities,
// which in turn edit that form's list.
void SetLayerTree(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (size_t i = 0; i < go.transform().ChildCount(); ++i)
        SetLayerTree(go.transform().GetChild(i)->gameObject(), layer);
}
}  // namespace

void AttachEntityUI::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    rectTransform_ = dynamic_cast<engine::RectTransform*>(&transform());
    attachEntity_.clear();
}

void AttachEntityUI::ClearAttachEntity() {
    // Despawn removes the entry itself, so walk a copy from the last to the first.
    const std::vector<UIEntity*> attached = attachEntity_;
    for (auto it = attached.rbegin(); it != attached.rend(); ++it) (*it)->Despawn();
    attachEntity_.clear();
}

void AttachEntityUI::Exit() {
    ClearAttachEntity();
    Close(true);
}

void UIEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // Cleared first, so that a repeated OnInit does not list a renderer twice and shift its order
    // twice.
    ParticleRenderers.clear();
    Canvas.clear();
    for (auto* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        ParticleRenderers.emplace_back(p);
    for (auto* c : gameObject().GetComponentsInChildren<engine::Canvas>(true)) Canvas.emplace_back(c);
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void UIEntity::ShiftOrders(int delta) {
    if (delta == 0) return;
    // The shift is relative, so the entity's own layering survives: orders 1 and 3 with a delta of
    // 100 become 101 and 103.
    for (auto& p : ParticleRenderers) {
        if (p) p->SetSortingOrder(p->SortingOrder() + delta);
    }
    for (auto& c : Canvas) {
        if (c) c->SetSortingOrder(c->SortingOrder() + delta);
    }
}

void UIEntity::Detach() {
    if (attachedTo_ != nullptr) {
        auto& list = attachedTo_->AttachEntity();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        attachedTo_ = nullptr;
    }
    // changeOrder is the sum added so far, so its negative restores the orders. Zeroing it makes a
    // second Detach harmless, which matters when OnHide follows Despawn.
    ShiftOrders(-changeOrder);
    changeOrder = 0;
}

void UIEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    UIData = dynamic_cast<UIEntityData*>(GetEntityData());
    // A second show without a despawn re-attaches with the offset applied once.
    Detach();
    AttachEntityUI* form = UIData != nullptr ? UIData->Parent : nullptr;
    // Without an active form to land in, the entity is hidden again and stays unattached.
    if (form == nullptr || !form->gameObject().ActiveInHierarchy()) {
        if (appfw::EntityComponent* entities = GameEntryBase::Entity();
            entities != nullptr && GetEntity() != nullptr) {
            entities->HideEntity(GetEntity());
        }
        return;
    }
    transform().SetParent(form->RectTransform() != nullptr
                              ? static_cast<engine::Transform*>(form->RectTransform())
                              : &form->transform(),
                          false);
    // Read after SetParent, and from the parent upwards, so the offset comes from the canvas the
    // entity landed in and not from a canvas of its own.
    engine::Canvas* above = transform().Parent() != nullptr
                                ? transform().Parent()->gameObject().GetComponentInParent<engine::Canvas>()
                                : nullptr;
    const int offset = above != nullptr ? above->SortingOrder() : 0;
    // Detach has zeroed changeOrder, so this records just what ShiftOrders adds below: under a
    // canvas at 200, an order of 3 becomes 203 and later returns to 3.
    changeOrder += offset;
    form->AttachEntity().push_back(this);
    attachedTo_ = form;
    SetLayerTree(gameObject(), engine::Camera::kUILayer);
    ShiftOrders(offset);
}

void UIEntity::Despawn() {
    if (GetEntity() != nullptr && GetEntity()->GetEntityGroup() != nullptr) {
        if (engine::GameObject* holder = GetEntity()->GetEntityGroup()->Holder())
            transform().SetParent(&holder->transform(), false);
    }
    Detach();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity();
        entities != nullptr && GetEntity() != nullptr) {
        entities->HideEntity(GetEntity());
    }
}

void UIEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    Detach();
    // Cuts the data's link to the form: if the same data is shown again without a new Parent,
    // OnShow hides the entity instead of attaching it to the old form.
    if (UIData != nullptr) UIData->Parent = nullptr;
    UIData = nullptr;
}

}  // namespace QV::Main
