// A traffic-jam car: steered by its seat's stick or by the computer, it tilts as it steers, loses a hit point
// at most once a second to a crossing vehicle (smoke, fire, then it breaks down), is knocked back 0.15 s by
// every touch, and falls into the water past either water line. It is out once, whichever comes first.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/trafficjam/TrafficJamEntityData_Russian.h"

namespace QV::Main {

class TrafficJamCarEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(TrafficJamCarEntity_Russian)
public:
    TrafficJamCarEntity_Russian() = default;
    TrafficJamCarEntity_Russian(const TrafficJamCarEntity_Russian& other) : Entity(other) {}

    void SetCarPosition(engine::Vector2 direction, float speed, float dt);
    void SetCarRotate(float y);
    void SetBreakedState();
    // A crossing vehicle's hit: one hit point unless the 1 s guard runs.
    void Hit();
    void FallIntoWater();
    void BreakDown();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    int Seat() const { return data != nullptr ? data->playerid : -1; }
    int HP() const { return data != nullptr ? data->HP : 0; }
    bool CanHurt() const { return data != nullptr && data->CanHurt; }
    bool IsAi() const { return isAi; }
    bool Leaving() const { return haveFallIntoWater || broken; }
    engine::Vector2 AiDir() const { return aiRandomDic; }
    float Tilt() const { return data != nullptr ? data->TempAngle : 0.0f; }
    bool Knocked() const { return knockLeft > 0.0f; }
    bool SmokeShown() const;
    bool FireShown() const;
    bool ExplosionShown() const;
    // The car's picture and its shadow's (tests).
    const engine::SpriteRenderer* Picture() const { return spr_car.Get(); }
    const engine::SpriteRenderer* ShadowPicture() const { return spr_shadow.Get(); }
    engine::Vector2 Position2() const;
    // Puts the car at a point at once (tests).
    void Place(engine::Vector2 position);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    void Touch(engine::Collider2D& other, bool entering);
    // Hidden, then out (the manager's ChackWinID).
    void Leave();
    // The seat's skin from the shop's item atlas on the car and its shadow, or the seat's own car.
    void ChangeRender();

    TrafficJamCarEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> carRoot;
    engine::Handle<engine::SpriteRenderer> spr_car;
    engine::Handle<engine::SpriteRenderer> spr_shadow;
    engine::Handle<engine::GameObject> smokeEffect;
    engine::Handle<engine::GameObject> fireEffect;
    engine::Handle<engine::GameObject> expEff;
    engine::Tween glide;
    engine::Tween fallQuence;
    engine::Tween delay;
    engine::Tween guard;
    engine::Vector2 aiRandomDic;
    engine::Vector2 knockDir;
    float knockLeft = 0.0f;
    bool haveFallIntoWater = false;
    bool broken = false;
    bool isAi = false;
};

}  // namespace QV::Main
