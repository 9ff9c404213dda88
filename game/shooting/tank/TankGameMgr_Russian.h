// The tank battle's manager: the arena of the chosen map, one tank per seat of the roster in its skin, the
// shown tanks the turrets aim at, shells, hits told to the HUD, who is out, and the last tank standing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"
#include "game/shooting/tank/TankEntityData.h"

namespace QV::Main {

class TankEntity;

class TankGameMgr_Russian : public ZQGameMgrInstance_Russian<TankGameMgr_Russian> {
public:
    static constexpr int kDefaultArenaType = 107011;
    using HudCallback = std::function<void(int seat, engine::Vector3 world)>;

    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void ResetGame() override;
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return outs.InPlay(seat); }

    void ShowStage();
    // The tank type of a seat and its skin row (null without one).
    int GetEntityID(int seat, const QVShopInfo*& skin) const;
    TankEntityData* ShowTankPlayer(int seat, HudCallback onHud);
    TankEntityData* ShowTankAI(int seat, HudCallback onHud);
    void ShowShell(engine::Vector3 position, float heading, int seat, engine::Color color);

    void AddTankTrans(TankEntity* tank);
    void RemoveTankTrans(TankEntity* tank);
    void ClearTankTrans() { m_TankTrans.clear(); }
    // The seat of the nearest other shown tank, or -1.
    int NearestTank(const TankEntity& tank) const;
    TankEntity* Tank(int seat) const;
    const std::vector<TankEntity*>& ShownTanks() const { return m_TankTrans; }
    const std::vector<TankEntityData*>& PlayerDatas() const { return playerDatas; }

    // A tank at 0 hit points: out of the battle; the step's outs are ruled when it ends.
    void ChackWinner(int seat);
    // Rules the outs of the last physics step (run first in the next one).
    void EndStep();
    void OnGameOver(int winner);
    // A hit changed the bars.
    void HPChanged();
    void ShakeCamera();

    const Elimination& Outs() const { return outs; }
    engine::RandomStream& Random() { return random; }
    int ShellsLive() { return shells.LiveCount(); }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<TankGameMgr_Russian>;
    TankGameMgr_Russian() = default;

    TankEntityData* ShowTank(int seat, bool computer, HudCallback onHud);
    void ClearEntities();
    void Forget();

    std::vector<std::unique_ptr<TankEntityData>> owned;
    std::vector<TankEntityData*> playerDatas;
    std::vector<TankEntity*> m_TankTrans;
    std::unique_ptr<TankBattlefieldEntityData> stage;
    Elimination outs;
    SpawnPool shells;
    engine::RandomStream random;
    engine::Tween shake;
};

}  // namespace QV::Main
