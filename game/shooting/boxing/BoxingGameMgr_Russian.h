// The boxing ring's manager: the ring, one boxer per seat of the roster, the boxers still in the ring (the
// computer's targets), whose punch lands on whom, who is out, and the last boxer in the ring.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/LastStanding.h"
#include "game/shooting/boxing/BoxingEntityData_Russian.h"

namespace QV::Main {

class BoxingPlayerEntity_Russian;

class BoxingGameMgr_Russian : public ZQGameMgrInstance_Russian<BoxingGameMgr_Russian> {
public:
    void InGame() override;
    void OverGame() override;
    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void ResetGame() override;
    bool SeatInPlay(int seat) const override { return standing.InPlay(seat); }

    void ShowBattleGround();
    // Shows the seat's boxer, steered by its stick or by the computer.
    BoxingPlayerEntityData_Russian* ShowBoxingPlayer(int seat, bool steered);
    void AddBoxerTrans(BoxingPlayerEntity_Russian* boxer);
    void RemoveBoxerTrans(BoxingPlayerEntity_Russian* boxer);
    void ClearBoxerTrans() { m_BoxerTrans.clear(); }
    // The nearest other boxer still in the ring, or null.
    const BoxingPlayerEntity_Russian* NearestBoxer(const BoxingPlayerEntity_Russian& boxer) const;
    // The boxer the puncher's fist lands on (the nearest in reach), or null.
    BoxingPlayerEntity_Russian* StruckBy(const BoxingPlayerEntity_Russian& puncher) const;
    BoxingPlayerEntity_Russian* Boxer(int seat) const;
    void ShowEffect(engine::Vector3 position);

    // The seat left the ring: out of the match; the step's outs are ruled when it ends.
    void ChackWinner(int seat);
    // Rules the outs of the last physics step (run first in the next one).
    void EndStep();

    const std::vector<BoxingPlayerEntityData_Russian*>& PlayerDatas() const { return playerDatas; }
    const std::vector<BoxingPlayerEntity_Russian*>& BoxersInRing() const { return m_BoxerTrans; }
    const Elimination& Outs() const { return standing.Outs(); }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<BoxingGameMgr_Russian>;
    BoxingGameMgr_Russian() = default;

    void ClearEntities();
    void Forget();
    void OnGameOver(int winner);

    std::vector<std::unique_ptr<BoxingPlayerEntityData_Russian>> owned;
    std::vector<BoxingPlayerEntityData_Russian*> playerDatas;
    std::vector<BoxingPlayerEntity_Russian*> m_BoxerTrans;
    std::unique_ptr<BoxingBattleGroundEntityData_Russian> stage;
    LastStanding standing;
};

}  // namespace QV::Main
