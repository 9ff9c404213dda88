// Extreme dodge's manager: the characters and the arena, the safe cells of each wave handed to the
// computer seats, the camera shake, and who is out until one seat is left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/frame/LastStanding.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SpawnPool.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeEntityData_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeRules.h"

namespace QV::Main {

class EXTREMEDODGEFatBoyEntity_Russian;
class EXTREMEDODGEGroundEntity_Russian;

class ExtremeDodgeGameMgr_Russian : public ZQGameMgrInstance_Russian<ExtremeDodgeGameMgr_Russian> {
public:
    static constexpr engine::Vector3 dftCamPos{0.0f, 0.0f, -10.0f};

    void StartGame(QVPlayerType mode) override;
    // Lays the match out: a character per seat, then the arena.
    void StartGame();
    void StopGame() override;
    void ResetGame() override;
    bool SeatInPlay(int seat) const override;

    void ShowPlayerEntity(int id);
    void AddPlayer2List(EXTREMEDODGEFatBoyEntity_Russian* character);
    void RemovePlayer(EXTREMEDODGEFatBoyEntity_Russian* character);
    // The cells no truck of this wave crosses; empty while the match is not started.
    const std::vector<engine::Vector2>& CarCame(int h, std::span<const int> lanes);
    void AddAITargetPos(const std::vector<engine::Vector2>& cells);
    // Every computer character picks its next target.
    void OnAIChangeTargetPos();
    // A seat is out; the step's outs are ruled together at the end of the fixed step.
    void PlayerDead(int id);
    void ShowTruck(EXTREMEDODGENiTouCarEntityData_Russian* data);
    // One physics step: the sticks (the people's from the form, the computer seats' own), every
    // character's walk, then the step's outs.
    void FixedStep(float dt);
    // Whether any seat of this match plays by itself (the arena hands those seats their cells).
    bool AnyComputerSeat() const;

    void ShakeCamera();
    void StepCamera(float dt);

    engine::RandomStream& Rng() { return rng; }
    EXTREMEDODGEFatBoyEntity_Russian* Character(int seat) const;
    EXTREMEDODGEGroundEntity_Russian* Ground() const;
    std::uint64_t HashState() const;

    std::array<engine::Handle<JoyStickFLW_Russian>, 4> joyPads{};
    std::vector<int> allplayer;
    std::vector<engine::Handle<engine::GameObject>> playersList;

private:
    friend class QVInstance<ExtremeDodgeGameMgr_Russian>;
    ExtremeDodgeGameMgr_Russian() = default;

    void ClearRecords();
    void Forget();
    void RuleStep();

    engine::RandomStream rng;
    std::vector<std::unique_ptr<EXTREMEDODGEFatBoyEntityData_Russian>> characters;
    std::unique_ptr<EXTREMEDODGEGroundEntityData_Russian> ground;
    std::vector<engine::Vector2> hPos;
    LastStanding standing;
    SpawnPool trucks;
    float shakeLeft = 0.0f;
};

}  // namespace QV::Main
