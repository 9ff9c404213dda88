// Football's manager: the pitch, the ball and four players (seats outside a smaller party play as computer
// players of their team), the clock, goals with the kick-off pause, the end by goals or time, and the
// winning team (or every seat on a level score) on the end form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SpawnPool.h"
#include "game/racing/freefootball/FreeFootballEntityData_Russian.h"
#include "game/racing/freefootball/FreeFootballRules.h"

namespace QV::Main {

class FreeFootballGameMgr_Russian : public ZQGameMgrInstance_Russian<FreeFootballGameMgr_Russian> {
public:
    // Team colours (blue, red) of the halos.
    static constexpr std::array<engine::Color, 2> teamColor{engine::Color{0.0f, 175.0f / 255.0f, 1.0f, 1.0f},
                                                            engine::Color{1.0f, 58.0f / 255.0f, 0.0f, 1.0f}};

    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void OverGame() override;
    void StopGame() override;
    void ResetGame() override;

    // A player entity shown (people and computer players).
    void AddPlayer(FreeFootballPlayerEntity_Russian& player);
    // The ball comes back free at the point.
    void ShowBall(engine::Vector2 at);
    // A goal on side (1 blue scores, else red), at the ball's place.
    void InDoor(int side, engine::Vector2 at);
    void CreateInDoorEntity(float x, float y);

    // One physics step: computer players think, every player steers from its seat's input.
    void FixedStep(float dt);
    // One frame of game time: the clock.
    void FrameStep(float dt);

    const FreeFootballRules& Rules() const { return rules; }
    bool CanInteractive() const { return rules.CanInteractive(); }
    bool HaveInDoor() const { return rules.HaveInDoor(); }
    // Some seat is played by the computer (only then the ball's place is tracked for them).
    bool AnyComputer() const { return anyComputer; }
    engine::Vector2 CurrentBallPos;
    FreeFootballPlayerEntity_Russian* Player(int seat) const;
    FreeFootballBallEntity_Russian* Ball() const;
    FreeFootballSceneEntity_Russian* Scene() const;
    FreeFootballPlayerEntityData_Russian* PlayerData(int seat) const;
    // A player of the seat's team other than the seat.
    FreeFootballPlayerEntity_Russian* Teammate(int seat) const;
    engine::RandomStream& Rng() { return rng; }
    int GoalEffectsShown() const;
    // The end form requests of this match (one at most).
    int EndsAsked() const { return endsAsked; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<FreeFootballGameMgr_Russian>;
    FreeFootballGameMgr_Russian() = default;

    void CreatePlayerEntity(int seat);
    void StartNewRound();
    void ResetItem();
    void GameOver();
    void ClearMatch();
    void Forget();

    FreeFootballRules rules;
    engine::RandomStream rng;
    std::array<std::unique_ptr<FreeFootballPlayerEntityData_Russian>, 4> players;
    std::unique_ptr<FreeFootballBallEntityData_Russian> ball;
    std::unique_ptr<FreeFootballSceneEntityData_Russian> scene;
    // Goal effects, reused once hidden.
    std::vector<std::unique_ptr<FreeFootballInDoorEffectEntityData_Russian>> effects;
    SpawnPool entities;
    int shownSeconds = 90;
    int endsAsked = 0;
    bool anyComputer = false;
};

}  // namespace QV::Main
