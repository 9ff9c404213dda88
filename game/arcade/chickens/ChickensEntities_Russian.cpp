// The chicken round-up's farm, players and chickens.
#include "game/arcade/chickens/ChickensEntities_Russian.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {
// Sorting: a carried chicken over its carrier, the others among the players.
constexpr int kCarriedOrder = 30;
// Caged chickens use this too, as Follow only tells carried from not carried.
constexpr int kRunningOrder = 12;
}  // namespace

// The handle is set in OnShow and emptied in OnHide, so the result is null while the player is not
// shown and callers have to test it.
ChickensPlayerEntity_Russian* ChickensPlayerEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<ChickensPlayerEntity_Russian>() : nullptr;
}
ChickensChickenEntity_Russian* ChickensChickenEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<ChickensChickenEntity_Russian>() : nullptr;
}
ChickensFarmEntity_Russian* ChickensFarmEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<ChickensFarmEntity_Russian>() : nullptr;
}

void ChickensFarmEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // Data of another type gives null here, and OnUpdate then leaves the match alone.
    data = dynamic_cast<ChickensFarmEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
}

void ChickensFarmEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The record belongs to the manager, which hides the entity before freeing it; both links are
    // cut here so neither side keeps a stale one.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ChickensFarmEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // This is what drives the match: without a shown farm the manager takes no steps.
    if (data != nullptr) ChickensGameMgr_Russian::Instance().Step(elapseSeconds);
}

void ChickensPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    m_CatchPtc = FindChild<engine::ParticleSystem>(transform(), "ptc_catch");
}

void ChickensPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<ChickensPlayerEntityData_Russian*>(GetEntityData());
    // Done before the data test, so a view shown again never starts in the holding pose.
    AnimHold(false);
    AnimStop();
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    ChangeSelfTeamColor(data->PlayerID);
    ChangeHat(data->PlayerID);
}

void ChickensPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

void ChickensPlayerEntity_Russian::Follow(const ChickensRules::Player& player, bool playing) {
    AnimHold(player.held >= 0);
    // A body may still be marked as moving when the match ends; playing forces the idle clip then.
    FollowMotion(player.body, playing && player.body.moving);
}

void ChickensPlayerEntity_Russian::PlayCatch() {
    if (m_CatchPtc) m_CatchPtc->Play();
}

void ChickensChickenEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    body = FindChild<engine::SpriteRenderer>(transform(), "body");
}

void ChickensChickenEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<ChickensChickenEntityData_Russian*>(GetEntityData());
    hop = 0.0f;
    if (data != nullptr) data->EntityObject = &gameObject();
}

void ChickensChickenEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ChickensChickenEntity_Russian::Follow(const ChickensRules::Chicken& chicken, float dt) {
    const bool carried = chicken.state == ChickenState::Caught;
    transform().SetPosition({chicken.pos.x, chicken.pos.y, 0.0f});
    if (body) {
        body->SetSortingOrder(carried ? kCarriedOrder : kRunningOrder);
        // A running chicken bobs; it looks left or right the way it goes.
        const bool moving = chicken.state != ChickenState::Caught && chicken.nowSpeed > 0.5f &&
                            chicken.dri.SqrMagnitude() > 0.0f;
        // The phase grows by 14 radians a second and the absolute sine makes a hop of it, one
        // about every 0.22 s and 0.06 units high. Standing still resets it to the ground, and a dt
        // of 0 freezes it.
        hop = moving ? hop + dt * 14.0f : 0.0f;
        body->transform().SetLocalPosition({0.0f, 0.06f * std::fabs(std::sin(hop)), 0.0f});
        const float side = FatBoyMotion::Rotate({0.0f, 1.0f}, chicken.facing).x;
        // Facing within about 11 degrees of straight up or down keeps the last look, so the sprite
        // does not flicker between sides.
        if (std::fabs(side) > 0.2f) {
            engine::Vector3 scale = body->transform().LocalScale();
            // The absolute value comes first, so a sprite that is already mirrored is not flipped
            // back: -0.8 facing left stays -0.8.
            scale.x = std::fabs(scale.x) * (side < 0.0f ? -1.0f : 1.0f);
            body->transform().SetLocalScale(scale);
        }
    }
}

}  // namespace QV::Main
