// The fruit duel's target at the centre: it changes between fruits and non-fruits every 2 to 3 s while the
// match runs, finds a swinging blade by a circle overlap each frame and resolves the cut.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/fruitduel/CutFruitEntityData_Russian.h"

namespace QV::Main {

class CutFruitFruitEntity_Russian : public Entity {
    ENGINE_COMPONENT(CutFruitFruitEntity_Russian)
public:
    static constexpr float kCutRadius = 1.2f;
    static constexpr float kFlyTime = 0.4f;

    CutFruitFruitEntity_Russian() = default;
    CutFruitFruitEntity_Russian(const CutFruitFruitEntity_Russian& other) : Entity(other) {}

    // Resolves a cut by blade 1 (blue) or 2 (red).
    void Cuted(int id);
    void CutedFeuit(CutFruitBladeEntityData_Russian* blade, engine::Vector3 pos);
    // Shakes the main camera for t seconds; the camera ends at the game's camera position.
    void CutShake(float t);
    void ResetPos();
    void ChangeShape(const DoubleFaceFruit& faceFruit);
    void ChangeShape(const std::string& up);
    // One change of the target (what the routine does every 2 to 3 s).
    void ChangeTarget();

    bool IsEmpty() const;
    bool CanCut() const { return canCut; }
    bool IsCuting() const { return isCuting; }
    bool IsBomb() const { return isBomb; }
    bool IsPumpkin() const { return isPumpkin; }
    bool IsTwning() const { return isTwning; }
    int Changes() const { return changes; }
    int LastFruitIndex() const { return lastFruit; }
    int LastUnfruitIndex() const { return lastUnfruit; }
    engine::SpriteRenderer* SprUp() const { return sprUp.Get(); }
    engine::SpriteRenderer* SprDown() const { return sprDown.Get(); }
    engine::ParticleSystem* PumpkinCandy() const { return pumpkin_candy.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    engine::Routine RandomFruit();
    void SetFacesActive(bool active);
    void KillSprTweens();

    CutFruitFruitEntityData_Russian* data = nullptr;
    bool isCuting = false;
    engine::Handle<engine::Transform> sprs;
    engine::Handle<engine::SpriteRenderer> sprUp;
    engine::Handle<engine::SpriteRenderer> sprDown;
    engine::Handle<engine::SpriteRenderer> sprShadow;
    engine::Handle<engine::ParticleSystem> pumpkin_candy;
    bool isTwning = false;
    engine::Tween twn_fruitfly;
    engine::Tween twn_shake;
    engine::Tween twn_loopScale;
    engine::Tween twn_loopScale2;
    bool canCut = true;
    bool isBomb = false;
    bool isPumpkin = false;
    int lastFruit = -1;
    int lastUnfruit = -1;
    int changes = 0;
};

}  // namespace QV::Main
