// The tank arena of the chosen map, and the edge walls that stand just outside the screen's edges.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Entity.h"

namespace QV::Main {

class TankBattlefieldEntity : public Entity {
    ENGINE_COMPONENT(TankBattlefieldEntity)
public:
    TankBattlefieldEntity() = default;
    TankBattlefieldEntity(const TankBattlefieldEntity& other) : Entity(other) {}

protected:
    // First in each physics step: the outs of the step before are ruled together.
    void FixedUpdate() override;
};

// On an edge wall: a horizontal edge (left or right) moves to the screen's side it stands on, a vertical
// one (bottom or top) to its end, each 1 unit further out so its inner face lies on the edge.
class EdgeCtrl_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(EdgeCtrl_Russian)
public:
    EdgeCtrl_Russian() = default;
    EdgeCtrl_Russian(const EdgeCtrl_Russian& other) : engine::Behaviour(other), isHorizontal(other.isHorizontal) {}

    void Place();
    bool isHorizontal = false;

protected:
    void Start() override { Place(); }
};

}  // namespace QV::Main
