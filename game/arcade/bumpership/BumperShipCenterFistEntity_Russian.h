// The bumper pool's centre piece: it turns clockwise at half a turn per second and every 2 s punches with
// two or four of its fists (each punch a clip that reaches out and switches the fist's "Knife" on and off).
#pragma once

#include <array>
#include <span>

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "framework/core/Entity.h"
#include "game/arcade/bumpership/BumperShipEntityData_Russian.h"

namespace QV::Main {

class BumperShipCenterFistEntity_Russian : public Entity {
    ENGINE_COMPONENT(BumperShipCenterFistEntity_Russian)
public:
    BumperShipCenterFistEntity_Russian() = default;
    BumperShipCenterFistEntity_Russian(const BumperShipCenterFistEntity_Russian& other) : Entity(other) {}

    void SelfRota();
    void ShowFistOut(std::span<const int> ids);
    void ShowFistOut(int idx);

    int FistOutTimes() const { return fistOutTimes; }
    std::span<const int> LastFists() const { return tmpFistids; }
    float CenterAngle() const { return angle; }
    engine::Collider2D* FistCollider(int idx) const;
    bool Punching() const { return punching; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    engine::Routine FistsOut();

    BumperShipCenterFistEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> m_Center;
    std::array<engine::Handle<engine::Collider2D>, BumperShipRules::kFists> m_Col_Fists;
    std::array<engine::Handle<engine::SpriteRenderer>, BumperShipRules::kFists> m_Spr_Fists;
    std::array<engine::Handle<engine::Animation>, BumperShipRules::kFists> m_Anim_Fists;
    engine::Vector2 dftFistSize{0.0f, 0.0f};
    int fistOutTimes = 0;
    std::span<const int> tmpFistids;
    float angle = 0.0f;
    bool punching = false;
};

}  // namespace QV::Main
