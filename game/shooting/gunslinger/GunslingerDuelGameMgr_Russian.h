// The gunslinger duel's manager: the scores, the spawn layout, the arena, the gunslingers, bullets and
// impact effects, and the winner when the clock runs out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/MatchClock.h"
#include "game/shooting/gunslinger/GunslingerDuelEntityData_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelRules.h"

namespace QV::Main {

class GunslingerDuelGameMgr_Russian : public ZQGameMgrInstance_Russian<GunslingerDuelGameMgr_Russian> {
public:
    static constexpr int MAXTIMER = GunslingerDuelRules::MAXTIMER;
    static constexpr int kDefaultArenaType = 150011;
    inline static const std::array<std::string, 2> teamColorStr{"#7EFFF8", "#FF7EB1"};
    inline static const std::array<std::string, 4> bodySprsPath{"bodyB", "bodyR", "bodyG", "bodyY"};
    inline static const std::array<std::string, 4> body_d_SprsPath{"body_d_B", "body_d_R", "body_d_G",
                                                                   "body_d_Y"};
    inline static const std::array<std::string, 4> bltSprsPath{"bltB", "bltR", "bltG", "bltY"};

    void StartGame(QVPlayerType mode) override;
    // The step's seat inputs, from the arena's fixed step (before the gunslingers move): a person's press
    // fires and runs, a release spins again.
    void FixedStep();
    void StopGame() override;
    void ResetGame() override;

    void CreateScene();
    // The seat's gunslinger; team is -1 outside two against two.
    GunslingerDuelGunslingerEntityData_Russian* CreateGunslinger(int seat, int team);
    void CreateBullet(engine::Vector3 position, float heading, int seat, int team);
    void CreateHitObstacleEffect(engine::Vector3 position);
    // A hit by the shooter's seat: one point and the HUD told.
    void AddHit(int shooterSeat);
    void ChackWinner();
    // The match clock: started when the gunslingers take their places, run out into ChackWinner.
    void StartClock();
    void TickClock(float dt);
    const MatchClock& Clock() const { return clock; }
    // What the HUD shows: whole seconds left, rounded down (so the last second shows 0).
    int ShownClock() const { return static_cast<int>(clock.TimeLeft()); }
    void ClearScores();
    // A bullet's or impact's pooled data goes back to its pool when its entity hides; data whose show
    // was cancelled goes back when the match stops.
    void ReleasePooled(EntityData* data);

    bool IsTwoVsTwo() const { return static_cast<int>(gameMode) == GunslingerDuelRules::kTwoVsTwo; }
    const std::array<int, 4>& PlayerScores() const { return playerScores; }
    const std::vector<GunslingerDuelGunslingerEntityData_Russian*>& Gunslingers() const {
        return gunslingers;
    }
    GunslingerDuelGunslingerEntity_Russian* Gunslinger(int seat) const;
    // The winners the end form was opened with in the last match (zero-based seats).
    const std::vector<int>& LastWinners() const { return lastWinners; }
    std::uint64_t HashState() const;
    // The computers' timing draws from the match's own stream, seeded from the shared one at the start.
    engine::RandomStream& Random() { return rng; }

    std::array<int, 4> playerScores{};

private:
    friend class QVInstance<GunslingerDuelGameMgr_Russian>;
    GunslingerDuelGameMgr_Russian() = default;

    void ClearEntities();
    void Forget();
    void ReleaseInFlight();

    std::vector<std::unique_ptr<GunslingerDuelGunslingerEntityData_Russian>> owned;
    std::vector<GunslingerDuelGunslingerEntityData_Russian*> gunslingers;
    std::unique_ptr<GunslingerDuelSceneEntityData_Russian> scene;
    std::vector<int> lastWinners;
    std::vector<EntityData*> inFlight;
    MatchClock clock;
    engine::RandomStream rng;
};

}  // namespace QV::Main
