// A breaking-platforms character: counts the platforms under it and falls when none is left; steered by its
// seat's stick, or by the computer towards the soundest neighbour of its own platforms; knocked back by
// other characters.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsEntityData_Russian.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"

namespace QV::Main {

class BrokenPlatformsPlayerEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(BrokenPlatformsPlayerEntity_Russian)
public:
    BrokenPlatformsPlayerEntity_Russian() = default;
    BrokenPlatformsPlayerEntity_Russian(const BrokenPlatformsPlayerEntity_Russian& other)
        : FatBoyEntity_Russian(other) {}

    void PlatformEntered(GridIndex index);
    void PlatformLeft(GridIndex index);
    void Dead();
    void KnockMove(engine::Vector2 direction);
    void ForgetHiddenPlatforms();
    // A new target: the direction to it, or zero with no target.
    engine::Vector2 GetTargetPlatformDirection();

    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    bool IsDead() const { return data != nullptr && data->IsDead; }
    bool IsAi() const { return isAi; }
    bool CanPlayerCtrl() const { return data != nullptr && data->CanPlayerCtrl; }
    int PlatformCount() const { return data != nullptr ? data->PlatformCount : 0; }
    const BrokenPlatformsPlayerEntityData_Russian* Data() const { return data; }
    engine::Vector2 Position2() const;
    void Place(engine::Vector2 at);
    engine::Collider2D* Collider() const { return collider2d.Get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    BrokenPlatformsPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Collider2D> collider2d;
    engine::Handle<engine::Rigidbody2D> body;
    engine::Tween deadAni;
    float knockTimer = 0.0f;
    engine::Vector2 knockDirection;
    bool isAi = false;
};

}  // namespace QV::Main
