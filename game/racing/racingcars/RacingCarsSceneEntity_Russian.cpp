// The racing track.
#include "game/racing/racingcars/RacingCarsSceneEntity_Russian.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "framework/core/Constant.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"

namespace QV::Main {

// Gathers a track's path and bridge colliders once in OnInit and passes them to
// RacingCarsGameMgr_Russian on each show. Path order is the child order of "AIWayPoints", kept as
// x and y without z. OnShow also links the entity data to this object, and OnHide undoes that
// link, so the data's Entity is set just between the two.
void RacingCarsSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    path.clear();
    if (engine::Transform* holder = FindChildTransform(transform(), "AIWayPoints")) {
        for (engine::Transform* point : holder->Children()) {
            const engine::Vector3 p = point->Position();
            path.push_back({p.x, p.y});
        }
    }
    upper.clear();
    lower.clear();
    // Only the bridge tracks have the bridge; the others bind nothing there.
    if (transform().Find("BridgeCtrl") != nullptr) {
        for (const char* name : {"BridgeCtrl/uper1", "BridgeCtrl/uper2", "BridgeCtrl/UperTrigger"})
            upper.emplace_back(FindChild<engine::Collider2D>(transform(), name));
        for (const char* name : {"BridgeCtrl/down1", "BridgeCtrl/down2", "BridgeCtrl/DownTrigger"})
            lower.emplace_back(FindChild<engine::Collider2D>(transform(), name));
    }
    // The pads' textures scroll when a car takes one.
    if (engine::Transform* pads = transform().Find("SpeedUPHolder")) {
        // The renderer is searched for below the pad too, and a pad without one is passed over.
        for (engine::Transform* pad : pads->Children())
            if (auto* spr = pad->gameObject().GetComponentInChildren<engine::SpriteRenderer>())
                spr->GetMaterial().SetShader(engine::Material::kTextureScroll);
    }
}

void RacingCarsSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RacingCarsSceneEntityData_Russian*>(GetEntityData());
    // The cast gives null for data of another type; the track is still handed over, just without
    // the back link.
    if (data != nullptr) data->Entity = this;
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    mgr.SetTrack(path, upper, lower);
    // The pad on the deck of the third track is for the cars on the deck.
    if (mgr.CurMapid() == 2) {
        // Find takes the first "SpeedUP" under the holder, so the other pads keep their own layer.
        if (engine::Transform* pad = transform().Find("SpeedUPHolder/SpeedUP"))
            pad->gameObject().SetLayer(engine::Layers::NameToLayer(Constant::Layer::BridgeUp));
    }
}

void RacingCarsSceneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The back pointer is cleared while data is still known, before the base class handles the
    // hide.
    if (data != nullptr) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
