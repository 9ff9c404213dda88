// A breaking platform: its look by HP (Look/State0..State2), the crumbling once first trampled, the short shake
// of its look at each step down and its hiding at HP 0; a trigger that counts the characters standing on it.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsEntityData_Russian.h"

namespace QV::Main {

class BrokenPlatformsPlatformEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(BrokenPlatformsPlatformEntity_Russian)
public:
    BrokenPlatformsPlatformEntity_Russian() = default;
    BrokenPlatformsPlatformEntity_Russian(const BrokenPlatformsPlatformEntity_Russian& other) : Entity(other) {}

    void OnHPChanged();
    // The look of the current HP: exactly "State{3 - HP}" shown.
    void VisualState();
    // Shakes the look (never the trigger) for 0.2 s; with brk the platform hides when the shake ends.
    void Shatter(bool brk);

    int HP() const { return data != nullptr ? data->HP() : 0; }
    GridIndex Index() const { return data != nullptr ? data->Index : GridIndex{}; }
    bool Shaking() const { return twn_shake.IsActive(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    BrokenPlatformsPlatformEntityData_Russian* data = nullptr;
    void StopShake();

    engine::Handle<engine::Transform> look;
    std::array<engine::Handle<engine::GameObject>, 3> platforms;
    // The cell of the last show, kept past the hide for the trigger exits it causes.
    GridIndex index;
    engine::Vector3 defaultPos;
    engine::Tween twn_shake;
};

}  // namespace QV::Main
