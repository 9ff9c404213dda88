// A race car on its path: its seat's button (read from the seat's input) or the computer works its throttle;
// it shows its drive (position, heading, exhaust by speed, spin-out smoke) and reports each lap to the manager.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/racing/singlerace/RaceCarDrive.h"
#include "game/racing/singlerace/RaceEntityData_Russian.h"

namespace QV::Main {

class RaceCarEntity_Russian : public Entity {
    ENGINE_COMPONENT(RaceCarEntity_Russian)
public:
    RaceCarEntity_Russian() = default;
    RaceCarEntity_Russian(const RaceCarEntity_Russian& other) : Entity(other) {}

    void MoveCar();
    void StopCar();
    // From now on the seat's button presses and releases work the throttle.
    void TakeSeatButton();
    // Back on the (newly dealt) start row for a restart, its button not taken until the countdown ends.
    void ResetEntity();
    void StopSound();
    // The computer's bursts and rests, from now on (game time, kept by the match).
    void AICtrl();
    // The race ended with this car still out: it stops where it is, its computer driver and sound too.
    void StopRacing();

    const RaceCarDrive& Drive() const { return drive; }
    RaceCarEntityData_Russian* Data() const { return data; }
    bool AIPending() const { return aiCall.IsActive(); }
    engine::GameObject* FireEff() const { return fireEff.Get(); }
    engine::ParticleSystem* Exhaust(int i) const { return tw[static_cast<size_t>(i)].Get(); }
    engine::ParticleSystem* Smoke() const { return smoke.Get(); }
    engine::SpriteRenderer* CarSprite() const { return carSprite.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void Apply(const RaceCarDrive::Events& e);
    void ApplyPose();
    void ChangePtc();
    void ChangeRender();
    void AICarRunning();
    void AICarStop();

    RaceCarEntityData_Russian* data = nullptr;
    RaceCarDrive drive;
    int m_StartIndex = 0;
    engine::Handle<engine::SpriteRenderer> carSprite;
    engine::Handle<engine::ParticleSystem> smoke;
    engine::Handle<engine::GameObject> fireEff;
    std::array<engine::Handle<engine::ParticleSystem>, 3> tw;
    bool seatButton = false;
    std::optional<int> speedUpSoundID;
    // The computer's next switch: the end of a burst or of a rest.
    engine::Tween aiCall;
};

class RaceSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(RaceSceneEntity_Russian)
public:
    RaceSceneEntity_Russian() = default;
    RaceSceneEntity_Russian(const RaceSceneEntity_Russian& other) : Entity(other) {}
};

}  // namespace QV::Main
