// The pickup and the arena of spinning-hammer cars.
#include "game/arcade/rotatehammer/RotateHammerItemEntity_Russian.h"

#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Runs a pickup from show to hide, and gives the arena its once-per-step call that rules which
// cars are out. OnShow takes the kind from the entity data and sets the object's name and sprite
// by it; a car that touches the pickup reads the kind back from that name. Collect goes through
// Despawn, whose leaving flag lets one caller win, and OnHide hands the data back to the manager.
void RotateHammerItemEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_Light = FindChildObject(transform(), "Light");
    m_Spr = FindChild<engine::SpriteRenderer>(transform(), "Spr");
}

void RotateHammerItemEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RotateHammerItemEntityData_Russian*>(GetEntityData());
    leaving = false;
    if (data == nullptr) return;
    data->Entity = this;
    type = data->ItemType;
    gameObject().SetName(std::string(RotateHammerRules::ItemName(type)));
    UIUtils::ReplaceSpriteAtlasInModules(
        m_Spr.Get(), "GameRotateHammer",
        type == RotateHammerRules::ItemType::SpeedUp ? "ui_xuanzhuan_7" : "ui_xuanzhuan_8", false);
    SetLightAct(true);
}

void RotateHammerItemEntity_Russian::SetLightAct(bool b) {
    if (!m_Light) return;
    QVZintraExtension::TrySetActive(m_Light.Get(), b);
    if (b) m_Light->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void RotateHammerItemEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_Light && m_Light->ActiveSelf() && elapseSeconds > 0.0f) {
        const engine::Vector3 e = m_Light->transform().LocalEulerAngles();
        // The angle wraps at a full turn: from 350 degrees, a 0.1 s frame adds 12 and gives 2.
        m_Light->transform().SetLocalEulerAngles({0.0f, 0.0f, std::fmod(e.z + 120.0f * elapseSeconds, 360.0f)});
    }
}

bool RotateHammerItemEntity_Russian::Collect() {
    // Two cars can touch the pickup in one step, and contacts repeat while a body stays on it; the
    // first success sets leaving, so later calls get false.
    if (leaving || data == nullptr || !RotateHammerGameMgr_Russian::Instance().HaveStartGame()) return false;
    Despawn();
    return true;
}

void RotateHammerItemEntity_Russian::Despawn() {
    if (leaving) return;
    leaving = true;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

void RotateHammerItemEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        // The link to this entity is cut before the manager gets the data, so the data never goes
        // back pointing at a hidden pickup.
        data->Entity = nullptr;
        RotateHammerGameMgr_Russian::Instance().ItemGone(data);
    }
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void RotateHammerSceneEntity_Russian::FixedUpdate() {
    RotateHammerGameMgr_Russian::Instance().EndStep();
}

}  // namespace QV::Main
