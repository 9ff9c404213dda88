// A pickup: a speed-up or an extra hammer, named so a car knows which, glowing until a car's body collects
// it; before the match starts cars pass over it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Entity.h"
#include "game/arcade/rotatehammer/RotateHammerEntityData_Russian.h"

namespace QV::Main {

class RotateHammerItemEntity_Russian : public Entity {
    ENGINE_COMPONENT(RotateHammerItemEntity_Russian)
public:
    RotateHammerItemEntity_Russian() = default;
    RotateHammerItemEntity_Russian(const RotateHammerItemEntity_Russian& other) : Entity(other) {}

    void SetLightAct(bool b);
    void Despawn();
    // A car's body reached it: true when this car takes it (once, and only while the match runs).
    bool Collect();
    RotateHammerRules::ItemType Type() const { return type; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    RotateHammerItemEntityData_Russian* data = nullptr;
    engine::Handle<engine::GameObject> m_Light;
    engine::Handle<engine::SpriteRenderer> m_Spr;
    RotateHammerRules::ItemType type = RotateHammerRules::ItemType::SpeedUp;
    bool leaving = false;
};

// The arena: rules the outs of each physics step first in the next one.
class RotateHammerSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(RotateHammerSceneEntity_Russian)
public:
    RotateHammerSceneEntity_Russian() = default;
    RotateHammerSceneEntity_Russian(const RotateHammerSceneEntity_Russian& other) : Entity(other) {}

protected:
    void FixedUpdate() override;
};

}  // namespace QV::Main
