// Ping-pong's manager: the table, the two paddles with their shadows and the ball shown at the start, the
// people's pads turned into targets, the rules stepped while the table is shown, strokes, bounces, points,
// the next serve half a second after a point, the serve rotation carried over Again, and the end at three.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/racing/pingpong/PingPongEntityData_Russian.h"
#include "game/racing/pingpong/PingPongRules.h"

namespace QV::Main {

class PPEntity_Russian;
class PPPaddleEntity_Russian;
class PPShadowEntity_Russian;
class PPTableEntity_Russian;

class PingPongMgr_Russian : public ZQGameMgrInstance_Russian<PingPongMgr_Russian> {
public:
    static constexpr float kNextServeDelay = 0.5f;
    static constexpr float kStartDelay = 0.2f;

    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    // Again: the serve rotation goes on where it was.
    void ResetGame() override;
    void BeginPlay();
    void PauseGame() { rules.SetGaming(false); }
    void ContinueGame() { rules.SetGaming(haveStartGame); }

    // One frame on game time, from the table: the people's pads, the rules, the views.
    void Step(float dt);
    // A seat's pad: down and drag move its paddle towards the finger (screen pixels), up stops it.
    void OnPointDown(int seat, engine::Vector2 screen);
    void OnPointUp(int seat);
    void PointWorld(int seat, engine::Vector2 world);
    // A new ball on the next server's place.
    void ShowPingPong();
    void ShowEffect(engine::Vector3 position);

    bool PersonSeat(int seat) const { return seat < Roster().Count() && Roster().DrivenByPerson(seat); }
    const PingPongRules& Rules() const { return rules; }
    PingPongRules& MutableRules() { return rules; }
    bool ServePending() const { return nextServe.IsActive(); }
    bool MatchEnded() const { return ended; }
    PPEntity_Russian* Ball() const;
    PPPaddleEntity_Russian* Paddle(int seat) const;
    PPShadowEntity_Russian* BallShadow() const;
    PPTableEntity_Russian* Table() const;
    int BallsServed() const { return ballsServed; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<PingPongMgr_Russian>;
    PingPongMgr_Russian() = default;

    void ShowTable();
    void HandleEvents();
    void Point(int scorer);
    void Finish(int winner);
    void Follow();
    void Clear();
    void Forget();

    PingPongRules rules;
    std::unique_ptr<PPTableEntityData_Russian> table;
    std::array<std::unique_ptr<PPPaddleEntityData_Russian>, 2> paddles;
    std::array<std::unique_ptr<PPShadowEntityData_Russian>, 2> paddleShadows;
    std::unique_ptr<PPShadowEntityData_Russian> ballShadow;
    std::unique_ptr<PPEntityData_Russian> ball;
    std::unique_ptr<PPEffectEntityData_Russian> effect;
    engine::Tween nextServe;
    engine::Tween startDelay;
    bool carryRotation = false;
    bool ended = false;
    int ballsServed = 0;
};

}  // namespace QV::Main
