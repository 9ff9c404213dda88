// Rocket escape's actors: the rocket (a press kicks it against its gravity; a "Wall" collider blows it up;
// a computer rocket jumps when its look-ahead box meets a pipe or an edge), the pipe pair that scrolls left,
// and the scene that scrolls its background and sends a pipe every 2 s.
#pragma once

#include "appfw/event/EventHandler.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "framework/core/Entity.h"
#include "game/arcade/rocketescape/RocketEscapeEntityData_Russian.h"

namespace QV::Main {

// Holds the per-entity state of a match in three logics that meet through their data records and
// the game manager, not through pointers to one another. Each logic keeps a raw pointer to its
// record, null until one is set, and overrides OnInit, OnShow and OnHide, so whatever belongs to
// one showing has to fit between the last two. Collisions reach the rocket through
// ContactListener2D, and the scene's Referee closes the physics step after those contacts, so
// explosions are noted first and judged later. The scene's other routine paces the pipes.
class RocketEscapePlayerEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(RocketEscapePlayerEntity_Russian)
public:
    RocketEscapePlayerEntity_Russian() = default;
    // Copies the Entity part alone: the members below start from their own defaults, so a copy has
    // null data and empty handles, and Seat() gives -1 until it receives a record of its own.
    RocketEscapePlayerEntity_Russian(const RocketEscapePlayerEntity_Russian& other) : Entity(other) {}

    void Jump();
    void Dead();
    void ChangeSelfTeamColor();
    void AIJump();

    int Seat() const { return data != nullptr ? data->playerid : -1; }
    // Without data this reads false, the same as for a flying rocket, so a caller that must tell
    // the two apart also checks Seat() for -1.
    bool IsDead() const { return data != nullptr && data->isDead; }
    bool IsAi() const { return isAi; }
    engine::Vector2 Position2() const;
    void Place(engine::Vector2 at);
    engine::Rigidbody2D* Body() const { return rb2d.Get(); }
    engine::Vector2 JumpDirection() const { return jumpDri; }
    bool ShipShown() const;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine AIJumpLoop();
    void Unbind();

    // Not owned here. The manager holds the record in a unique_ptr and hides the entities before
    // it resets that pointer, so the record outlives the showing.
    RocketEscapePlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> sprHolder;
    engine::Handle<engine::SpriteRenderer> spr_boy;
    engine::Handle<engine::SpriteRenderer> spr_ship;
    engine::Handle<engine::Rigidbody2D> rb2d;
    engine::Handle<engine::Animator> anim;
    // Starts as up, which fits seats 0 and 2; by RocketEscapeRules::JumpDirection seats 1 and 3
    // need (0, -1).
    engine::Vector2 jumpDri{0.0f, 1.0f};
    engine::RoutineHandle aiLoop;
    bool isAi = false;
};

class RocketEscapePipeEntity_Russian : public Entity {
    ENGINE_COMPONENT(RocketEscapePipeEntity_Russian)
public:
    RocketEscapePipeEntity_Russian() = default;
    RocketEscapePipeEntity_Russian(const RocketEscapePipeEntity_Russian& other) : Entity(other) {}

    void Destroy();
    const RocketEscapePipeEntityData_Russian* Data() const { return data; }
    float X() const;
    bool TopShown() const;
    bool BottomShown() const;
    float TopY() const;
    float BottomY() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    // A pooled record, lent for one showing. Once it has gone back, the pool may hand it to
    // another pipe, so the pointer must not be used after the hide.
    RocketEscapePipeEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> pipeHolder;
    engine::Handle<engine::BoxCollider2D> pipe_top;
    engine::Handle<engine::BoxCollider2D> pipe_bottom;
    engine::Handle<engine::Rigidbody2D> body;
};

class RocketEscapeSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(RocketEscapeSceneEntity_Russian)
public:
    RocketEscapeSceneEntity_Russian() = default;
    RocketEscapeSceneEntity_Russian(const RocketEscapeSceneEntity_Russian& other) : Entity(other) {}

    bool Scrolling() const;
    // With a pipe every 2 s the twelfth, which is the first narrow pair, comes 22 s after the
    // first.
    static constexpr float wait = RocketEscapeRules::kPipeWait;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    appfw::EventHandler Handler();
    void MessageListener(const void* sender, appfw::GameEventArgs& e);
    engine::Routine LoopShowPipe();
    // After every fixed step's behaviours, physics and contacts: that step's explosions are ruled together
    // and the seats' button edges are spent.
    engine::Routine Referee();

    RocketEscapeSceneEntityData_Russian* data = nullptr;
    engine::Handle<engine::Animation> anim;
    bool subscribed = false;
};

}  // namespace QV::Main
