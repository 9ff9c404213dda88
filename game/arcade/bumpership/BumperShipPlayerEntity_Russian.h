// A bumper boat: thrust along the stick (or the computer's heading) and turned toward it; it bounces off
// boats, bumpers and walls with a squash of its picture; each "Knife" (fist or spike) it touches costs a hit
// point and a buoy, and at 0 it sinks.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/bumpership/BumperShipEntityData_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class BumperShipPlayerEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(BumperShipPlayerEntity_Russian)
public:
    BumperShipPlayerEntity_Russian() = default;
    BumperShipPlayerEntity_Russian(const BumperShipPlayerEntity_Russian& other) : Entity(other) {}

    // A person's boat steers from its seat's stick once its joystick is handed over (switched on here).
    void BindJoyStick(JoyStickFLW_Russian* js);
    void ChangeSelfTeamColor(int id);
    void RotaShip(engine::Vector2 direction, float dt);
    void Move(engine::Vector2 direction, float speed);
    void ChangHP();
    void Hited();
    void HitWall();
    void Dead();
    void RandomChangeAiDir();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    int HP() const { return data != nullptr ? data->HP : 0; }
    bool Active() const { return m_Active; }
    bool IsAi() const { return isAi; }
    bool Steerable() const { return isAi || m_JoyStick; }
    engine::Vector2 AiDir() const { return aiDir; }
    float Heading() const { return heading; }
    int BuoysShown() const;
    bool HitFlashShown() const;
    engine::Vector3 PictureScale() const;
    engine::Rigidbody2D* Body() const { return rb2d.Get(); }
    engine::Vector2 Position2() const;
    // Puts the boat at a point at rest (tests).
    void Place(engine::Vector2 position);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    void Steer(float seconds);
    static bool Started();

    BumperShipPlayerEntityData_Russian* data = nullptr;
    engine::Handle<JoyStickFLW_Russian> m_JoyStick;
    engine::Handle<engine::SpriteRenderer> m_Spr;
    engine::Handle<engine::SpriteRenderer> m_HitedSpr;
    engine::Handle<engine::Rigidbody2D> rb2d;
    std::array<engine::Handle<engine::SpriteRenderer>, BumperShipRules::kBuoys> m_Buoys;
    engine::Tween m_ScalTwn;
    engine::Tween m_HitTwn;
    engine::Tween aiTimer;
    engine::Vector3 m_BounceScal{0.5f, 0.5f, 0.5f};
    engine::Vector3 m_DftScal{1.0f, 1.0f, 1.0f};
    float heading = 0.0f;
    bool m_Active = false;
    bool isAi = false;
    engine::Vector2 aiDir;
};

}  // namespace QV::Main
