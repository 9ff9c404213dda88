// Small behaviours shared by game scenes: a destructible map box, a sprite shadow follower, a camera that
// keeps the designed view on any screen shape, and a health bar.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Slider.h"

namespace QV::Main {

// A box of a game map: three hits from the games' shells break it.
class BoxCtrl_Russian : public engine::Behaviour, public engine::ContactListener2D {
    ENGINE_COMPONENT(BoxCtrl_Russian)
public:
    BoxCtrl_Russian() = default;
    BoxCtrl_Russian(const BoxCtrl_Russian& other)
        : engine::Behaviour(other), maxHP(other.maxHP), boxImgsPath(other.boxImgsPath) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnHitByPao();
    void OnHPChangeSpr();
    void DisableBox();
    int NowHP() const { return nowHP; }

    int maxHP = 3;
    // Intact, damaged and badly damaged sprite names in the atlas "MapThing".
    std::vector<std::string> boxImgsPath;

    void Awake() override;
    void OnEnable() override;

private:
    void SetSprite(size_t index);

    engine::Handle<engine::SpriteRenderer> spr_box;
    engine::Handle<engine::BoxCollider2D> col;
    engine::Handle<engine::ParticleSystem> ptc_boxCrash;
    int nowHP = 3;
};

class SpriteShadow_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(SpriteShadow_Russian)
public:
    // The shadow at the base's x and y plus the offset, on z = 0, with the base's rotation.
    void UpdateShadow();

    engine::Handle<engine::Transform> baseRect;
    engine::Handle<engine::Transform> shadowRect;
    engine::Vector2 offset;
};

class CameraCtrl_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(CameraCtrl_Russian)
public:
    // The camera's z for a screen: (design aspect / screen aspect) x the designed z.
    static float CameraZ(float initWidth, float initHeight, float initCameraHeight, float screenWidth,
                         float screenHeight);

    float initWidth = 1280.0f;
    float initHeight = 720.0f;
    float initCameraHeight = -8.0f;

    void Awake() override;
};

class PlayerHPUI_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerHPUI_Russian)
public:
    PlayerHPUI_Russian() = default;
    PlayerHPUI_Russian(const PlayerHPUI_Russian& other)
        : engine::Behaviour(other), playerID(other.playerID) {}

    void Binding();
    void TweenSlider(float value);
    void KillHPTween();
    void ShowTag(bool hit);
    void HideTag();
    void Hide();
    bool HaveBinding() const { return haveBinding; }
    engine::Slider* Bar() const { return hpBar.Get(); }

    int playerID = 0;

    void Awake() override;

private:
    engine::Handle<engine::GameObject> hited;
    engine::Handle<engine::GameObject> healing;
    engine::Tween hpTwing;
    engine::Handle<engine::Slider> hpBar;
    bool haveBinding = false;
};

}  // namespace QV::Main
