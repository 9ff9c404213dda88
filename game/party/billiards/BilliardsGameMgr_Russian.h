// The billiards match: the table and balls it shows, the shot values, whose turn it is, the pots and the
// scores, the end, and the computer player. The computer's aim and shot run on game time and belong to
// the match: a pause holds them, a restart or shutdown kills them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/party/billiards/BilliardsEntityData_Russian.h"
#include "game/party/billiards/BilliardsRules.h"

namespace QV::Main {

class BilliardsBilliardTableEntity_Russian;
class BilliardsBilliardBallEntity_Russian;

class BilliardsGameMgr_Russian : public ZQGameMgrInstance_Russian<BilliardsGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void StopGame() override;

    void ShowTable();
    // The white ball's place first, then the red balls'; nothing with fewer than 2 entries.
    void SetAllBalls(const std::vector<engine::Vector3>& positions);
    BilliardsBilliardBallEntityData_Russian* ShowBalls(engine::Vector3 position, BilliardBallType type);

    // The form's touch area over the table.
    void OnPointDown(const engine::PointerEventData& eventData);
    void OnDrag(const engine::PointerEventData& eventData);
    void OnPointUp(const engine::PointerEventData& eventData);
    // The slider pulls the stick back while aiming is allowed.
    void SetCuePos(float sliderValue);
    // The strike at an impulse of power; the turn passes after it unless a ball drops.
    void OnPowerSelectUp(float power);
    bool CheckBallStop() const;

    void TurnOver();
    void NextTurn();
    // One red ball potted by the player on turn; nothing once the match has ended.
    void AddScroe();
    void UpdateScore();
    void CheckGameOver(int score1, int score2);
    void AITurn();
    void AIAim();
    void AIHitBall();
    // The ball leaves the list of red balls on the table.
    void RemoveRedBall(const BilliardsBilliardBallEntityData_Russian* ball);

    // Aiming and shooting allowed, and not the computer's turn.
    bool CanOperation() const { return canOperation && !IsComputerTurn(); }
    bool IsComputerTurn() const;
    BilliardsBilliardTableEntity_Russian* Table() const;
    BilliardsBilliardBallEntity_Russian* WhiteBall() const;
    bool AIPending() const { return aiAim.IsActive() || aiShot.IsActive(); }
    // The winners the end form was opened with in this match (PlayerId values).
    const std::vector<int>& Winners() const { return winners; }
    int ShotsTaken() const { return shots; }
    std::uint64_t HashState() const;

    float aiThingTime = BilliardsRules::kAiThingTime;
    float ballMass = BilliardsRules::kBallMass;
    float ballDrag = BilliardsRules::kBallDrag;
    float ballStopSpeed = BilliardsRules::kBallStopSpeed;
    float shotMaxPower = BilliardsRules::kShotMaxPower;
    engine::Vector3 hitDir{};
    std::unique_ptr<BilliardsBilliardTableEntityData_Russian> tableData;
    BilliardsBilliardBallEntityData_Russian* whiteBallData = nullptr;
    std::vector<BilliardsBilliardBallEntityData_Russian*> redBallsData;
    int playerId = 1;
    std::array<std::string, 2> m_BallarmsPath;
    bool canOperation = true;
    bool canChangePalyer = true;
    engine::Vector2 downPos{};

private:
    friend class QVInstance<BilliardsGameMgr_Russian>;
    BilliardsGameMgr_Russian() = default;

    // Hides what this match showed, before its data goes.
    void HideShown();
    void EndMatch(std::vector<int> winnerIds);

    std::vector<std::unique_ptr<BilliardsBilliardBallEntityData_Russian>> ballsData;
    engine::Tween aiAim;
    engine::Tween aiShot;
    std::vector<int> winners;
    // Who breaks and the computer's aim and power draw from the match's own stream.
    engine::RandomStream rng;
    int shots = 0;
};

}  // namespace QV::Main
