// Football's ball: a physics body that grows with its speed, spins its picture, flashes on the walls,
// throttles its kick sound, is taken by a player who touches it and counts a goal once.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/freefootball/FreeFootballEntityData_Russian.h"

namespace QV::Main {

class FreeFootballBallEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(FreeFootballBallEntity_Russian)
public:
    FreeFootballBallEntity_Russian() = default;
    FreeFootballBallEntity_Russian(const FreeFootballBallEntity_Russian& other) : Entity(other) {}

    // Free: solid, dynamic, drawn with its trail.
    void ShowBall();
    // Held: a hidden, static trigger.
    void HideBall();
    // A kick along the direction.
    void BeShoot(engine::Vector2 direction);
    // The kick-off: asleep at triple size and transparent, growing and fading in over a second.
    void ResetState();
    // The wall flash.
    void HightLight();
    void MoveTo(engine::Vector2 at);
    // The drawn size factor: the picture, its flash and its shadow grow; the collider keeps the asset's size,
    // so a steady frame never rebuilds its shape.
    void SetLook(float scale);
    float Look() const { return look; }

    engine::Vector2 Position2() const;
    engine::Vector2 Velocity() const;
    bool BeHeldIn() const { return data != nullptr && data->BeHeldIn; }
    void SetBeHeldIn(bool held) {
        if (data != nullptr) data->BeHeldIn = held;
    }
    bool Free() const { return free; }
    bool Resetting() const { return showAni.IsActive(); }
    bool Flashing() const { return whiteAni.IsActive(); }
    bool KickSoundFlag() const { return isPlayingSound; }
    int KickSounds() const { return kickSounds; }
    engine::Rigidbody2D* Body() const { return rb2d.Get(); }
    engine::Collider2D* Collider() const { return collide.Get(); }
    engine::SpriteRenderer* Picture() const { return sprite.Get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    FreeFootballBallEntityData_Russian* data = nullptr;
    engine::Handle<engine::Rigidbody2D> rb2d;
    engine::Handle<engine::Collider2D> collide;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::SpriteRenderer> white;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Tween showAni;
    engine::Tween whiteAni;
    // The kick sound's throttle: set once it played, cleared a gap after a later contact.
    bool isPlayingSound = false;
    float soundGapLeft = 0.0f;
    int kickSounds = 0;
    bool free = true;
    float look = 1.0f;
    // The drawn parts and their sizes in the asset.
    std::array<engine::Handle<engine::Transform>, 3> lookParts;
    std::array<engine::Vector3, 3> lookBase{};
};

}  // namespace QV::Main
