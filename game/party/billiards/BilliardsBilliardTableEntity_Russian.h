// The billiards table: the ball places, the cue on the white ball with its aim line and ghost ball, the
// aim by tap and drag, the pull and the strike, and the wait until every ball rests.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/party/billiards/BilliardsEntityData_Russian.h"

namespace QV::Main {

class BilliardsBilliardTableEntity_Russian : public Entity {
    ENGINE_COMPONENT(BilliardsBilliardTableEntity_Russian)
public:
    BilliardsBilliardTableEntity_Russian() = default;
    BilliardsBilliardTableEntity_Russian(const BilliardsBilliardTableEntity_Russian& other) : Entity(other) {}

    // Showing or hiding the cue redraws the aim line.
    void SetBilliardCueActive(bool shown);
    // The stick of the player on turn, on the position.
    void SetBilliardCuePos(engine::Vector3 position);
    // Turns the cue towards the world point, in 0.2 s with the tween flag.
    void SetHitBallDir(engine::Vector3 target, bool tween);
    // The fine aim of a drag: the pointer's screen delta and its world point.
    // A drag of the finger from one world point to the next turns the cue as far around the ball.
    void SetHitBallAccurDir(engine::Vector3 from, engine::Vector3 point);
    void SetAimLine();
    // The stick slides back along the pivot's local y.
    void SetCuePos(float y);
    // The strike; the rest check starts.
    void HitAnim();
    void ChangeBallarm();

    float cueAimSens = 0.2f;
    engine::Transform* BilliardCue() const { return billiardCue.Get(); }
    engine::Transform* Cue() const { return cue.Get(); }
    engine::LineRenderer* AimLine() const { return aimLine.Get(); }
    engine::SpriteRenderer* NextBall() const { return spr_nextBall.Get(); }
    engine::SpriteRenderer* StickBlue() const { return spr_b.Get(); }
    engine::SpriteRenderer* StickRed() const { return spr_r.Get(); }
    bool CheckingBallStop() const { return ballStopRoutine.IsRunning(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine IECheckBallStop();

    BilliardsBilliardTableEntityData_Russian* data = nullptr;
    engine::Handle<engine::Transform> billiardCue;
    engine::Handle<engine::Transform> cue;
    engine::Handle<engine::SpriteRenderer> spr_b;
    engine::Handle<engine::SpriteRenderer> spr_r;
    engine::Handle<engine::LineRenderer> aimLine;
    engine::Handle<engine::SpriteRenderer> spr_nextBall;
    engine::Tween twn_cueHit;
    engine::Tween twn_cueRot;
    engine::RoutineHandle ballStopRoutine;
};

}  // namespace QV::Main
