// Pooled entities shown inside a screen: a UIEntity moves under its AttachEntityUI form, takes the "UI" layer
// and lifts the sorting orders of its particles and canvases by the canvas it lands in; leaving reverses it.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityData.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class UIEntity;

// A form that keeps the entities attached to it.
class AttachEntityUI : public UGuiForm {
    ENGINE_COMPONENT(AttachEntityUI)
public:
    AttachEntityUI() = default;
    AttachEntityUI(const AttachEntityUI& other) : UGuiForm(other) {}

    std::vector<UIEntity*>& AttachEntity() { return attachEntity_; }
    engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }
    // Despawns every attached entity, last first.
    void ClearAttachEntity();
    // ClearAttachEntity, then closes at once.
    void Exit();

protected:
    void OnInit(const std::any& userData) override;

private:
    std::vector<UIEntity*> attachEntity_;
    engine::Handle<engine::RectTransform> rectTransform_;
};

class UIEntityData : public EntityData {
public:
    UIEntityData() = default;
    UIEntityData(AttachEntityUI* parent, int typeId) : EntityData(typeId), Parent(parent) {}

    AttachEntityUI* Parent = nullptr;
};

class UIEntity : public Entity {
    ENGINE_COMPONENT(UIEntity)
public:
    UIEntity() = default;
    UIEntity(const UIEntity& other) : Entity(other) {}

    // Back under the entity group, out of the form's list, hidden, sorting orders restored.
    virtual void Despawn();
    int ChangeOrder() const { return changeOrder; }
    bool Attached() const { return attachedTo_ != nullptr; }
    engine::RectTransform* OwnRect() const { return rectTransform.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    // A hide that skipped Despawn still leaves the form's list and gives back the sorting offset.
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Detach();
    void ShiftOrders(int delta);

    UIEntityData* UIData = nullptr;
    int changeOrder = 0;
    std::vector<engine::Handle<engine::ParticleSystem>> ParticleRenderers;
    std::vector<engine::Handle<engine::Canvas>> Canvas;
    engine::Handle<engine::RectTransform> rectTransform;
    AttachEntityUI* attachedTo_ = nullptr;
};

}  // namespace QV::Main
