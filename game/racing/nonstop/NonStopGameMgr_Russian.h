// The non-stop runner's manager: the water, the start island and the chain of boards, the runners, the
// computer seats' jumps, the boards dropped behind the camera, the falls and the last runner left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SpawnPool.h"
#include "game/racing/nonstop/NonStopEntityData_Russian.h"
#include "game/racing/nonstop/NonStopRules.h"

namespace QV::Main {

class NonStopGameMgr_Russian : public ZQGameMgrInstance_Russian<NonStopGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void OverGame() override;
    void StopGame() override;
    void ResetGame() override;
    bool SeatInPlay(int seat) const override;

    void InitAI();
    void ResetAIGame() { InitAI(); }
    void CreateWaterEntity();
    void CreateIslandEntity();
    // One board of the length (-1: random); none while six are in play.
    bool CreateBoardEntity(int length);
    void CreatePlayerEntity(int index, engine::Vector2 position, bool isRobot);
    void CreateSprayEntity(engine::Vector2 position);
    void PlayerJump(int playerID);
    // A computer runner with a gap strip one unit ahead rolls to jump; true when it jumps.
    bool CheckAIJump(engine::Vector2 ahead, int playerID);
    // A runner fell; the step's falls are ruled together at the end of the fixed step.
    void PlayerFell(int seat);
    // One physics step: the computer seats' rolls, every seat's press, then the step's falls.
    void FixedStep(float dt);
    // The fastest runner's speed (0 without runners).
    float FastestSpeed() const;
    // Drops the boards left behind by the camera at x, laying a new one for each.
    void HideOutViewBoard(float cameraX);
    // The water follows the camera along x.
    void MoveWater(float x);
    // A board's entity went, by whoever hid it: its record leaves the chain and goes back to its pool.
    void BoardGone(NonStopBoardEntityData_Russian* board);

    engine::RandomStream& Rng() { return rng; }
    NonStopPlayerEntityData_Russian* Player(int seat) const;
    int BoardsInPlay() const { return static_cast<int>(Boards.size()); }
    float NextBoardX() const { return chain.NextX(); }
    std::uint64_t HashState() const;

    std::array<float, 4> AIJumpPercent = NonStopRules::kJumpBound;
    std::vector<NonStopBoardEntityData_Russian*> Boards;
    std::array<engine::Vector2, 4> playerPos{};
    engine::Vector3 cameraPos{0.0f, 0.0f, NonStopRules::kCameraZ};
    bool IsInGaming = false;
    float camSpeed = 6.0f;
    int winnerID = -1;

private:
    friend class QVInstance<NonStopGameMgr_Russian>;
    NonStopGameMgr_Russian() = default;

    void ClearRecords();
    void Forget();
    void CheckGameOver();

    engine::RandomStream rng;
    NonStopRules::Boards chain;
    std::vector<std::unique_ptr<NonStopPlayerEntityData_Russian>> playerLis;
    std::unique_ptr<NonStopIslandEntityData_Russian> island;
    std::unique_ptr<NonStopWaterEntityData_Russian> Water;
    bool islandShown = false;
    LastStanding standing;
    SpawnPool boardPool;
    SpawnPool splashes;
};

}  // namespace QV::Main
