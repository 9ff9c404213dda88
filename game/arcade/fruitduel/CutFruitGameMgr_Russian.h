// The fruit duel match: two blades and a target shown at the start, the scores, the end at five points and
// the computer opponent, whose swing chances depend on the AI level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/match/SeatRoster.h"
#include "game/arcade/fruitduel/CutFruitEntityData_Russian.h"
#include "game/arcade/fruitduel/CutFruitRules.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace QV::Main {

class CutFruitGameMgr_Russian : public ZQGameMgrInstance_Russian<CutFruitGameMgr_Russian> {
public:
    static constexpr int kDefaultBlade = 190001;

    void StartGame(QVPlayerType gameMode) override;
    void InGame() override;
    void OverGame() override;
    void StopGame() override;

    // A person's swing from the form's buttons; counts only while the match runs.
    void Cut(PlayerId playerId);
    // What the blades report: a fruit scores a point, a bomb costs what the rules say.
    void OnFruitCut(PlayerId playerId);
    void OnBombCut(PlayerId playerId);
    void UpdateScore();
    void CheckGameOver(int score1, int score2);
    void CreateBlade();
    void CreateFruit();
    void CreateBoom(engine::Vector3 pos);
    int GetEntityID(int playerID) const;

    void InitAI();
    void CloseAI();
    void CutFruit();
    void CutUNFruit();
    // The swing of a computer seat (0 blue under autoplay, 1 red).
    void AICut(int seat = 1);
    bool AISwingPending(int seat = 1) const { return twn_Cut[static_cast<size_t>(seat)].IsActive(); }

    // The match's own random stream, seeded from the shared source at each start.
    engine::RandomStream& Rng() { return rng; }
    // The match has been decided (cleared by the next start).
    bool MatchEnded() const { return matchEnded; }
    std::optional<PlayerId> Winner() const { return winner; }
    // How many swings the computer decided on for the seat in this match.
    int AISwings(int seat) const { return aiSwings[static_cast<size_t>(seat)]; }
    std::uint64_t HashState() const;

    float cutFruitPercent = 0.0f;
    float cutUNFruitPercent = 0.0f;
    std::array<engine::Tween, 2> twn_Cut;
    engine::Action<> onChangeFruit;
    engine::Action<> onChangeUNFruit;
    std::unique_ptr<CutFruitBladeEntityData_Russian> player1Blade;
    std::unique_ptr<CutFruitBladeEntityData_Russian> player2Blade;
    std::unique_ptr<CutFruitFruitEntityData_Russian> cutedFruit;
    static inline std::vector<DoubleFaceFruit> fruitimgPaths;
    static inline std::vector<std::string> unfruitimgPaths;

private:
    friend class QVInstance<CutFruitGameMgr_Russian>;
    CutFruitGameMgr_Russian() = default;


    engine::RandomStream rng;
    bool matchEnded = false;
    bool aiOn = false;
    engine::Action<>::Token fruitToken = 0;
    engine::Action<>::Token unfruitToken = 0;
    std::optional<PlayerId> winner;
    std::array<int, 2> aiSwings{};
};

}  // namespace QV::Main
