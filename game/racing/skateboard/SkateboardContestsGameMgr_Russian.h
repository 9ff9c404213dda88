// The skateboard race's manager: builds the course and the skaters, records each crossing, closes the race
// a while after the first finisher, and opens the end form with the first skater home.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/racing/skateboard/SkateboardContestsEntityData_Russian.h"
#include "game/racing/skateboard/SkateboardContestsRules.h"

namespace QV::Main {

class SkateboardContestsGameMgr_Russian
    : public ZQGameMgrInstance_Russian<SkateboardContestsGameMgr_Russian> {
public:
    static constexpr float startLine = SkateboardContestsRules::kStartLine;
    static constexpr float finishLine = SkateboardContestsRules::kFinishLine;
    static constexpr std::array<engine::Vector3, 4> spownPos{
        engine::Vector3{-6.0f, 0.5f, 0.0f}, engine::Vector3{-6.0f, -0.5f, 0.0f},
        engine::Vector3{-6.0f, -1.5f, 0.0f}, engine::Vector3{-6.0f, 1.5f, 0.0f}};

    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void ResetGame() override;

    // Counts a crossing; true once every skater is home.
    bool ChackWinGame(int seat);
    // The end of the race: the party order from the ranking, the end form for the first skater home.
    void WinGame();
    // The late clock, on game time while the race runs: when it runs out the race ends by distance.
    void TickLateClock(float dt);

    SkateboardContestsSkateboardStageEntityData_Russian* ShowStage();
    SkateboardContestsSkateBoyEntityData_Russian* ShowSkateBoy(int seat);
    void AddPlayer(SkateboardContestsSkateBoyEntityData_Russian* data);
    void InitPlayers();
    void ClearPlayers();

    const SkateboardContestsRules& Rules() const { return rules; }
    // The skater's x per seat (the start line for a seat without a shown skater).
    std::vector<float> PositionsX() const;
    // The final order of the last race: crossings first, then distance.
    const std::vector<int>& LastRanking() const { return lastRanking; }
    std::uint64_t HashState() const;
    // The computers' timing draws from the match's own stream, seeded from the shared one at the start.
    engine::RandomStream& Random() { return rng; }

    std::vector<SkateboardContestsSkateBoyEntityData_Russian*> playerDatas;
    int finGamePlayerNum = 0;
    int winID = -1;

private:
    friend class QVInstance<SkateboardContestsGameMgr_Russian>;
    SkateboardContestsGameMgr_Russian() = default;

    void RecordPartyOrder();
    void Forget();

    SkateboardContestsRules rules;
    std::vector<std::unique_ptr<SkateboardContestsSkateBoyEntityData_Russian>> owned;
    std::unique_ptr<SkateboardContestsSkateboardStageEntityData_Russian> stage;
    std::vector<int> lastRanking;
    engine::RandomStream rng;
};

}  // namespace QV::Main
