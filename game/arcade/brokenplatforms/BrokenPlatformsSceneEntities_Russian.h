// Breaking platforms' background (1.4 times its size, and the referee of each step's falls) and its fall
// effect (kept until the match ends).
#pragma once

#include "engine/routine/Routine.h"
#include "framework/core/Entity.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsEntityData_Russian.h"

namespace QV::Main {

class BrokenPlatformsBgEntity_Russian : public Entity {
    ENGINE_COMPONENT(BrokenPlatformsBgEntity_Russian)
public:
    BrokenPlatformsBgEntity_Russian() = default;
    BrokenPlatformsBgEntity_Russian(const BrokenPlatformsBgEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;

private:
    engine::Routine Referee();
};

class BrokenPlatformsFallEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(BrokenPlatformsFallEffectEntity_Russian)
public:
    BrokenPlatformsFallEffectEntity_Russian() = default;
    BrokenPlatformsFallEffectEntity_Russian(const BrokenPlatformsFallEffectEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    BrokenPlatformsFallEffectEntityData_Russian* data = nullptr;
};

}  // namespace QV::Main
