// Ball-dodge goals' arena, paddles, turrets, balls and effect.
#include "game/arcade/catchball/CatchBallEntities_Russian.h"

#include <cmath>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/FatBoyMotion.h"

namespace QV::Main {

namespace {
// Draws the match state on the scene and, through the arena's update, also drives it: each frame
// the shown arena calls the manager's Step. The Follow methods copy a paddle, an aim or a ball
// from the rules onto transforms and sprites, and decide nothing themselves. Except for the
// effect, each entity links its data record to its game object in OnShow and unlinks it in OnHide
// before the base class runs, so the record's Entity() finds it only in between. Sprites are taken
// from the one atlas named here.
constexpr std::string_view kAtlas = "GameCatchBall";
}  // namespace

// The record keeps a handle to the game object and looks the component up on each call, so the
// result is null before the entity is shown and after it is hidden. Callers must check it and
// should not store it.
CatchBallPlayerEntity_Russian* CatchBallPlayerEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<CatchBallPlayerEntity_Russian>() : nullptr;
}
CatchBallTurretEntity_Russian* CatchBallTurretEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<CatchBallTurretEntity_Russian>() : nullptr;
}
CatchBallBallEntity_Russian* CatchBallBallEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<CatchBallBallEntity_Russian>() : nullptr;
}
CatchBallSceneEntity_Russian* CatchBallSceneEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<CatchBallSceneEntity_Russian>() : nullptr;
}

void CatchBallSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // Seats count from 0 but the wall objects from 1: seat 0 owns "Walls/Wall1".
    for (int seat = 0; seat < 4; ++seat)
        walls[static_cast<size_t>(seat)] = FindChildObject(transform(), "Walls/Wall" + std::to_string(seat + 1));
}

void CatchBallSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CatchBallSceneEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    // Every goal opens.
    for (const auto& wall : walls)
        if (wall) wall->SetActive(false);
}

void CatchBallSceneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void CatchBallSceneEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Without a record the arena does not step the match, so nothing advances once OnHide has
    // cleared it.
    if (data != nullptr) CatchBallGameMgr_Russian::Instance().Step(elapseSeconds);
}

void CatchBallSceneEntity_Russian::SetWallState(int index) {
    // An index outside 0 to 3 or a wall that was not found is ignored.
    if (index >= 0 && index < 4 && walls[static_cast<size_t>(index)])
        walls[static_cast<size_t>(index)]->SetActive(true);
}

// Reports the wall's own active flag, the one SetWallState sets, and false for a bad index or an
// absent wall.
bool CatchBallSceneEntity_Russian::WallShown(int index) const {
    return index >= 0 && index < 4 && walls[static_cast<size_t>(index)] &&
           walls[static_cast<size_t>(index)]->ActiveSelf();
}

void CatchBallPlayerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    playerBody = FindChild<engine::SpriteRenderer>(transform(), "Body");
    playerAperture = FindChild<engine::SpriteRenderer>(transform(), "Aperture");
}

void CatchBallPlayerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CatchBallPlayerEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    // Seat n's colours; a stand-in is grey.
    const std::string n = data->StandIn ? "0" : std::to_string(data->PlayerID + 1);
    UIUtils::ReplaceSpriteAtlasInModules(playerBody.Get(), kAtlas, "player" + n, false);
    UIUtils::ReplaceSpriteAtlasInModules(playerAperture.Get(), kAtlas, "aperture" + n, false);
    // Remembers the unfaded colour, which Blink starts from and OnHide puts back.
    if (playerAperture) apertureColor = playerAperture->GetColor();
}

void CatchBallPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The fade is killed before the colour is restored; in the other order a running fade could
    // still write its alpha over it. A reused paddle thus starts with a full aperture.
    fadeAni.Kill();
    if (playerAperture) playerAperture->SetColor(apertureColor);
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void CatchBallPlayerEntity_Russian::Follow(const CatchBallRules::Paddle& paddle) {
    const engine::Vector2 at = paddle.Position();
    transform().SetPosition({at.x, at.y, 0.0f});
}

