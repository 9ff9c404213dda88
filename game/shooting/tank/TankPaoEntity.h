// The shell: flies along its heading for at most 3 s and is spent on its first contact with anything but its
// own tank and its own seat's shells; a tank of another seat takes a hit and the camera shakes.
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Entity.h"
#include "game/shooting/tank/TankEntityData.h"

namespace QV::Main {

class TankPaoEntity : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(TankPaoEntity)
public:
    TankPaoEntity() = default;
    TankPaoEntity(const TankPaoEntity& other) : Entity(other) {}

    int Seat() const { return data != nullptr ? data->playerId : -1; }
    float Age() const { return age; }
    bool Spent() const { return spent; }
    // Takes the contact with a collider: true when it spent the shell.
    bool Touch(engine::Collider2D& other);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Despawn();

    TankPaoEntityData* data = nullptr;
    engine::Handle<engine::SpriteRenderer> sprite;
    float age = 0.0f;
    bool spent = false;
};

}  // namespace QV::Main
