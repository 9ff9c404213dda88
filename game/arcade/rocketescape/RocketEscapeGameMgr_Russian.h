// Rocket escape's manager: the scene, the rockets (made by the form when the countdown ends), the pipes the
// scene asks for, the explosions ruled at the end of their physics step, the finish button once the people
// are out, the last rocket flying.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/arcade/rocketescape/RocketEscapeEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

class RocketEscapeSceneEntity_Russian;
class RocketEscapePipeEntity_Russian;

class RocketEscapeGameMgr_Russian : public ZQGameMgrInstance_Russian<RocketEscapeGameMgr_Russian> {
public:
    using R = RocketEscapeRules;
    // Pushed on 10002 when the match ends: the scene stops its background.
    static constexpr std::string_view OVERGAME = "OVERGAME";

    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return outs.InPlay(seat); }

    void ShowScene();
    RocketEscapePlayerEntityData_Russian* ShowPlayer(int seat, AniButton_Russian* button);
    void ClearPlayer();
    // A pipe of the type at the right end; the scene counts it.
    RocketEscapePipeEntityData_Russian* ShowPipe(R::PipeType type);
    // The scene's next pipe, counted.
    void SpawnNextPipe();
    void ShowEffect(engine::Vector2 position);
    // A rocket exploded: out at once, ruled with the step's other explosions when the step ends.
    void ChackWinner(int seat);
    // After each physics step: the step's explosions ruled (the last rocket flying wins).
    void EndStep();

    int PipesCount() const { return pipesCount; }
    R::PipeType LastPipeType() const { return lastPipeType; }
    int LivePipes() { return pipes.LiveCount(); }
    // The i-th pipe still shown, oldest first; null past the end.
    RocketEscapePipeEntity_Russian* Pipe(int i);
    const std::vector<RocketEscapePlayerEntityData_Russian*>& PlayerDatas() const { return playerDatas; }
    RocketEscapePlayerEntity_Russian* Player(int seat) const;
    RocketEscapeSceneEntity_Russian* Scene() const { return sceneEntity; }
    void SetScene(RocketEscapeSceneEntity_Russian* scene) { sceneEntity = scene; }
    const Elimination& Outs() const { return outs; }
    engine::RandomStream& Rng() { return rng; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<RocketEscapeGameMgr_Russian>;
    RocketEscapeGameMgr_Russian() = default;

    void HideMatch();
    void Forget();

    std::array<std::unique_ptr<RocketEscapePlayerEntityData_Russian>, 4> owned;
    std::vector<RocketEscapePlayerEntityData_Russian*> playerDatas;
    std::unique_ptr<RocketEscapeSceneEntityData_Russian> scene;
    RocketEscapeSceneEntity_Russian* sceneEntity = nullptr;
    SpawnPool entities;
    SpawnPool pipes;
    Elimination outs;
    engine::RandomStream rng;
    int pipesCount = 0;
    R::PipeType lastPipeType = R::Top;
};

}  // namespace QV::Main
