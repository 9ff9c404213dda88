// Racing cars' manager: one of the four tracks drawn at random, one car per seat of the roster on the track's
// start grid, the lap counters, the engine sound, and the first car to its third lap as the winner, with
// the others ranked by the gates they entered.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/racing/racingcars/RacingCarsEntityData_Russian.h"

namespace QV::Main {

class RacingCarsGameMgr_Russian : public ZQGameMgrInstance_Russian<RacingCarsGameMgr_Russian> {
public:
    using ColliderSet = std::vector<engine::Handle<engine::Collider2D>>;

    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void WinGame(int id) override;

    RacingCarsSceneEntityData_Russian* ShowRoad();
    RacingCarsPlayerEntityData_Russian* ShowPlayer(int seat);
    // The car's entity type and its skin (null without one).
    int GetEntityID(int seat, const QVSkinInfo*& skin) const;
    void EngineSound(bool on);
    bool EngineSoundOn() const { return tmpEngineing; }

    // The shown track hands over its path and bridge colliders.
    void SetTrack(std::span<const engine::Vector2> path, const ColliderSet& upper, const ColliderSet& lower);
    std::span<const engine::Vector2> AIWayPoints() const { return aiWayPoints; }
    const ColliderSet& UpBridgeCols() const { return m_UpBridgeCols; }
    const ColliderSet& DownBridgeCols() const { return m_DownBridgeCols; }
    int CurMapid() const { return m_CurMapid; }
    bool IsBridgeMap() const { return RacingCarsRules::IsBridgeMap(m_CurMapid); }
    float CarSpeedUpWait() const { return RacingCarsRules::kSpeedUpWait; }
    // Tests choose the next match's track (-1: drawn at random).
    void ForceNextMap(int map) { forcedMap = map; }

    // A car entered a gate forward: its count for the ranking.
    void GateEntered(int seat, int entries);
    // A car counted a lap: the counters refresh.
    void LapCounted();
    // Scrolls a speed pad's texture.
    void ScrollPad(engine::Collider2D& pad);

    const std::vector<RacingCarsPlayerEntityData_Russian*>& Players() const { return m_Players; }
    RacingCarsPlayerEntity_Russian* Car(int seat) const;
    int Laps(int seat) const;
    int Score(int seat) const;
    int WinPlayerid() const { return m_WinPlayerid; }
    engine::RandomStream& Random() { return random; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<RacingCarsGameMgr_Russian>;
    RacingCarsGameMgr_Russian() = default;

    void ClearEntities();
    void Forget();

    std::vector<std::unique_ptr<RacingCarsPlayerEntityData_Russian>> owned;
    std::vector<RacingCarsPlayerEntityData_Russian*> m_Players;
    std::array<int, 4> m_PlayerScore{};
    std::unique_ptr<RacingCarsSceneEntityData_Russian> m_RaceScene;
    std::vector<engine::Vector2> aiWayPoints;
    ColliderSet m_UpBridgeCols;
    ColliderSet m_DownBridgeCols;
    engine::RandomStream random;
    std::optional<int> speedUpSoundID;
    int m_CurMapid = 0;
    int m_WinPlayerid = -1;
    int forcedMap = -1;
    bool tmpEngineing = false;
};

}  // namespace QV::Main
