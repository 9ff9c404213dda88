// The space shooter's scene: the level sequence (spawn rounds from the four edges, completion, endless
// growth), each seat's weapon pickups, the heal items that pop out of kills and home on their killer, the
// two offer items, the upgrade burst, the co-op laser that fires when every living ship gathers in its
// circle, and the death laser that sweeps the field at each level's end.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "appfw/event/EventHandler.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/shooting/spacewar/SpaceWarRules.h"
#include "game/shooting/spacewar/SpeaceWarEntityData_Russian.h"

namespace QV::Main {

class SpeaceWarSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(SpeaceWarSceneEntity_Russian)
public:
    static constexpr std::array<const char*, 4> kItemSprites{"ui_xingcunzhe_zidan_2", "ui_xingcunzhe_zidan_1",
                                                             "ui_xingcunzhe_zidan_3", "ui_xingcunzhe_wuqi5"};

    SpeaceWarSceneEntity_Russian() = default;
    SpeaceWarSceneEntity_Russian(const SpeaceWarSceneEntity_Russian& other) : Entity(other) {}

    virtual void MessageListener(const void* sender, appfw::GameEventArgs& args);

    void OnStartNextWave();
    void LevelComplt();
    void Showitem(int seat, int rowIndex);
    void OnShowHPitem(engine::Vector3 position);
    engine::GameObject* GetAvailableHPitem();
    void AdWeaponitemFly();
    void ActiveCoopLaser();
    void LaunchCoopLaser();
    void DeathLaser();
    void StopRoutines();

    // The nearest thing a ship may fly to: a weapon pickup and the upgrade item (when weapons is set) or the
    // revive-others item; none when none shows. Heal items home on their ship by themselves.
    std::optional<engine::Vector3> NearestItem(engine::Vector3 at, bool weapons) const;

    const SpaceWarRules::Waves& Waves() const { return waves; }
    const SpaceWarRules::LevelRun& Run() const { return run; }
    const SpaceWarRules::CoopGauge& Gauge() const { return gauge; }
    const SpaceWarRules::EdgePicker& Edges() const { return edges; }
    int ItemFlying() const { return itemFlying; }
    engine::Vector3 CoopLaserPos() const { return m_RandC_LaserPos; }
    bool CoopLaserFiring() const;
    bool DeathLaserSweeping() const { return sweep >= 0.0f; }
    engine::GameObject* Pickup(int seat, int i) const;
    engine::GameObject* HealItem(int i) const;
    engine::GameObject* AdUpItem() const { return m_AdUpitem.Get(); }
    engine::GameObject* AdReItem() const { return m_AdReitem.Get(); }
    engine::GameObject* BurstHolder(int seat) const;
    engine::GameObject* CoopLaser() const { return m_Co_opLaser.Get(); }
    engine::GameObject* CoopBeam() const { return m_Co_opBeam.Get(); }
    engine::GameObject* HintLight(int i, bool lit) const;
    engine::GameObject* DeathLaserObject() const { return m_DeathLaser.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

private:
    appfw::EventHandler Handler();
    void CountCoopLaser();
    void SetAdItems();
    void HideAdItems();

    SpaceWarRules::Waves waves;
    SpaceWarRules::EdgePicker edges;
    SpaceWarRules::LevelRun run;
    SpaceWarRules::CoopGauge gauge;
    int tmpspDir = -1;

    engine::Handle<engine::GameObject> m_DeathLaser;
    engine::Handle<engine::GameObject> m_Co_opLaser;
    engine::Handle<engine::GameObject> m_Co_opBeam;
    engine::Handle<engine::GameObject> m_Co_opLaserUD;
    engine::Handle<engine::GameObject> m_Co_opLaser_LightsHolder;
    std::array<engine::Handle<engine::GameObject>, 4> m_Co_opLaser_BaseLts;
    std::array<engine::Handle<engine::GameObject>, 4> m_Co_opLaser_Lights;
    engine::Vector3 m_RandC_LaserPos;
    engine::Handle<engine::GameObject> m_AdUpitem;
    engine::Handle<engine::GameObject> m_AdReitem;
    std::array<std::array<engine::Handle<engine::GameObject>, 3>, 4> m_items;
    std::array<engine::Vector3, 3> m_itemsStartPos{};
    std::array<engine::Handle<engine::GameObject>, 4> m_ADUpitemHolders;
    // The sprites of the burst being started (kept to reuse its storage).
    std::vector<engine::SpriteRenderer*> burstStars;
    std::array<engine::Handle<engine::GameObject>, 4> m_HPitems;
    int itemFlying = 0;
    HPitemFlyData flyData;
    engine::Handle<engine::GameObject> tmphp;
    engine::Tween hpPop;
    engine::Tween laserOff;
    // The death laser's sweep, 0 to 1 across the view; below 0 when none runs.
    float sweep = -1.0f;
    engine::Vector3 sweepCentre;
    bool listening = false;
};

}  // namespace QV::Main
