// The Ludo board: reads its squares and bases from the asset, hands itself to the manager when shown, and
// plays the home effect.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "framework/core/Entity.h"
#include "game/party/ludo/LudoEntityData_Russian.h"

namespace QV::Main {

class LudoChassMapEntity_Russian : public Entity {
    ENGINE_COMPONENT(LudoChassMapEntity_Russian)
public:
    LudoChassMapEntity_Russian() = default;
    LudoChassMapEntity_Russian(const LudoChassMapEntity_Russian& other) : Entity(other) {}

    // Reads the squares "MapPoint_{i}" and bases "MapBase_{i}" into the data's lists.
    void ResetData();
    // The first square whose index equals the index; null when none.
    MapPointData_Russian* GetMapPointByIndex(int index) const;
    void PlayWinEffect();

    LudoChassMapEntityData_Russian* MapData() const { return m_MapData; }
    engine::ParticleSystem* WinEffect() const { return Eff_Win.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    LudoChassMapEntityData_Russian* m_MapData = nullptr;
    engine::Handle<engine::Transform> Points;
    engine::Handle<engine::Transform> Bases;
    engine::Handle<engine::ParticleSystem> Eff_Win;
};

}  // namespace QV::Main
