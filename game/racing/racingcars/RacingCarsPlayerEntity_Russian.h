// A racing car: a physics body pushed each step toward its seat's stick or, for the computer, toward the
// track's next waypoint; it turns toward where it is pushed. Gates count its laps, speed pads boost it for
// half a second, the side walls wrap it across the screen, and on the bridge tracks the zones put it on the
// deck or in the underpass, where it meets only the cars on its own level.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/racingcars/RacingCarsEntityData_Russian.h"

namespace QV::Main {

class JoyStickFLW_Russian;

class RacingCarsPlayerEntity_Russian : public Entity, public engine::ContactListener2D {
    ENGINE_COMPONENT(RacingCarsPlayerEntity_Russian)
public:
    RacingCarsPlayerEntity_Russian() = default;
    RacingCarsPlayerEntity_Russian(const RacingCarsPlayerEntity_Russian& other) : Entity(other) {}

    // The seat's joystick drives this car from now on (a person's seat).
    void BindJoyPad(JoyStickFLW_Russian* joystick);
    void SetLightAct(bool on);
    void ChangeRander(int seat);
    engine::Vector2 GetNextPoint();
    void MovePhysics(engine::Vector2 direction, float force, float dt);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    int Seat() const { return data != nullptr ? data->PlayerId : -1; }
    RacingCarsPlayerEntityData_Russian* Data() const { return data; }
    const RacingCarsRules::LapState& Lap() const { return lap; }
    bool IsAI() const { return isAI; }
    bool IsWin() const { return lap.won; }
    bool JoyBound() const { return joyBound; }
    float CurForce() const { return curForce; }
    float Heading() const;
    int SortOrder() const;
    RacingCarsRules::Level Level() const { return level; }
    const RacingCarsRules::Chase& Chase() const { return chase; }
    bool LightShown() const;
    engine::Vector2 Position2() const;
    engine::Vector2 Velocity() const;
    engine::Rigidbody2D* Body() const { return m_Rb2d.Get(); }
    engine::Collider2D* Collider() const { return m_Col.Get(); }
    engine::SpriteRenderer* Picture() const { return m_CarSpr.Get(); }
    // Puts the car at a point with a heading and no speed (tests).
    void Place(engine::Vector2 position, float heading, engine::Vector2 velocity = {0.0f, 0.0f});

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    engine::Routine CarSpeedUP();
    void EnterGate(engine::Collider2D& gate);
    void HitPad(engine::Collider2D& pad);
    void WrapAcross(RacingCarsRules::Wrap wrap);
    void ChangeLevel(RacingCarsRules::Level next);
    void ClearTrails();

    RacingCarsPlayerEntityData_Russian* data = nullptr;
    engine::Handle<engine::Rigidbody2D> m_Rb2d;
    engine::Handle<engine::Collider2D> m_Col;
    engine::Handle<engine::SpriteRenderer> m_CarSpr;
    engine::Handle<engine::SortingGroup> m_SortLayer;
    engine::Handle<engine::TrailRenderer> m_TrailR, m_TrailL;
    engine::Handle<engine::SpriteRenderer> m_Light;
    engine::RoutineHandle m_SpeedUp_IE;
    engine::Tween lightFade;
    RacingCarsRules::LapState lap;
    RacingCarsRules::Chase chase;
    RacingCarsRules::Level level = RacingCarsRules::Level::Neutral;
    float curForce = RacingCarsRules::kAccForce;
    bool isAI = false;
    bool joyBound = false;
};

}  // namespace QV::Main
