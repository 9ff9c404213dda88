// The shared player actor of many games and the party pawn: a body of sprite parts under a clip animation,
// hand clips and the seat's hat. Games derive it and call its moves each frame; it moves only when told.
#pragma once

#include <functional>

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/core/pieces/FatBoyMotion.h"

namespace QV::Main {

class FatBoyEntity_Russian : public Entity {
    ENGINE_COMPONENT(FatBoyEntity_Russian)
public:
    FatBoyEntity_Russian() = default;
    FatBoyEntity_Russian(const FatBoyEntity_Russian& other) : Entity(other) {}

    // The seat colour: 0 blue, 1 red, 2 green, 3 yellow.
    virtual void ChangeSelfTeamColor(int colour);
    virtual void ChangeHat(int seat);
    // Walks along the direction (its length scales the speed); a zero direction stands.
    virtual void MovePlayer(engine::Vector2 direction, float speed);
    // The same with the facing turned smoothly.
    virtual void MovePlayerLerp(engine::Vector2 direction, float speed);
    virtual void AnimHold(bool hold) { isHold = hold; }
    // Pushed away from the other object by distance over 0.16 s; moves are ignored meanwhile.
    virtual void CollidWithPlayer(const engine::Transform& other, float distance,
                                  std::function<void()> done = {});

    void HandHold();
    void HandRun();
    void HandJump();
    void AnimStop();
    // The run clip with the hands holding or swinging, for a game that places the body itself.
    void AnimRun();
    // Shows a body whose rules move it: placed there, running or standing, looking left or right the way
    // it runs (the figure faces the screen).
    void FollowMotion(const FatBoyMotion& motion, bool run);
    void AnimDead();

    bool IsColing() const { return isColing; }
    bool IsHold() const { return isHold; }
    engine::Animation* BodyAnimation() const { return m_Anim.Get(); }
    engine::Animation* HandAnimation() const { return m_Hand_Anim.Get(); }
    engine::SpriteRenderer* Hat() const { return m_Hat.Get(); }

    static constexpr float lerpSen = 14.0f;

protected:
    void OnInit(const std::any& userData) override;
    // Also clears a knock-back whose tween was killed while pooled.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    // The facing that looks along the world forward axis with the direction as its up axis.
    static engine::Quaternion Facing(engine::Vector2 direction);
    bool BeginMove(engine::Vector2 direction);
    void PlayBody(std::string_view clip);
    void PlayHand(std::string_view clip);
    void EndKnockBack();

    engine::Handle<engine::SpriteRenderer> m_Hat;
    engine::Handle<engine::Animation> m_Anim;
    engine::Handle<engine::Animation> m_Hand_Anim;
    engine::Tween m_CollidTween;
    bool isColing = false;
    engine::Handle<engine::SpriteRenderer> spr_head, spr_body, spr_leg_L, spr_leg_R, spr_hand_R, spr_hand_L;
    bool isHold = false;
    engine::Quaternion tmprota = engine::Quaternion::Identity();
};

}  // namespace QV::Main
