// A duck-stampede player: steered by its seat's stick, or walking left and sidestepping what it touches when
// the computer plays it; pushed by ducks and knocked back by other players; out past the water's edge.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/arcade/duckstowater/DucksToWaterEntityData_Russian.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"

namespace QV::Main {

class DucksToWaterPlayerEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(DucksToWaterPlayerEntity_Russian)
public:
    DucksToWaterPlayerEntity_Russian() = default;
    DucksToWaterPlayerEntity_Russian(const DucksToWaterPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    void Dead();
    void KnockMove(engine::Vector2 direction);

    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    bool IsDead() const { return data != nullptr && data->IsDead; }
    bool CanPlayerCtrl() const { return data != nullptr && data->CanPlayerCtrl; }
    int TouchCount() const { return touchCount; }
    float Sidestep() const { return data != nullptr ? data->AIRandomMoveNum : 0.0f; }
    bool IsRobot() const { return data != nullptr && data->IsRobot; }
    engine::Vector2 Position2() const;
    void Place(engine::Vector2 at);
    engine::Collider2D* Collider() const { return collider2d.Get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    DucksToWaterPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Collider2D> collider2d;
    engine::Handle<engine::Rigidbody2D> body;
    engine::Tween deadAni;
    // Contacts now open (walls, ducks, players), counted rather than flagged.
    int touchCount = 0;
    // A wall or a duck stayed in contact in the last step.
    bool blocked = false;
    float knockTimer = 0.0f;
    engine::Vector2 knockDirection;
};

}  // namespace QV::Main
