// The breaking platform entity.
#include "game/arcade/brokenplatforms/BrokenPlatformsPlatformEntity_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsPlayerEntity_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {

using R = BrokenPlatformsRules;

// Runs one platform on screen: trigger enters and the fixed step drive the tile held in the entity
// data, and each Changed event leads to OnHPChanged, which swaps the look and shakes it, or shakes
// it a last time and hides the platform at HP 0. Trigger enters and exits also tell a character
// which cell it gained or lost. The data is bound from OnShow to OnHide; the step and the enter
// handler do nothing without it, while the exit handler works from a copied cell index.
BrokenPlatformsPlayerEntity_Russian* CharacterOf(engine::Collider2D& collider) {
    return collider.gameObject().GetComponent<BrokenPlatformsPlayerEntity_Russian>();
}

}  // namespace

// Null while nothing is shown, since OnShow sets the handle and OnHide clears it.
// ForgetHiddenPlatforms relies on this to tell a platform still shaking at HP 0 from one already
// hidden.
BrokenPlatformsPlatformEntity_Russian* BrokenPlatformsPlatformEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<BrokenPlatformsPlatformEntity_Russian>() : nullptr;
}

void BrokenPlatformsPlatformEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    look = FindChildTransform(transform(), "Look");
    for (int i = 0; i < 3; ++i)
        platforms[static_cast<size_t>(i)] = FindChildObject(transform(), "Look/State" + std::to_string(i));
}

void BrokenPlatformsPlatformEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BrokenPlatformsPlatformEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    index = data->Index;
    transform().SetPosition(data->Position());
    defaultPos = data->Position();
    // Called to pick the look for the current HP; it also starts a shake, which the StopShake
    // below cuts short.
    OnHPChanged();
    // A new platform does not shake.
    StopShake();
}

void BrokenPlatformsPlatformEntity_Russian::StopShake() {
    // A shake killed halfway leaves the look off its place, so the offset is reset by hand.
    twn_shake.Kill();
    if (look) look->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void BrokenPlatformsPlatformEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    StopShake();
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// At HP 0 the look stays at State2 for the last shake: VisualState would compute 3 - 0 = 3, match
// no child and blank the platform before it hides.
void BrokenPlatformsPlatformEntity_Russian::OnHPChanged() {
    if (HP() <= 0) {
        Shatter(true);
        return;
    }
    VisualState();
    Shatter(false);
}

void BrokenPlatformsPlatformEntity_Russian::VisualState() {
    const int shown = R::kFullHP - HP();
    for (int i = 0; i < 3; ++i)
        QVZintraExtension::TrySetActive(platforms[static_cast<size_t>(i)].Get(), i == shown);
}

void BrokenPlatformsPlatformEntity_Russian::Shatter(bool brk) {
    StopShake();
    transform().SetPosition(defaultPos);
    // Only the look shakes: its directions are cosmetic, so the trigger that the rules read stays put.
    engine::Tween shake = look ? engine::Tweens::DoShakePosition(look.Get(), R::kShakeTime, 0.2f, 60, 90.0f, false, true)
                               : engine::Tweens::DelayedCall(R::kShakeTime, [] {});
    // The completion callback uses this, so the tween is tied to the object's life.
    shake.SetLink(&gameObject());
    shake.OnComplete([this, brk] {
        if (look) look->SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (!brk) return;
        appfw::EntityComponent* e = GameEntryBase::Entity();
        if (e != nullptr && GetEntity() != nullptr) e->HideEntity(GetEntity());
    });
    twn_shake = BrokenPlatformsGameMgr_Russian::Instance().Scope().Keep(shake);
}

void BrokenPlatformsPlatformEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    // The countdown runs on the fixed step, like the characters' own footing checks.
    if (data->tile.Step(engine::Time::FixedDeltaTime()) == R::Tile::Event::Changed) OnHPChanged();
}

void BrokenPlatformsPlatformEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    BrokenPlatformsPlayerEntity_Russian* character = CharacterOf(other);
    if (data == nullptr || character == nullptr) return;
    // Only the first touch starts the crumbling.
    if (data->tile.Touch() == R::Tile::Event::Changed) OnHPChanged();
    character->PlatformEntered(data->Index);
}

void BrokenPlatformsPlatformEntity_Russian::OnTriggerExit2D(engine::Collider2D& other) {
    // Also after the platform hid: the exits of its hiding are how the characters on it lose it.
    BrokenPlatformsPlayerEntity_Russian* character = CharacterOf(other);
    if (character != nullptr) character->PlatformLeft(index);
}

}  // namespace QV::Main
