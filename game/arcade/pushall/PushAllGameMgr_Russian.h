// Ice-disk push-out's manager: the disk, the characters (made when the countdown ends), the falls ruled at
// the end of their physics step, the finish button once the people are out, the last one on the ice.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/arcade/pushall/PushAllEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

class PushAllGameMgr_Russian : public ZQGameMgrInstance_Russian<PushAllGameMgr_Russian> {
public:
    using R = PushAllRules;

    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return outs.InPlay(seat); }

    void ShowGround();
    // The seat's character at its spawn point facing the centre; the button is none for a computer seat.
    PushAllPlayerEntityData_Russian* ShowPlayer(int seat, AniButton_Russian* button);
    void ClearPlayer();
    // A character fell: out at once, ruled with the step's other falls when the step ends.
    void ChackWinner(int seat);
    // After each physics step: the step's falls ruled (the last one on the ice wins).
    void EndStep();
    void ShowEff(engine::Vector2 position);
    // Every seat that people play has fallen (the computers stop aiming); false with no person seat.
    bool IsPlayerDead() const;

    const std::vector<PushAllPlayerEntityData_Russian*>& PlayerDatas() const { return playerDatas; }
    PushAllPlayerEntity_Russian* Player(int seat) const;
    PushAllGroundEntity_Russian* Ground() const { return ground != nullptr ? ground->Entity : nullptr; }
    const Elimination& Outs() const { return outs; }
    engine::RandomStream& Rng() { return rng; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<PushAllGameMgr_Russian>;
    PushAllGameMgr_Russian() = default;

    void HideMatch();
    void Forget();

    std::array<std::unique_ptr<PushAllPlayerEntityData_Russian>, 4> owned;
    std::vector<PushAllPlayerEntityData_Russian*> playerDatas;
    std::unique_ptr<PushAllGroundEntityData_Russian> ground;
    SpawnPool entities;
    Elimination outs;
    engine::RandomStream rng;
};

}  // namespace QV::Main
