// Script entity shell hooks.
#include "framework/core/KRXEntityLogic.h"

#include "appfw/entity/Entity.h"
#include "appfw/utility/FrameworkLog.h"
#include "engine/scene/Transform.h"

namespace QV {
namespace {
// Its own pointer, or the base pointer of a typed show.
KRXEntityData* DataOf(const std::any& userData) {
    // any_cast matches the exact stored type only, so a pointer stored as the EntityData base
    // fails here and needs the second path.
    if (KRXEntityData* const* data = std::any_cast<KRXEntityData*>(&userData)) return *data;
    // The dynamic_cast gives null when the data is some other kind of EntityData, which the
    // callers test for.
    return dynamic_cast<KRXEntityData*>(EntityData::FromUserData(userData));
}
}  // namespace

int KRXEntityLogic::Id() const {
    const appfw::Entity* entity = GetEntity();
    return entity != nullptr ? entity->Id() : 0;
}

void KRXEntityLogic::OnInit(const std::any& userData) {
    appfw::EntityLogic::OnInit(userData);
    m_Data = DataOf(userData);
    // The logic name is taken here only; a later OnShow replaces m_Data but leaves the name as it
    // was.
    if (m_Data != nullptr) m_HotfixEntityLogicName = m_Data->HotfixEntityName;
}

void KRXEntityLogic::OnShow(const std::any& userData) {
    appfw::EntityLogic::OnShow(userData);
    KRXEntityData* data = DataOf(userData);
    if (data == nullptr) {
        appfw::FrameworkLog::Error("Entity data is invalid.");
        return;
    }
    m_Data = data;
    SetName("[Entity " + std::to_string(data->Id()) + "]");
    transform().SetLocalPosition(data->Position());
    transform().SetLocalRotation(data->Rotation());
}

}  // namespace QV
