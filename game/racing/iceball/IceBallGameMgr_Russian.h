// Ice ball's manager: the table, the two mallets and the puck shown at the start, the people's touch pads
// turned into targets, the rules stepped while the table is shown, hits, goals with their 1 s freeze and
// serve on the scorer's half, and the end at three goals.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/racing/iceball/IceBallEntityData_Russian.h"
#include "game/racing/iceball/IceBallRules.h"

namespace QV::Main {

class BallEntity_Russian;
class PlayerHandleEntity_Russian;
class IceBallStageEntity_Russian;

class IceBallGameMgr_Russian : public ZQGameMgrInstance_Russian<IceBallGameMgr_Russian> {
public:
    static constexpr float kServeDelay = 1.0f;

    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void ResetScore() override;
    // The countdown is over: the mallets move, the music plays.
    void BeginPlay();

    // One frame on game time, from the table: the people's pads, the rules, the views.
    void Step(float dt);
    // A seat's touch pad: down and drag steer its mallet to the finger (screen pixels), up stops it.
    void OnPointDown(int seat, engine::Vector2 screen);
    void OnPointUp(int seat);
    // The same with the finger already in world units.
    void PointWorld(int seat, engine::Vector2 world);
    void ShowEffect(engine::Vector3 position);

    bool IsEffecting() const { return isEffecting; }
    void SetEffecting(bool on) { isEffecting = on; }
    bool PersonSeat(int seat) const { return seat < Roster().Count() && Roster().DrivenByPerson(seat); }
    const IceBallRules& Rules() const { return rules; }
    // The rules themselves, for a test that sets a scene up.
    IceBallRules& MutableRules() { return rules; }
    bool ServePending() const { return twn_delayWin.IsActive(); }
    bool MatchEnded() const { return ended; }
    BallEntity_Russian* Puck() const;
    PlayerHandleEntity_Russian* Mallet(int seat) const;
    IceBallStageEntity_Russian* Stage() const;
    int EffectsShown() const { return effectsShown; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<IceBallGameMgr_Russian>;
    IceBallGameMgr_Russian() = default;

    void ShowStage();
    void HandleEvents();
    void Goal(int scorer);
    void Finish(int winner);
    void Clear();
    void Forget();
    void Follow();

    IceBallRules rules;
    std::array<std::unique_ptr<PlayerHandleEntityData_Russian>, 2> handles;
    std::unique_ptr<IceBallStageEntityData_Russian> stage;
    std::unique_ptr<BallEntityData_Russian> ball;
    // One hit effect at a time; its record is used again.
    std::unique_ptr<IceBallEffectEntityData_Russian> effect;
    engine::Tween twn_delayWin;
    bool isEffecting = false;
    bool ended = false;
    int effectsShown = 0;
};

}  // namespace QV::Main
