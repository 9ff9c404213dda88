// The bumper pool: walls, corner bumpers and ten wall spikes that come out in random groups (three, later
// five) and the same group goes back 3 s later. Its physics step also rules the boats sunk in the last one.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/bumpership/BumperShipEntityData_Russian.h"

namespace QV::Main {

class BumperShipSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(BumperShipSceneEntity_Russian)
public:
    BumperShipSceneEntity_Russian() = default;
    BumperShipSceneEntity_Russian(const BumperShipSceneEntity_Russian& other) : Entity(other) {}

    void ShowOutSpikes(std::span<const int> ids, bool isout);
    void ShowOutSpikes(int id, bool isout);

    int SpikeTimes() const { return spikeTimes; }
    // The spikes of the current cycle.
    std::span<const int> CycleSpikes() const {
        return std::span<const int>(tmpSpikeids.data(), static_cast<size_t>(tmpSpikeCount));
    }
    engine::Transform* Spike(int id) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    engine::Routine SpikesOut();

    BumperShipSceneEntityData_Russian* data = nullptr;
    std::array<engine::Handle<engine::Transform>, BumperShipRules::spikesCount> m_Spikes;
    std::array<engine::Tween, BumperShipRules::spikesCount> m_SpikeTwns;
    // The pool's own copy of the cycle's spikes, so the group that came out is the group that goes back.
    std::array<int, BumperShipRules::spikesCount> tmpSpikeids{};
    int tmpSpikeCount = 0;
    int spikeTimes = 0;
};

}  // namespace QV::Main
