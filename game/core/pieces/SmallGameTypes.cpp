// Map box, sprite shadow, camera fit and health bar.
#include "game/core/pieces/SmallGameTypes.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"

namespace QV::Main {

// Four independent scene behaviours: a breakable box, a shadow, a camera distance and a health
// bar. The box is driven by trigger events: a bullet lowers nowHP, the new count picks the sprite
// or the crash effect, and at zero the box is disabled until OnEnable restores it. The health bar
// looks up its children in Binding before its slider and tags can change. The camera places itself
// once in Awake, whereas the shadow moves only when UpdateShadow is called.
void BoxCtrl_Russian::Awake() {
    spr_box = gameObject().GetComponent<engine::SpriteRenderer>();
    col = gameObject().GetComponent<engine::BoxCollider2D>();
    ptc_boxCrash = gameObject().GetComponent<engine::ParticleSystem>();
}

void BoxCtrl_Russian::SetSprite(size_t index) {
    // An index beyond the list leaves the current sprite in place, so a box with fewer than three
    // names still works.
    if (spr_box && index < boxImgsPath.size()) {
        UIUtils::ReplaceSpriteAtlasInModules(spr_box.Get(), "MapThing", boxImgsPath[index], false);
    }
}

void BoxCtrl_Russian::OnEnable() {
    if (col) col->SetEnabled(true);
    if (spr_box) spr_box->SetEnabled(true);
    if (ptc_boxCrash) ptc_boxCrash->Stop();
    SetSprite(0);
    nowHP = maxHP;
}

void BoxCtrl_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(Constant::Tag::Bullet)) return;
    OnHitByPao();
    OnHPChangeSpr();
    if (nowHP <= 0) DisableBox();
}

void BoxCtrl_Russian::OnHitByPao() {
    --nowHP;
    engine::Tweens::DoShakePosition(&transform(), 0.2f, 0.2f, 30, 90.0f, false, true);
}

void BoxCtrl_Russian::OnHPChangeSpr() {
    // Compares exact counts: from 3, the hits leave 2, 1 and 0, giving sprite 1, sprite 2 and the
    // particles. A box with a higher maxHP keeps its first sprite until 2 are left.
    if (nowHP == 0) {
        if (ptc_boxCrash) ptc_boxCrash->Play();
    } else if (nowHP == 2) {
        SetSprite(1);
    } else if (nowHP == 1) {
        SetSprite(2);
    }
}

void BoxCtrl_Russian::DisableBox() {
    // Only the collider and the sprite go off. The object stays active, because the crash
    // particles sit on it and have just started playing.
    if (col) col->SetEnabled(false);
    if (spr_box) spr_box->SetEnabled(false);
}

void SpriteShadow_Russian::UpdateShadow() {
    if (!baseRect || !shadowRect) return;
    const engine::Vector3 base = baseRect->Position();
    shadowRect->SetPosition(engine::Vector3(base.x + offset.x, base.y + offset.y, 0.0f));
    shadowRect->SetRotation(baseRect->Rotation());
}

float CameraCtrl_Russian::CameraZ(float initWidth, float initHeight, float initCameraHeight,
                                  float screenWidth, float screenHeight) {
    if (initHeight <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) return initCameraHeight;
    // For 1280 x 720 at z -8, a 1024 x 768 screen gives about -10.67, farther back, and a 2560 x
    // 1080 screen gives -6, closer in.
    return (initWidth / initHeight) / (screenWidth / screenHeight) * initCameraHeight;
}

void CameraCtrl_Russian::Awake() {
    engine::Vector3 p = transform().Position();
    p.z = CameraZ(initWidth, initHeight, initCameraHeight, static_cast<float>(engine::Screen::Width()),
                  static_cast<float>(engine::Screen::Height()));
    transform().SetPosition(p);
}

void PlayerHPUI_Russian::Awake() {
    // Binding is public and may have run before Awake; the flag then spares a second lookup.
    if (!haveBinding) Binding();
}

void PlayerHPUI_Russian::Binding() {
    engine::Transform* hit = transform().Find("Hited");
    engine::Transform* heal = transform().Find("HpUp");
    engine::Transform* bar = transform().Find("HpBar");
    hited = hit != nullptr ? &hit->gameObject() : nullptr;
    healing = heal != nullptr ? &heal->gameObject() : nullptr;
    hpBar = bar != nullptr ? bar->gameObject().GetComponent<engine::Slider>() : nullptr;
    haveBinding = true;
}

void PlayerHPUI_Russian::TweenSlider(float value) {
    if (!hpBar) return;
    engine::Slider* bar = hpBar.Get();
    // Stops the previous run first, so that two tweens never write the same slider at once.
    hpTwing.Kill();
    hpTwing = engine::Tweens::To(
        bar, [bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, value, 0.2f);
    hpTwing.OnComplete([this] { HideTag(); });
}

void PlayerHPUI_Russian::KillHPTween() {
    hpTwing.Kill();
}

void PlayerHPUI_Russian::ShowTag(bool hit) {
    QVZintraExtension::TrySetActive(hited.Get(), hit);
    QVZintraExtension::TrySetActive(healing.Get(), !hit);
}

void PlayerHPUI_Russian::HideTag() {
    QVZintraExtension::TrySetActive(hited.Get(), false);
    QVZintraExtension::TrySetActive(healing.Get(), false);
}

void PlayerHPUI_Russian::Hide() {
    QVZintraExtension::TrySetActive(&gameObject(), false);
}

}  // namespace QV::Main
