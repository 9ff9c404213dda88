// Spinning-hammer cars' manager: the arena, one car per seat of the roster, a pickup every 5 s away from the
// cars (a few at most on the field), who is out, and the last car left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/timer/Timer.h"
#include "game/arcade/rotatehammer/RotateHammerEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

class RotateHammerGameMgr_Russian : public ZQGameMgrInstance_Russian<RotateHammerGameMgr_Russian> {
public:
    using MoveCallback = std::function<void(int seat, engine::Vector3 position)>;

    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return outs.InPlay(seat); }

    void ShowScene();
    RotateHammerPlayerEntityData_Russian* ShowPlayers(int id);
    void SpownItem();
    void ShowItem(RotateHammerRules::ItemType type);
    engine::Vector2 GetRandomItemPos();
    // A pickup went (collected or hidden): its data goes back.
    void ItemGone(RotateHammerItemEntityData_Russian* data);
    int ItemsLive() { return items.LiveCount(); }

    // A car at 0 hit points: out; the step's outs are ruled when it ends.
    void PlayerDead(int seat);
    // Rules the outs of the last physics step (run first in the next one).
    void EndStep();
    void ShowWinner(int winner);
    void HPChanged();

    const std::vector<RotateHammerPlayerEntityData_Russian*>& Players() const { return m_Players; }
    RotateHammerPlayerEntity_Russian* Car(int seat) const;
    const Elimination& Outs() const { return outs; }
    engine::RandomStream& Random() { return random; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<RotateHammerGameMgr_Russian>;
    RotateHammerGameMgr_Russian() = default;

    void ClearEntities();
    void Forget();

    std::vector<std::unique_ptr<RotateHammerPlayerEntityData_Russian>> owned;
    std::vector<RotateHammerPlayerEntityData_Russian*> m_Players;
    std::unique_ptr<RotateHammerSceneEntityData_Russian> scene;
    std::vector<RotateHammerItemEntityData_Russian*> liveItems;
    Elimination outs;
    SpawnPool items;
    engine::RandomStream random;
    engine::Timer spownItemTimer;
};

}  // namespace QV::Main
