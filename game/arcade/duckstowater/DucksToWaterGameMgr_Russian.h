// The duck stampede's manager: the bank and the players, the ducks' schedule (singles, then waves), splashes,
// falls ruled at the end of their step, the finish button once every person is in the water, the winner.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/arcade/duckstowater/DucksToWaterEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

class DucksToWaterGameMgr_Russian : public ZQGameMgrInstance_Russian<DucksToWaterGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void OverGame() override;
    void StopGame() override;
    bool SeatInPlay(int seat) const override { return elimination.InPlay(seat); }

    void RandomCreateDuck();
    void CreateSprayEntity(engine::Vector2 position);
    // A player fell in: it is out now, ruled with the step's other falls when the step ends.
    void CheckGameOver(int seat);
    // The step's falls ruled: the winner, or the finish button once every person is out.
    void EndStep();
    // A pooled duck or splash whose entity hid: its data goes back to the pool.
    void ReleasePooled(EntityData* data);

    bool IsGameOver() const { return isGameOver; }
    int DucksNum() const { return ducksNum; }
    float DuckCreateX() const { return duckCreateX; }
    // The view's right edge in world units.
    float RightEdge() const { return rightEdge; }
    bool FinishShown() const { return finishPushed; }
    DucksToWaterPlayerEntity_Russian* Player(int seat) const;
    const DucksToWaterPlayerEntityData_Russian* PlayerData(int seat) const;
    int LiveDucks() { return ducks.LiveCount(); }
    const Elimination& Out() const { return elimination; }
    engine::RandomStream& Rng() { return rng; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<DucksToWaterGameMgr_Russian>;
    DucksToWaterGameMgr_Russian() = default;

    void CreateSceneEntity();
    void CreatePlayerEntity(int seat, engine::Vector2 position, bool isRobot);
    void CreateDuckEntity(bool isBig, engine::Vector2 position);
    void ClearMatch();
    void ReleaseInFlight();
    void Forget();

    std::array<std::unique_ptr<DucksToWaterPlayerEntityData_Russian>, 4> playerDic;
    std::unique_ptr<DucksToWaterSceneEntityData_Russian> scene;
    SpawnPool entities;
    SpawnPool ducks;
    std::vector<EntityData*> inFlight;
    Elimination elimination;
    engine::RandomStream rng;
    engine::Tween createDuckDelay;
    float duckCreateX = -10.0f;
    float rightEdge = 8.0f;
    int ducksNum = 0;
    bool isGameOver = true;
    bool finishPushed = false;
};

}  // namespace QV::Main
