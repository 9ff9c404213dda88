// The cross-road runner's manager: the scrolling camera with its catch-up glide and death shake, the roads
// laid ahead, the runners, deaths and the last runner standing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/match/SpawnPool.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/racing/crossroad/CrossRoadEntityData_Russian.h"
#include "game/racing/crossroad/CrossRoadRules.h"

namespace QV::Main {

class CrossRoadGameMgr_Russian : public ZQGameMgrInstance_Russian<CrossRoadGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    // Lays the world out: the camera at its start, six roads, a runner per seat.
    void StartGame();
    void OverGame() override;
    void WinGame(int id) override;
    void StopGame() override;
    void ResetGame() override;
    bool SeatInPlay(int seat) const override;

    void ShowPlayerEntity(int seat);
    void SetOneRoad();
    void ShowVehicle(CrossRoadFastCarEntityData_Russian* data);
    // A runner is out; the step's outs are ruled together at the end of the fixed step.
    void PlayerDead(int seat);
    // One physics step: the camera, the computer seats' hops, every seat's press, then the step's outs.
    void FixedStep(float dt);

    // One physics step of the camera: the scroll, or the catch-up glide while it runs; then the shake.
    void StepCamera(float dt);
    // A runner far ahead: the scroll pauses while the camera glides 3 further.
    void CatchUp();
    void ShakeCamera();
    // The camera's x without the shake: what the rules measure against.
    float CameraX() const { return camX; }
    bool Gliding() const { return glideLeft > 0.0f; }

    engine::RandomStream& Rng() { return rng; }
    CrossRoadFatBoyEntity_Russian* Runner(int seat) const;
    const std::vector<int>& Alive() const { return allplayer; }
    const Elimination& Out() const { return standing.Outs(); }
    int RoadCount() const { return roadsLaid; }
    std::uint64_t HashState() const;

    bool isGolong = false;
    std::array<engine::Handle<AniButton_Russian>, 4> playerCtrbtns{};
    std::vector<int> allplayer;
    engine::Vector3 roadSpownPos{CrossRoadRules::kFirstRoadX, 0.0f, 0.0f};
    int lastPos = 0;

private:
    friend class QVInstance<CrossRoadGameMgr_Russian>;
    CrossRoadGameMgr_Russian() = default;

    void PlaceCamera();
    void ClearRunners();
    void Forget();
    void RuleStep();

    engine::RandomStream rng;
    LastStanding standing;
    SpawnPool roads;
    SpawnPool vehicles;
    std::vector<std::unique_ptr<CrossRoadFatBoyEntityData_Russian>> runners;
    float camX = 0.0f;
    float glideFrom = 0.0f;
    float glideLeft = 0.0f;
    float shakeLeft = 0.0f;
    engine::Vector2 shake{};
    int roadsLaid = 0;
};

}  // namespace QV::Main
