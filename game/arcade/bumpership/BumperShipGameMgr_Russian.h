// Bumper boats' manager: the pool, the centre piece and one boat per seat of the roster, the hit points,
// who is sunk, and the last boat afloat.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/arcade/bumpership/BumperShipEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"

namespace QV::Main {

class BumperShipGameMgr_Russian : public ZQGameMgrInstance_Russian<BumperShipGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return outs.InPlay(seat); }

    BumperShipPlayerEntityData_Russian* ShowPlayer(int id);
    void ShowScene();
    void ShowCenterFist();

    // A boat sank: out once; the step's outs are ruled when it ends.
    void ChackGameOver(int seat);
    // Rules the outs of the last physics step (run first in the next one).
    void EndStep();
    void ShowWinner(int winner);
    // The hit points changed: the form refreshes its bars.
    void UpdateScore();

    const std::vector<BumperShipPlayerEntityData_Russian*>& Players() const { return m_players; }
    BumperShipPlayerEntity_Russian* Boat(int seat) const;
    BumperShipSceneEntity_Russian* Pool() const { return scene ? scene->Entity : nullptr; }
    BumperShipCenterFistEntity_Russian* CenterFist() const {
        return centerFist ? centerFist->Entity : nullptr;
    }
    const Elimination& Outs() const { return outs; }
    engine::RandomStream& Random() { return random; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<BumperShipGameMgr_Russian>;
    BumperShipGameMgr_Russian() = default;

    void ClearEntities();
    void Forget();

    std::vector<std::unique_ptr<BumperShipPlayerEntityData_Russian>> owned;
    std::vector<BumperShipPlayerEntityData_Russian*> m_players;
    std::unique_ptr<BumperShipSceneEntityData_Russian> scene;
    std::unique_ptr<BumperShipCenterFistEntityData_Russian> centerFist;
    Elimination outs;
    engine::RandomStream random;
};

}  // namespace QV::Main
