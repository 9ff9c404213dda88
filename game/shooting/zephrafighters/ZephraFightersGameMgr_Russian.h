// The air-fighter race's manager: sets up the borders, the sea and the seats' fighters (each shown after its
// own short delay, cancelled with the match), runs the rules on the fixed step, shows and hides what they
// spawn and remove, plays the sounds, tells the HUD about scores, the clock and crashes, and ends the race.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SpawnPool.h"
#include "game/shooting/zephrafighters/ZephraFightersEntityData_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersRules.h"

namespace QV::Main {

class ZephraFightersPlayerPlaneEntity_Russian;

class ZephraFightersGameMgr_Russian : public ZQGameMgrInstance_Russian<ZephraFightersGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void OverGame() override;
    void StopGame() override;
    void ResetGame() override;

    // One fixed step of the match (the sea calls it while shown).
    void Step(float dt);
    // The finish button: every fighter still flying crashes, which ends the race with the scores.
    void KillAllAI();
    // Ranks the seats by score into the party's order and opens the end form for the winner.
    void CheckGameOver();

    const ZephraFightersRules& Rules() const { return rules; }
    ZephraFightersRules& MutableRules() { return rules; }
    // The seats of the match (a party may seat fewer than four).
    int Seats() const { return Roster().Count(); }
    // The fighter shown for a seat, or null.
    ZephraFightersPlayerPlaneEntity_Russian* Fighter(int seat) const;
    // Entities of the match now shown (bullets, planes, scenery, effects).
    int ShownCount();
    // The screen bounds the match was set up with.
    static ScreenBounds CurrentScreen();
    std::uint64_t HashState() const;

private:
    friend class QVInstance<ZephraFightersGameMgr_Russian>;
    ZephraFightersGameMgr_Russian() = default;

    void ShowFighter(int seat);
    void ShowSea();
    void Handle(const ZephraFightersRules::Event& e, bool& scores);
    void HandleEvents();
    void ShowCrashEffect(engine::Vector2 at);
    void Hide(int& entityId);
    void HideViews();
    void Forget();

    ZephraFightersRules rules;
    // The entity showing each rules object (0: none).
    std::array<int, ZephraFightersRules::kSeats> fighterViews{};
    std::array<int, ZephraFightersRules::kMaxEnemies> enemyViews{};
    std::array<int, ZephraFightersRules::kMaxShots> shotViews{};
    std::array<int, ZephraFightersRules::kMaxProps> propViews{};
    std::array<int, ZephraFightersRules::kMaxScenery> sceneryViews{};
    int seaView = 0;
    // The records the entities show, one per slot (an entity still loading when hidden never hands one
    // back, so the manager keeps them); crash effects take theirs in turn.
    static constexpr int kCrashRecords = 32;
    std::array<ZephraFightersPlayerPlaneEntityData_Russian, ZephraFightersRules::kSeats> fighterRecords;
    std::array<ZephraFightersEnemyPlaneEntityData_Russian, ZephraFightersRules::kMaxEnemies> enemyRecords;
    std::array<ZephraFightersPlayerBulletEntityData_Russian, ZephraFightersRules::kMaxShots> bulletRecords;
    std::array<ZephraFightersEnemyBulletEntityData_Russian, ZephraFightersRules::kMaxShots> enemyBulletRecords;
    std::array<ZephraFightersPropsEntityData_Russian, ZephraFightersRules::kMaxProps> propRecords;
    std::array<ZephraFightersCloudEntityData_Russian, ZephraFightersRules::kMaxScenery> cloudRecords;
    std::array<ZephraFightersIslandEntityData_Russian, ZephraFightersRules::kMaxScenery> islandRecords;
    std::array<ZephraFightersCrashEffectEntityData_Russian, kCrashRecords> crashRecords;
    int nextCrash = 0;
    ZephraFightersSeaEntityData_Russian seaRecord;
    // Everything the match shows; the match's end hides what is left.
    SpawnPool shown;
    bool ended = false;
};

}  // namespace QV::Main
