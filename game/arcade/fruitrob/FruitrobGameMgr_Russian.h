// The fruit grab's manager: sets up the arena and the seats' players, ticks the rules on game time, shows
// the items they spawn and what happens to them, refreshes scores and clock, and ends the match.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/arcade/fruitrob/FruitrobEntityData_Russian.h"
#include "game/arcade/fruitrob/FruitrobRules.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace QV::Main {

class FruitrobGameMgr_Russian : public ZQGameMgrInstance_Russian<FruitrobGameMgr_Russian> {
public:
    static constexpr engine::Vector3 dftCamPos{0.0f, -0.4f, -10.0f};

    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void ResetGame() override;

    // One step on game time: the rules, then the views and messages of what happened.
    void Step(float dt);
    // Points for a seat, shown on the form.
    void AddScore(int seat, int points);
    // The winner by score (the lowest seat on a tie), the party's order, the end form.
    void CheckGameOver();
    void ShakeCamera(engine::Transform& camera);

    const FruitrobRules& Rules() const { return rules; }
    int Seats() const { return rules.Seats(); }
    // Whether a seat's joystick steers it (a person's seat, not under autoplay).
    bool PersonSteers(int seat) const;
    FruitrobPlayerEntity_Russian* Player(int seat) const;
    int FruitsShown() const;
    std::uint64_t HashState() const;

private:
    friend class QVInstance<FruitrobGameMgr_Russian>;
    FruitrobGameMgr_Russian() = default;

    void ShowGround();
    void ShowPlayer(int seat);
    void ShowFruit(const FruitrobRules::Item& item);
    FruitrobFruitEntityData_Russian* FruitRecord(int itemId) const;
    void HideRecord(const EntityData* data);
    void Clear();
    void Forget();

    FruitrobRules rules;
    std::array<engine::Vector2, FruitrobRules::kSeats> sticks{};  // this step's, read from the seats' inputs
    std::unique_ptr<FruitrobGroundEntityData_Russian> ground;
    std::vector<std::unique_ptr<FruitrobPlayerEntityData_Russian>> players;
    // Every item record of the match; a record is reused once its entity is gone.
    std::vector<std::unique_ptr<FruitrobFruitEntityData_Russian>> fruits;
    engine::Tween shake;
    engine::Handle<engine::Transform> shakenCamera;
    bool ended = false;
};

}  // namespace QV::Main
