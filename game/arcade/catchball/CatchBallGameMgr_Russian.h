// Ball-dodge goals' manager: the map's arena (score or lives mode), four turrets and four paddles (seats
// outside a smaller party stand in as computer paddles that never rank); it ticks the rules, shows balls,
// hits, goals and paddles going out, and ends the match.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/arcade/catchball/CatchBallEntityData_Russian.h"
#include "game/arcade/catchball/CatchBallRules.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace QV::Main {

class CatchBallGameMgr_Russian : public ZQGameMgrInstance_Russian<CatchBallGameMgr_Russian> {
public:
    // Turned by these degrees about z, by turret id and by seat alike.
    static constexpr std::array<float, 4> paoRotate{90.0f, -90.0f, 0.0f, 180.0f};

    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void ResetGame() override;
    // The finish button (no person left): a computer seat still in play wins.
    void PlayerFinGame() override;
    bool SeatInPlay(int seat) const override { return rules.Out().InPlay(seat); }

    // One step on game time: the people's presses, the rules while the match runs, the views.
    void Step(float dt);
    // A goal's outcome (what a ball does a second after it went in), handled at once.
    void GoalScored(int seat, int lastTouch);

    const CatchBallRules& Rules() const { return rules; }
    // The rules themselves, for a test that sets a scene up.
    CatchBallRules& MutableRules() { return rules; }
    int SceneEntityID() const { return sceneEntityId; }
    bool ScoreMode() const { return rules.GetMode() == CatchBallRules::Mode::Score; }
    // The match's seats (the roster's); the others are stand-ins.
    int Seats() const { return Roster().Count(); }
    bool PersonPresses(int seat) const { return seat < Seats() && Roster().DrivenByPerson(seat); }
    CatchBallPlayerEntity_Russian* Paddle(int seat) const;
    CatchBallSceneEntity_Russian* Scene() const;
    int BallsShown() const;
    std::uint64_t HashState() const;

private:
    friend class QVInstance<CatchBallGameMgr_Russian>;
    CatchBallGameMgr_Russian() = default;

    void HandleEvents();
    void ShowBall(int ballId);
    void HideBall(int ballId);
    void Finish(int winner);
    void Clear();
    void Forget();

    CatchBallRules rules;
    int sceneEntityId = CatchBallSceneEntityData_Russian::kLivesArena;
    std::unique_ptr<CatchBallSceneEntityData_Russian> scene;
    std::vector<std::unique_ptr<CatchBallTurretEntityData_Russian>> turrets;
    std::vector<std::unique_ptr<CatchBallPlayerEntityData_Russian>> paddles;
    // Records of the match's balls, used again once their ball is gone.
    std::vector<std::unique_ptr<CatchBallBallEntityData_Russian>> balls;
    std::vector<std::unique_ptr<CatchBallEffectEntityData_Russian>> effects;
    bool begun = false;
    bool ended = false;
};

}  // namespace QV::Main
