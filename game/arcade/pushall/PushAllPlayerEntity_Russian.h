// An ice-disk push-out character: spins in place, dashes along its facing at the press while its seat's
// button is held, is knocked back by every collision and falls once it leaves the ice; a computer seat
// times its dashes towards the centre.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/arcade/pushall/PushAllEntityData_Russian.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"

namespace QV::Main {

class PushAllPlayerEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(PushAllPlayerEntity_Russian)
public:
    PushAllPlayerEntity_Russian() = default;
    PushAllPlayerEntity_Russian(const PushAllPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // The button pressed: the dash along the facing; the spin's sense turns for the next spin.
    void StartRun();
    // The button released: spinning again.
    void StopRun();
    void SelfRotate(float seconds);
    void Dead();

    int Seat() const { return data != nullptr ? data->playerid : -1; }
    bool IsDead() const { return data != nullptr && data->isDead; }
    bool IsAi() const { return isAi; }
    bool IsRotate() const { return isRotate; }
    float NowSpeed() const { return nowSpeed; }
    float Sense() const { return rotateSense; }
    engine::Vector2 RunDirection() const { return nowRunDri; }
    const PushAllRules::Bot& Bot() const { return bot; }
    // Degrees about z and the facing (local up).
    float Rotation() const { return data != nullptr ? data->rotation : 0.0f; }
    engine::Vector2 Facing() const { return PushAllRules::Facing(Rotation()); }
    engine::Vector2 Position2() const;
    void Place(engine::Vector2 at);
    engine::Rigidbody2D* Body() const { return rb2d.Get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    void ComputerStep(float dt);

    PushAllPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Rigidbody2D> rb2d;
    engine::Handle<engine::Collider2D> col;
    engine::Handle<engine::SpriteRenderer> arrow;
    engine::Tween twn_fall;
    bool isRotate = true;
    float nowSpeed = 0.0f;
    // +1 counter-clockwise, -1 clockwise; turned at every dash.
    float rotateSense = 1.0f;
    engine::Vector2 nowRunDri;
    PushAllRules::Bot bot;
    bool isAi = false;
};

}  // namespace QV::Main
