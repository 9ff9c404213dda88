// A player's ship: steered by its seat's stick (smoothed facing, 3.7 units a second at full stick), its
// weapons firing by themselves in volleys at the nearest enemy in range, pickups, heals and offer items
// taken by touch, damage with the reduction at low hit points and the 0.1 s guard, destruction and revive.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/shooting/spacewar/SpaceWarRules.h"
#include "game/shooting/spacewar/SpeaceWarEntityData_Russian.h"
#include "game/shooting/spacewar/SpeaceWarMoveObjEntity_Russian.h"

namespace QV::Main {

class SpeaceWarPlayerShipEntity_Russian : public SpeaceWarMoveObjEntity_Russian {
    ENGINE_COMPONENT(SpeaceWarPlayerShipEntity_Russian)
public:
    static constexpr std::array<const char*, 4> kDefaultSprites{"ui_xingcunzhe_ship_3", "ui_xingcunzhe_ship_1",
                                                                "ui_xingcunzhe_ship_4", "ui_xingcunzhe_ship_2"};

    SpeaceWarPlayerShipEntity_Russian() = default;
    SpeaceWarPlayerShipEntity_Russian(const SpeaceWarPlayerShipEntity_Russian& other)
        : SpeaceWarMoveObjEntity_Russian(other) {}

    void SetOff() override;
    virtual void TakeDmg(float damage);
    virtual void ChangeSelfTeamColor(int seat);

    void OnWeaponPickUp(int kind);
    void ChangHP(float change);
    void ShipDead();
    void Revive(engine::Vector3 position);
    // Takes what a touched object's name says (a pickup "0" to "3", "HP", "ADUp", "ADRe").
    void Touch(engine::GameObject& other);

    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    float HP() const { return data != nullptr ? data->HP : 0.0f; }
    bool Owns(int kind) const { return kind >= 0 && kind < 4 && owned[static_cast<size_t>(kind)]; }
    bool Guarded() const { return guard > 0.0f; }
    SpeaceWarPlayerShipEntityData_Russian* Data() const { return data; }
    const PlayerHPData& HPRecord() const { return hPData; }
    engine::SpriteRenderer* Body() const { return body.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Fire(int kind, const SpaceWarRules::Volley::Shots& shots);
    engine::Vector3 BarrelPos(int kind) const;
    // The direction of one shot: at the target's recorded position, else along the facing.
    engine::Vector2 GetNearTarDir(int kind);

    SpeaceWarPlayerShipEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> shipTrans;
    engine::Handle<engine::SpriteRenderer> body;
    std::array<engine::Handle<engine::Transform>, 3> m_WPs;
    std::array<bool, 4> owned{};
    std::array<SpaceWarRules::Volley, 4> volleys;
    PlayerHPData hPData;
    float guard = 0.0f;
};

}  // namespace QV::Main
