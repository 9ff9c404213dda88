// A boxer: it turns and steps along its seat's stick (or the computer's), punches when the stick is let go,
// is knocked back 1.8 along the puncher's facing in 0.2 s, and falls out once it leaves the ring.
#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Entity.h"
#include "game/shooting/boxing/BoxingEntityData_Russian.h"
#include "game/shooting/boxing/BoxingRules.h"

namespace QV::Main {

class BoxingPlayerEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(BoxingPlayerEntity_Russian)
public:
    BoxingPlayerEntity_Russian() = default;
    BoxingPlayerEntity_Russian(const BoxingPlayerEntity_Russian& other) : Entity(other) {}

    // One step along a direction (a stick of length at most 1); nothing while busy, knocked back or out.
    void MoveCar(engine::Vector2 direction, float dt);
    // Throws a punch unless out, knocked back or still in a punch or a hit.
    void Punch();
    // Struck by a fist whose facing is fistUp: knocked back along it.
    void Hit(engine::Vector2 fistUp, engine::Vector2 at);
    // Out of the ring: flies on by the offset while the "dead" clip plays, then hides.
    void Dead(engine::Vector2 offset);

    int Seat() const { return data != nullptr ? data->playerId : -1; }
    bool IsDead() const { return data == nullptr || data->isDead; }
    bool IsHiting() const { return isHiting; }
    bool IsAi() const { return isAi; }
    bool Busy() const { return busy > 0.0f; }
    float Heading() const { return heading; }
    engine::Vector2 Position2() const;
    const BoxingRules::Brain& Brain() const { return brain; }
    // Puts the boxer at a point and facing (tests).
    void Place(engine::Vector2 position, float degrees);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Dress();
    void SetVelocity(engine::Vector2 v);
    void Play(const char* clip);
    // The fist lands a short while into the punch.
    void LandPunch();
    void OnAiUpdate(float dt);

    BoxingPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::Transform> boy;
    engine::Handle<engine::SpriteRenderer> head;
    engine::Handle<engine::SpriteRenderer> hat;
    engine::Handle<engine::SpriteRenderer> body;
    engine::Handle<engine::SpriteRenderer> handR;
    engine::Handle<engine::SpriteRenderer> handL;
    engine::Handle<engine::Rigidbody2D> rigidbody;

    bool isHiting = false;
    bool isAi = false;
    float heading = 0.0f;
    // Time left of the punch or hit clip; the fist lands when the punch reaches its middle.
    float busy = 0.0f;
    bool punchPending = false;
    float knockLeft = 0.0f;
    engine::Vector2 knockVelocity;
    float fallLeft = 0.0f;
    engine::Vector2 fallVelocity;
    BoxingRules::Brain brain;
};

}  // namespace QV::Main
