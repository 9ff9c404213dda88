// The chicken round-up's manager: the farm, the seats' players and 28 chickens; it ticks the rules while the
// match runs, shows pick-ups and cagings, refreshes scores and clock, and ends the match (60 s, or every
// chicken caged) with the winner by score, then by the earliest last caging.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/arcade/chickens/ChickensEntityData_Russian.h"
#include "game/arcade/chickens/ChickensRules.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace QV::Main {

class ChickensGameMgr_Russian : public ZQGameMgrInstance_Russian<ChickensGameMgr_Russian> {
public:
    static constexpr engine::Vector3 dftCamPos{0.0f, -0.7f, -9.0f};

    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void ResetGame() override;

    // One step on game time: the rules while the match runs, then the views and messages.
    void Step(float dt);
    void CheckGameOver();

    const ChickensRules& Rules() const { return rules; }
    // The rules themselves, for a test that sets a scene up.
    ChickensRules& MutableRules() { return rules; }
    int Seats() const { return rules.Seats(); }
    bool PersonSteers(int seat) const;
    ChickensPlayerEntity_Russian* Player(int seat) const;
    int ChickensShown() const;
    std::uint64_t HashState() const;

private:
    friend class QVInstance<ChickensGameMgr_Russian>;
    ChickensGameMgr_Russian() = default;

    void Clear();
    void Forget();

    ChickensRules rules;
    std::array<engine::Vector2, ChickensRules::kSeats> sticks{};
    std::array<int, ChickensRules::kSeats> shownScores{};
    std::unique_ptr<ChickensFarmEntityData_Russian> farm;
    std::vector<std::unique_ptr<ChickensPlayerEntityData_Russian>> players;
    std::vector<std::unique_ptr<ChickensChickenEntityData_Russian>> chickens;
    bool ended = false;
};

}  // namespace QV::Main