void CatchBallPlayerEntity_Russian::Blink() {
    engine::SpriteRenderer* aperture = playerAperture.Get();
    if (aperture == nullptr) return;
    // A second hit during a blink starts afresh from the stored colour. Otherwise the new fade
    // would take the half-faded alpha as its starting point and return to that.
    fadeAni.Kill();
    aperture->SetColor(apertureColor);
    // The lambdas hold a handle instead of the raw pointer, as the tween may still run when the
    // renderer is gone; they then read 1 and write nothing.
    const engine::Handle<engine::SpriteRenderer> target = aperture;
    fadeAni = engine::Tweens::To(
        &gameObject(), [target] { return target ? target->GetColor().a : 1.0f; },
        [target](float a) {
            if (engine::SpriteRenderer* r = target.Get()) {
                // Only the alpha changes, so the seat's tint is kept.
                engine::Color c = r->GetColor();
                c.a = a;
                r->SetColor(c);
            }
        },
        0.2f, 0.05f);
    // Four yoyo passes of 0.05 s go down to 0.2, up, down and up again: two blinks in 0.2 s. The
    // even count is what ends the fade at the starting alpha.
    fadeAni.SetLoops(4, engine::LoopType::Yoyo);
    CatchBallGameMgr_Russian::Instance().Scope().Keep(fadeAni);
}

void CatchBallTurretEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    paoTou = FindChildTransform(transform(), "Pao");
    FindChildTransform(transform(), "Pao/ShootPoint");
}

void CatchBallTurretEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CatchBallTurretEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
}

void CatchBallTurretEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// Sets the barrel's world rotation, so the aim is taken in world space however the turret itself
// is turned.
void CatchBallTurretEntity_Russian::Follow(engine::Vector2 aim) {
    if (engine::Transform* barrel = paoTou.Get())
        barrel->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, FatBoyMotion::FacingOf(aim)));
}

void CatchBallBallEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    ballSpr = FindChild<engine::SpriteRenderer>(transform(), "ball");
}

void CatchBallBallEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CatchBallBallEntityData_Russian*>(GetEntityData());
    // The value -2 stands for "no sprite chosen yet". It must differ from every lastTouch the
    // rules give, so that the first Follow picks a sprite even for an untouched ball and a reused
    // entity drops its old colour.
    shownTouch = -2;
    if (data != nullptr) data->EntityObject = &gameObject();
}

void CatchBallBallEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void CatchBallBallEntity_Russian::Follow(const CatchBallRules::Ball& ball) {
    transform().SetPosition({ball.pos.x, ball.pos.y, 0.0f});
    // The sprite is replaced only when the last toucher changes, while the position is written on
    // every call.
    if (ball.lastTouch != shownTouch) {
        shownTouch = ball.lastTouch;
        // The ball takes the colour of the paddle that struck it.
        const std::string name = ball.lastTouch >= 0 ? "ball" + std::to_string(ball.lastTouch + 1) : "ball";
        UIUtils::ReplaceSpriteAtlasInModules(ballSpr.Get(), kAtlas, name, false);
    }
}

void CatchBallEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    if (auto* burst = gameObject().GetComponent<engine::ParticleSystem>()) burst->Play();
    if (engine::Transform* poof = transform().Find("Poof")) {
        // The scale is reset on every show, because the last run left it at zero. From 0.3 it
        // grows to 1.2 in 0.35 s.
        poof->SetLocalScale({0.3f, 0.3f, 1.0f});
        grow.Kill();
        grow = engine::Tweens::DoScale(poof, 1.2f, 0.35f);
        const engine::Handle<engine::Transform> target = poof;
        // Scaling to zero makes the grown sprite vanish without deactivating anything, so the
        // particles can play on. The handle covers a transform destroyed before the tween
        // completes.
        grow.OnComplete([target] {
            if (engine::Transform* t = target.Get()) t->SetLocalScale({0.0f, 0.0f, 1.0f});
        });
        CatchBallGameMgr_Russian::Instance().Scope().Keep(grow);
    }
}

void CatchBallEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // A tween left running would go on scaling "Poof" on a hidden effect and could disturb its
    // next show.
    grow.Kill();
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
