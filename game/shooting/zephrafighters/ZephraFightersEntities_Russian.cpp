// The air-fighter race's entities.
#include "game/shooting/zephrafighters/ZephraFightersEntities_Russian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"

namespace QV::Main {

namespace {

using R = ZephraFightersRules;
// Both sprite swaps below, the plane's and the bullet's, look their names up in this one atlas.
constexpr std::string_view kAtlas = "GameZephraFighters";
// Seat 0 to 3: blue, red, green and yellow planes and bullets.
constexpr std::array<std::string_view, 4> kPlaneSprites{"ui_vorlin_zhanji_4", "ui_vorlin_zhanji_2",
                                                        "ui_vorlin_zhanji_3", "ui_vorlin_zhanji_1"};
// Indexed by seat in the same order as the planes. The callers check the seat only against
// R::kSeats, so both tables need an entry for every seat below it.
constexpr std::array<std::string_view, 4> kBulletSprites{"ball1", "ball2", "ball3", "ball4"};
// The distance the waves jump back when they wrap. It has to equal one repeat of the wave picture,
// or the jump shows on screen.
constexpr float kWaveTile = 6.0f;

ZephraFightersGameMgr_Russian& Mgr() { return ZephraFightersGameMgr_Russian::Instance(); }

// The rules work in two dimensions; the views stand at z 0.
engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

// Called every frame with the wanted state, so it acts only on a change: a running effect is not
// started again and a stopped one is not stopped again.
void PlayOnce(engine::ParticleSystem* p, bool on) {
    if (p == nullptr) return;
    if (on && !p->IsPlaying()) p->Play();
    if (!on && p->IsPlaying()) p->Stop();
}

// Overshooting ease of the power-up's pop (0 to 1 in t, a little past 1 on the way).
float OutBack(float t) {
    // c3 being c1 + 1 makes the curve start at exactly 0: with t 0, u is -1 and the sum is 1 -
    // 2.70158 + 1.70158. At t 0.5 it is already about 1.09, it peaks near 1.1 at about t 0.58 and
    // settles on 1.
    constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
    // The clamp holds the result at 1 once t passes 1, so a caller can let its age grow without
    // end.
    const float u = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

// ---- sea

void ZephraFightersSeaEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    waves = FindChildTransform(transform(), "Waves");
    // The wrap in OnUpdate is measured from this starting x, not from zero, so the waves may be
    // placed anywhere in the object.
    if (waves) waveStart = waves->LocalPosition().x;
}

void ZephraFightersSeaEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // Only a sea that came with a record steps the match.
    shown = GetEntityData() != nullptr;
    transform().SetPosition({0.0f, 0.0f, 0.0f});
}

void ZephraFightersSeaEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // Cleared before the base class hides the entity, so no further fixed step runs from here.
    shown = false;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersSeaEntity_Russian::FixedUpdate() {
    // This call drives the rules, on the engine's fixed time and not on the frame time; when the
    // sea is hidden these steps stop.
    if (shown) Mgr().Step(engine::Time::FixedDeltaTime());
}

void ZephraFightersSeaEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!waves) return;
    // The sea drifts left as the islands do, wrapping every tile.
    engine::Vector3 p = waves->LocalPosition();
    // Speed per step times steps per second gives units per second; the 0.5 lets the waves run at
    // half the islands' speed.
    p.x -= R::kIslandSpeed * R::kStepPerSecond * 0.5f * elapseSeconds;
    // With a start of 0, an x of -6.05 becomes -0.05. Adding a tile keeps the overshoot, which
    // setting x back to the start would lose. At most one tile is made up per frame.
    if (p.x < waveStart - kWaveTile) p.x += kWaveTile;
    waves->SetLocalPosition(p);
}

// ---- fighter

void ZephraFightersPlayerPlaneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // planeBody and planeSprite are the same child: one handle turns it, the other swaps its
    // picture.
    planeBody = FindChildTransform(transform(), "Body/Plane");
    planeSprite = FindChild<engine::SpriteRenderer>(transform(), "Body/Plane");
    shadow = FindChildTransform(transform(), "Body/Shadow");
    smoke = FindChild<engine::ParticleSystem>(transform(), "Body/SmokeNode/eff_TrafficJam_maoyan/yan");
    fire = FindChild<engine::ParticleSystem>(transform(), "Body/FireNode/eff_TrafficJam_qihuo/huo");
    hurt = FindChild<engine::ParticleSystem>(transform(), "Body/InjuryNode/hx");
}

void ZephraFightersPlayerPlaneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<ZephraFightersPlayerPlaneEntityData_Russian*>(GetEntityData());
    // The seat indexes the sprite table and the rules' fighters, so a wrong record or seat is
    // refused here. With data null the entity stays idle: OnUpdate returns early and Seat() gives
    // -1.
    if (data == nullptr || data->PlayerID < 0 || data->PlayerID >= R::kSeats) {
        data = nullptr;
        return;
    }
    ChangeSelfTeamColor(data->PlayerID);
    // Seat 0 draws at 60 and seat 3 at 63, so overlapping planes keep a fixed order with the
    // higher seat on top.
    if (planeSprite) planeSprite->SetSortingOrder(data->PlayerID + 60);
    // Undo an earlier crash.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (planeBody) planeBody->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Effects of an earlier use must not run on into this show. Smoke or fire starts again from
    // the fighter's health at the next update.
    for (engine::ParticleSystem* p : {smoke.Get(), fire.Get(), hurt.Get()})
        if (p != nullptr) p->Stop(true, true);
    // The record gives only the first place; from the next update on the plane follows the rules.
    transform().SetPosition(data->Position());
}

void ZephraFightersPlayerPlaneEntity_Russian::ChangeSelfTeamColor(int seat) {
    // The seat is not checked here: OnShow has already refused any outside 0 to kSeats - 1, and
    // another caller has to do the same.
    UIUtils::ReplaceSpriteAtlasInModules(planeSprite.Get(), kAtlas, kPlaneSprites[static_cast<size_t>(seat)], false);
}

void ZephraFightersPlayerPlaneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The record belongs to the manager, which may renew it for another show, so the pointer is
    // dropped as soon as the view hides.
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersPlayerPlaneEntity_Russian::Hurt() {
    // Only the sparks start here; smoke and fire follow the health in ChangeHPState.
    if (hurt) hurt->Play();
}

void ZephraFightersPlayerPlaneEntity_Russian::ChangeHPState(float hp) {
    // The two ranges do not overlap: at 4 neither effect runs, at 3 or 1.5 there is smoke, and at
    // 1 the smoke stops and the fire starts. Health that rises again turns them back in the same
    // way.
    PlayOnce(smoke.Get(), hp > 1.0f && hp <= 3.0f);
    PlayOnce(fire.Get(), hp <= 1.0f);
}

void ZephraFightersPlayerPlaneEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    const R::Fighter& f = Mgr().Rules().FighterAt(data->PlayerID);
    // Until the rules show the fighter, the plane keeps the place its record gave it.
    if (!f.shown) return;
    transform().SetPosition(At(f.pos));
    ChangeHPState(f.hp);
    if (f.broken) {
        // The crash: shrinking away while the plane turns 45 degrees.
        const float t = std::clamp(f.crashTime / R::kCrashTime, 0.0f, 1.0f);
        // Halfway through the crash t is 0.5, so the plane has half its size and a turn of 22.5
        // degrees. At t 1 it has shrunk to nothing.
        const float s = std::max(0.0f, 1.0f - t);
        transform().SetLocalScale({s, s, 1.0f});
        if (planeBody) planeBody->SetLocalEulerAngles({0.0f, 0.0f, 45.0f * t});
        // The tilt below sets all three angles and would wipe out the crash turn.
        return;
    }
    // A tilt of 40 shows as 15. Plane and shadow get the same angle so that they stay matched.
    const float angle = std::clamp(f.tiltY, -15.0f, 15.0f);
    if (planeBody) planeBody->SetLocalEulerAngles({0.0f, angle, 0.0f});
    if (shadow) shadow->SetLocalEulerAngles({0.0f, angle, 0.0f});
}

// ---- enemy plane

void ZephraFightersEnemyPlaneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // One object carries the pictures of both enemy kinds; OnShow switches on the pair that fits.
    body1 = FindChildObject(transform(), "Body/Plane1");
    body2 = FindChildObject(transform(), "Body/Plane2");
    shadow1 = FindChildObject(transform(), "Body/Shadow1");
    shadow2 = FindChildObject(transform(), "Body/Shadow2");
    highLight1 = FindChild<engine::SpriteRenderer>(transform(), "Body/HighLight1");
    highLight2 = FindChild<engine::SpriteRenderer>(transform(), "Body/HighLight2");
    hurt = FindChild<engine::ParticleSystem>(transform(), "Body/InjuryNode/hx");
}

void ZephraFightersEnemyPlaneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<ZephraFightersEnemyPlaneEntityData_Russian*>(GetEntityData());
    // The slot is used as an index just below and in every update, so it must be in range before
    // data is kept.
    if (data == nullptr || data->Slot < 0 || data->Slot >= R::kMaxEnemies) {
        data = nullptr;
        return;
    }
    // The kind is read once per show: an enemy that can fire wears Plane1 and Shadow1, the other
    // kind Plane2 and Shadow2.
    const bool canFire = Mgr().Rules().Enemies()[static_cast<size_t>(data->Slot)].canFire;
    if (body1) body1->SetActive(canFire);
    if (shadow1) shadow1->SetActive(canFire);
    if (body2) body2->SetActive(!canFire);
    if (shadow2) shadow2->SetActive(!canFire);
    // Both highlights are cleared, not only the one in use, because an earlier show may have left
    // the other kind's lit.
    const engine::Color clear = GameRuningTimeData_Russian::Instance().TransparentColor;
    for (engine::SpriteRenderer* h : {highLight1.Get(), highLight2.Get()})
        if (h != nullptr) h->SetColor(clear);
    currentHighLight = canFire ? highLight1 : highLight2;
    if (hurt) hurt->Stop(true, true);
    transform().SetPosition(data->Position());
}

void ZephraFightersEnemyPlaneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersEnemyPlaneEntity_Russian::Hurt() {
    if (hurt) hurt->Play();
}

bool ZephraFightersEnemyPlaneEntity_Russian::Flashing() const {
    // The highlight's own alpha serves as the flash state, so there is no separate flag to keep in
    // step. This relies on TransparentColor having an alpha of 0.5 or less.
    return currentHighLight && currentHighLight->GetColor().a > 0.5f;
}

void ZephraFightersEnemyPlaneEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    const R::Enemy& e = Mgr().Rules().Enemies()[static_cast<size_t>(data->Slot)];
    // The slot may already hold a newer enemy. This view then stays where it is until it is
    // hidden, instead of jumping to the other one's place.
    if (e.id != data->ItemId) return;
    transform().SetPosition(At(e.pos));
    if (engine::SpriteRenderer* h = currentHighLight.Get()) {
        const bool lit = e.flash > 0.0f;
        // Colour and sparks change only when the flash starts or ends. A further hit while e.flash
        // is still above 0 therefore does not restart the sparks.
        if (lit != (h->GetColor().a > 0.5f)) {
            h->SetColor(lit ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : GameRuningTimeData_Russian::Instance().TransparentColor);
            if (lit) Hurt();
        }
    }
}

// ---- bullets

void ZephraFightersPlayerBulletEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    sprite = FindChild<engine::SpriteRenderer>(transform(), "Body");
}

void ZephraFightersPlayerBulletEntity_Russian::ChangeSelfTeamColor(int seat) {
    // A bullet without a seat, such as PlayerID -1, keeps the picture it has.
    if (seat < 0 || seat >= R::kSeats) return;
    UIUtils::ReplaceSpriteAtlasInModules(sprite.Get(), kAtlas, kBulletSprites[static_cast<size_t>(seat)], false);
}

void ZephraFightersPlayerBulletEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The cast goes to the shared record base because player and enemy bullets, which have
    // different record types, both come through here.
    data = dynamic_cast<ZephraFightersItemData_Russian*>(GetEntityData());
    if (data == nullptr || data->Slot < 0 || data->Slot >= R::kMaxShots) {
        data = nullptr;
        return;
    }
    ChangeSelfTeamColor(data->PlayerID);
    transform().SetPosition(data->Position());
}

void ZephraFightersPlayerBulletEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersPlayerBulletEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    const R::Shot& s = Mgr().Rules().Shots()[static_cast<size_t>(data->Slot)];
    // When the ids differ, the slot has passed to another shot and this view no longer moves.
    if (s.id == data->ItemId) transform().SetPosition(At(s.pos));
}

// ---- power-up

void ZephraFightersPropsEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<ZephraFightersPropsEntityData_Russian*>(GetEntityData());
    age = 0.0f;
    // The scale starts at 0 so that the power-up is not seen at full size before its first update
    // begins the pop.
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    if (data == nullptr || data->Slot < 0 || data->Slot >= R::kMaxProps) {
        data = nullptr;
        return;
    }
    transform().SetPosition(data->Position());
}

void ZephraFightersPropsEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersPropsEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    // The pop runs on real time kept by this view, while the shrink at the end is timed by the
    // rules.
    age += realElapseSeconds;
    const R::Prop& p = Mgr().Rules().Props()[static_cast<size_t>(data->Slot)];
    if (p.id != data->ItemId) return;
    transform().SetPosition(At(p.pos));
    // An active power-up grows with its age: past 1 on the way, then steady at 1. Once inactive it
    // follows the shrink time left, so half of kPropShrinkTime left gives scale 0.5, and none left
    // gives 0.
    const float s = p.active ? OutBack(age / R::kPropShrinkTime)
                             : std::max(0.0f, p.shrink / R::kPropShrinkTime);
    transform().SetLocalScale({s, s, 1.0f});
}

// ---- clouds and islands

void ZephraFightersCloudEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spriteTrans = FindChildTransform(transform(), "Square");
    shadowTrans = FindChildTransform(transform(), "Shadow", false);
}

void ZephraFightersCloudEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<ZephraFightersItemData_Russian*>(GetEntityData());
    if (data == nullptr || data->Slot < 0 || data->Slot >= R::kMaxScenery) {
        data = nullptr;
        return;
    }
    // Size and angle are read once, as OnUpdate only moves the object. The angle goes on the
    // picture and its shadow, leaving the root unturned.
    const R::Scenery& s = Mgr().Rules().Sceneries()[static_cast<size_t>(data->Slot)];
    transform().SetLocalScale({s.scale, s.scale, 1.0f});
    for (engine::Transform* t : {spriteTrans.Get(), shadowTrans.Get()})
        if (t != nullptr) t->SetLocalEulerAngles({0.0f, 0.0f, s.angle});
    transform().SetPosition(data->Position());
}

void ZephraFightersCloudEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersCloudEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    const R::Scenery& s = Mgr().Rules().Sceneries()[static_cast<size_t>(data->Slot)];
    // The same id test as for the bullets: a slot that was filled again does not drag the old view
    // along.
    if (s.id == data->ItemId) transform().SetPosition(At(s.pos));
}

// ---- crash effect

void ZephraFightersCrashEffectEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_ParticleSystem = FindChild<engine::ParticleSystem>(transform(), "ExpNode/eff");
    flash = FindChildTransform(transform(), "ExpNode/Flash", false);
}

void ZephraFightersCrashEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // A missing record only costs the burst its place; the particles and the despawn call run all
    // the same.
    data = dynamic_cast<ZephraFightersCrashEffectEntityData_Russian*>(GetEntityData());
    age = 0.0f;
    if (data != nullptr) transform().SetPosition(data->Position());
    if (m_ParticleSystem) m_ParticleSystem->Play();
    // Bound to this object: a hide (the match's end, a pool reuse) cancels it.
    despawn = Mgr().Scope().After(1.0f, [this] { Despawn(); }, MatchTime::Real, &gameObject());
}

void ZephraFightersCrashEffectEntity_Russian::Despawn() {
    if (m_ParticleSystem) m_ParticleSystem->Stop();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    // Hiding the entity leads to OnHide, which does the rest of the clean-up. Id() is asked for
    // only while there is an entity behind this object.
    if (entities != nullptr && GetEntity() != nullptr) EntityExtensionBase::ForceHideEntity(*entities, Id());
}

void ZephraFightersCrashEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // A call still waiting from this show would otherwise cut short the next burst on the same
    // object.
    despawn.Kill();
    if (m_ParticleSystem) m_ParticleSystem->Stop(true, true);
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void ZephraFightersCrashEffectEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    age += realElapseSeconds;
    if (flash) {
        // The flash grows from 0.4 to 1.6 within 0.35 s while the fade runs to 0 at 0.8 s. At 0.35
        // s the scale is 1.6 * 0.5625, or 0.9, about its largest, and it is gone before the
        // despawn at 1 s.
        const float s = 0.4f + 1.2f * std::min(age / 0.35f, 1.0f);
        const float fade = std::max(0.0f, 1.0f - age / 0.8f);
        flash->SetLocalScale({s * fade, s * fade, 1.0f});
    }
}

}  // namespace QV::Main
