// A spinning-hammer car: its body turns toward the stick and the car drives where the body points, its
// hammers spin around it; a strike of another car's hammer costs a hit point and shakes the car's picture,
// its own hammer striking another car spins up for 0.5 s, and pickups give 6 s of speed or an extra hammer.
// A computer car steers at random points of the arena.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/rotatehammer/RotateHammerEntityData_Russian.h"

namespace QV::Main {

class RotateHammerPlayerEntity_Russian;

// On a car's body collider and on each hammer head: hands the trigger contacts of that collider to its car.
class RotateHammerPart_Russian : public engine::Behaviour, public engine::ContactListener2D {
    ENGINE_COMPONENT(RotateHammerPart_Russian)
public:
    RotateHammerPart_Russian() = default;
    RotateHammerPart_Russian(const RotateHammerPart_Russian& other)
        : engine::Behaviour(other), isHammer(other.isHammer) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // A body still on a pickup when the match starts takes it then.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    // The seat of the car a collider belongs to, or -1.
    static int OwnerOf(const engine::Collider2D& collider);

    bool isHammer = false;
    RotateHammerPlayerEntity_Russian* owner = nullptr;
};

class RotateHammerPlayerEntity_Russian : public Entity {
    ENGINE_COMPONENT(RotateHammerPlayerEntity_Russian)
public:
    RotateHammerPlayerEntity_Russian() = default;
    RotateHammerPlayerEntity_Russian(const RotateHammerPlayerEntity_Russian& other) : Entity(other) {}

    void ChangeSelfTeamColor(int id);
    void SetLightAct(bool b);
    void ChangeAIDir();
    void MoveLerpCar(engine::Vector2 direction, float speed, float dt);
    void HammerSelfRotate(float speed, float dt);
    void HPDown();
    void Despawn();

    // A trigger contact of the body or of a hammer head.
    void OnBodyTouched(engine::Collider2D& other);
    void OnHammerTouched(engine::Collider2D& other);

    int Seat() const { return data != nullptr ? data->PlayerId : -1; }
    int HP() const { return data != nullptr ? data->HP : 0; }
    RotateHammerPlayerEntityData_Russian* Data() const { return data; }
    bool IsAi() const { return isAi; }
    bool IsSpeedUp() const { return isSpeedUP; }
    float CurRotaSpeed() const { return curRotaSpeed; }
    float CurCarSpeed() const { return curCarSpeed; }
    float BodyHeading() const { return bodyHeading; }
    float HammerAngle() const;
    engine::Vector2 AiDir() const { return aiDir; }
    int ExtraHammers() const { return static_cast<int>(m_Hammers.size()); }
    bool LightShown() const;
    engine::Vector2 Position2() const;
    // The picture's offset from the car's driven pose (the hit shake moves only the picture).
    engine::Vector2 PictureOffset() const;
    // Puts the car at a point (tests).
    void Place(engine::Vector2 position);
    // The hammer heads: the car's own first, then the extra ones.
    std::vector<engine::Transform*> HammerHeads() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

private:
    engine::Routine HammerSpeedUP(float speed);
    engine::Routine CarSpeedUP();
    engine::Routine AddHammer();
    void Steer(float seconds);
    void BindParts(engine::Transform& root);
    void Pickup(engine::Collider2D& other);
    bool Started() const;

    RotateHammerPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> m_Car;
    engine::Handle<engine::Transform> m_Picture;
    engine::Handle<engine::Transform> m_HammerHolder;
    engine::Handle<engine::GameObject> m_Light;
    engine::Handle<engine::GameObject> m_HammerObj;
    std::vector<engine::Handle<engine::GameObject>> m_Hammers;
    engine::RoutineHandle m_ItemSpeedUp_IE;
    engine::Handle<engine::SpriteRenderer> spr_car, spr_head, spr_body, spr_hand_R, spr_hand_L;
    engine::Handle<engine::SpriteRenderer> spr_OutLine1, spr_OutLine2;
    engine::Handle<engine::TrailRenderer> trail_Hammer;
    engine::Vector2 moveDir;
    float curRotaSpeed = RotateHammerRules::HammerNormalSpeed;
    float curCarSpeed = RotateHammerRules::MoveSpeed;
    float bodyHeading = 0.0f;
    float hammerAngle = 0.0f;
    bool isSpeedUP = false;
    bool isAi = false;
    engine::Vector2 aiDir;
    engine::Tween aiTimer;
    engine::Tween shake;
};

}  // namespace QV::Main
