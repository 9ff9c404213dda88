// A racing track: its computer path (the children of "AIWayPoints" in order) and, on the bridge tracks, the
// deck's and the underpass's colliders under "BridgeCtrl", handed to the manager when it shows.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/Entity.h"
#include "game/racing/racingcars/RacingCarsEntityData_Russian.h"

namespace QV::Main {

class RacingCarsSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(RacingCarsSceneEntity_Russian)
public:
    RacingCarsSceneEntity_Russian() = default;
    RacingCarsSceneEntity_Russian(const RacingCarsSceneEntity_Russian& other) : Entity(other) {}

    const std::vector<engine::Vector2>& Path() const { return path; }
    const std::vector<engine::Handle<engine::Collider2D>>& UpperCols() const { return upper; }
    const std::vector<engine::Handle<engine::Collider2D>>& LowerCols() const { return lower; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    RacingCarsSceneEntityData_Russian* data = nullptr;
    std::vector<engine::Vector2> path;
    std::vector<engine::Handle<engine::Collider2D>> upper;
    std::vector<engine::Handle<engine::Collider2D>> lower;
};

}  // namespace QV::Main
