// Breaking platforms' manager: the 18 x 9 grid, the characters, falls ruled at the end of their step, the
// finish button once every person has fallen, the pause button off once the winner is known.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

class BrokenPlatformsGameMgr_Russian : public ZQGameMgrInstance_Russian<BrokenPlatformsGameMgr_Russian> {
public:
    using R = BrokenPlatformsRules;

    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void OverGame() override;
    void StopGame() override;
    bool SeatInPlay(int seat) const override { return elimination.InPlay(seat); }

    void CreateFallEffectEntity(engine::Vector2 position);
    // A character fell: out now, ruled with the step's other falls when the step ends.
    void CheckGameOver(int seat);
    void EndStep();
    void ReleasePooled(EntityData* data);
    // The computer's next platform among the neighbours of its own platforms.
    std::optional<GridIndex> PickTarget(const BrokenPlatformsPlayerEntityData_Russian& character);

    BrokenPlatformsPlatformEntityData_Russian* Platform(GridIndex index) const;
    int HPAt(GridIndex index) const;
    BrokenPlatformsPlayerEntity_Russian* Player(int seat) const;
    BrokenPlatformsPlayerEntityData_Russian* PlayerData(int seat) const;
    bool IsGameOver() const { return isGameOver; }
    int PlayerCount() const { return R::PlayerCount(static_cast<int>(gameMode)); }
    bool FinishShown() const { return finishPushed; }
    const Elimination& Out() const { return elimination; }
    engine::RandomStream& Rng() { return rng; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<BrokenPlatformsGameMgr_Russian>;
    BrokenPlatformsGameMgr_Russian() = default;

    void CreatePlatformBgEntity();
    void CreateAllPlatforms();
    void CreatePlayerEntity(int seat, engine::Vector2 at);
    void ClearMatch();
    void ReleaseInFlight();
    void Forget();

    std::array<std::unique_ptr<BrokenPlatformsPlatformEntityData_Russian>, R::kMapWidth * R::kMapHeight> platforms;
    std::array<std::unique_ptr<BrokenPlatformsPlayerEntityData_Russian>, 4> playerDic;
    std::unique_ptr<BrokenPlatformsBgEntityData_Russian> background;
    SpawnPool entities;
    std::vector<EntityData*> inFlight;
    Elimination elimination;
    engine::RandomStream rng;
    bool isGameOver = true;
    bool finishPushed = false;
};

}  // namespace QV::Main
