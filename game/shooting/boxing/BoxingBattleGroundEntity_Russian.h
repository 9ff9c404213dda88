// The ring: its "Disk" trigger marks the inside; each physics step it has the manager rule the last step's
// falls, so boxers out in one step are ruled together.
#pragma once

#include "framework/core/Entity.h"

namespace QV::Main {

class BoxingBattleGroundEntity_Russian : public Entity {
    ENGINE_COMPONENT(BoxingBattleGroundEntity_Russian)
public:
    BoxingBattleGroundEntity_Russian() = default;
    BoxingBattleGroundEntity_Russian(const BoxingBattleGroundEntity_Russian& other) : Entity(other) {}

protected:
    void FixedUpdate() override;
};

}  // namespace QV::Main
