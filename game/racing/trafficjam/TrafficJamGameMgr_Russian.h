// Traffic jam's manager: the road and one car per seat of the roster, the crossing vehicles' schedule, the
// cars' hit points shown as the seats' scores, who is out, and the last car on the road.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"
#include "game/racing/trafficjam/TrafficJamEntityData_Russian.h"

namespace QV::Main {

class TrafficJamGameMgr_Russian : public ZQGameMgrInstance_Russian<TrafficJamGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return outs.InPlay(seat); }

    // The countdown ended: steering starts and the first vehicle comes within 0 to 4 s.
    void BeginPlay();
    TrafficJamCarEntityData_Russian* CreatePlayerCar(int id);
    // The car's entity type and the skin it wears (null without one).
    int GetEntityID(int id, const QVSkinInfo*& skin) const;
    void CreateObstacle();
    // A vehicle's crossing ended (or it was hidden): its data goes back.
    void RemoveTargetObstacle(TrafficJamObstacleEntityData_Russian* data);
    void CreateSprayEffect(engine::Vector3 position);
    // A car's hit points changed: the seat's score follows.
    void SetPlayerScore(int seat, int hp);
    // A car fell in or broke down: out once; the step's outs are ruled when it ends.
    void ChackWinID(int seat);
    void EndStep();
    void ShowEndForm(int winner);

    bool AfterCountdown() const { return afterCountdown; }
    bool IsGameFinish() const { return isGameFinish; }
    float MinX() const { return minX; }
    float MaxX() const { return maxX; }
    int PlayerScore(int seat) const;
    const std::vector<TrafficJamCarEntityData_Russian*>& Cars() const { return m_PlayerCars; }
    TrafficJamCarEntity_Russian* Car(int seat) const;
    TrafficJamRoadEntityData_Russian* Road() const { return road.get(); }
    const std::vector<TrafficJamObstacleEntityData_Russian*>& Obstacles() const { return showingObstacle; }
    const ObstacleSchedule& Schedule() const { return schedule; }
    const Elimination& Outs() const { return outs; }
    engine::RandomStream& Random() { return random; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<TrafficJamGameMgr_Russian>;
    TrafficJamGameMgr_Russian() = default;

    void GameOver();
    void ClearEntities();
    void Forget();
    void StopEngineSound();

    std::vector<std::unique_ptr<TrafficJamCarEntityData_Russian>> owned;
    std::vector<TrafficJamCarEntityData_Russian*> m_PlayerCars;
    std::array<int, 4> m_PlayerScores{};
    std::unique_ptr<TrafficJamRoadEntityData_Russian> road;
    std::vector<TrafficJamObstacleEntityData_Russian*> showingObstacle;
    SpawnPool obstacles;
    SpawnPool sprays;
    ObstacleSchedule schedule;
    Elimination outs;
    engine::RandomStream random;
    engine::Tween delayCreate;
    std::optional<int> environmentSoundID;
    float minX = -7.0f;
    float maxX = 7.0f;
    bool afterCountdown = false;
    bool isGameFinish = false;
};

}  // namespace QV::Main
