// The tank and the computer tank.
#include "game/shooting/tank/TankEntity.h"

#include <array>
#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Runs a tank from show to hide. OnShow binds the seat's data, dresses the tank and registers it
// with the manager; each physics step then drives the hull first and aims the turret second, while
// the frame update handles the smoke. Hits arrive through TakingDmg, and the last one leads to
// TankOver, which hides the entity and reports the seat. The computer tank replaces only the
// driving: a timer chooses its move, and collisions counted between steps alter it. The data
// pointer is valid only between OnShow and OnHide.
constexpr std::string_view kAtlas = "GameTank";
constexpr std::string_view kFire = "Fire";

// Accepts exactly four non-empty parts: "a/b/c/d" passes, "a/b/c" fails at the third part for want
// of a slash, and "a/b/c/d/e" fails at the fourth for having one. After a failure parts may be
// half filled, so it must not be used.
bool SplitSkin(const std::string& path, std::array<std::string, 4>& parts) {
    size_t start = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t end = path.find('/', start);
        if ((end == std::string::npos) != (i == 3)) return false;
        parts[i] = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (parts[i].empty()) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool TankEntity::Started() const {
    return TankGameMgr_Russian::Instance().HaveStartGame();
}

void TankEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    tankBody = FindChildTransform(transform(), "tankBody");
    tankHead = FindChildTransform(transform(), "tankHead");
    animator = FindChild<engine::Animator>(transform(), "tankHead");
    head = FindChild<engine::SpriteRenderer>(transform(), "tankHead/tankHead");
    body = FindChild<engine::SpriteRenderer>(transform(), "tankHead/tankBody");
    tankPao = FindChild<engine::SpriteRenderer>(transform(), "tankHead/tankPao");
    wheel = FindChild<engine::SpriteRenderer>(transform(), "tankBody/body");
    taiR = FindChild<engine::TrailRenderer>(transform(), "tankBody/taiR");
    taiL = FindChild<engine::TrailRenderer>(transform(), "tankBody/taiL");
    smoke = FindChild<engine::ParticleSystem>(transform(), "tankHead/smoke");
    fireCtrl = FindChild<FireCtrl_Russian>(transform(), "tankHead");
    rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
}

engine::Vector2 TankEntity::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

bool TankEntity::FireFlag() const {
    return animator && animator->GetBool(kFire);
}

bool TankEntity::SmokeShown() const {
    return smoke && smoke->IsPlaying();
}

void TankEntity::SetFire(bool on) {
    if (animator) animator->SetBool(kFire, on);
}

// With a rigidbody the move goes through the physics body, and its velocity is cleared so that the
// tank doesn't drift on from its new place.
void TankEntity::Place(engine::Vector2 position) {
    if (rigidbody) {
        rigidbody->SetPosition(position);
        rigidbody->SetVelocity({0.0f, 0.0f});
    } else {
        transform().SetPosition({position.x, position.y, 0.0f});
    }
}

// The skin path's parts are turret, body, barrel and wheel, in that order. No shop item, or a path
// that doesn't split, gives the plain tank, whose turret and barrel are tinted in the seat's
// colour.
void TankEntity::Dress() {
    const int seat = data->playerId;
    if (fireCtrl) {
        fireCtrl->color = data->color;
        fireCtrl->id = seat;
        fireCtrl->fired = 0;
    }
    std::array<std::string, 4> parts;
    const std::string path = data->shopInfo != nullptr ? ShopManager_Russian::GetShopAssetPath(data->shopInfo, seat)
                                                       : std::string();
    if (data->shopInfo != nullptr && SplitSkin(path, parts)) {
        UIUtils::ReplaceSpriteAtlasInModules(head.Get(), kAtlas, parts[0], false);
        UIUtils::ReplaceSpriteAtlasInModules(body.Get(), kAtlas, parts[1], false);
        UIUtils::ReplaceSpriteAtlasInModules(tankPao.Get(), kAtlas, parts[2], false);
        UIUtils::ReplaceSpriteAtlasInModules(wheel.Get(), kAtlas, parts[3], false);
        // White removes the tint a plain dressing may have left on these two renderers, which
        // would otherwise colour the skin.
        for (engine::SpriteRenderer* s : {head.Get(), tankPao.Get()})
            if (s != nullptr) s->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        return;
    }
    if (data->shopInfo != nullptr)
        QVDebug::LogError("Tank: skin path \"" + path + "\" is not turret/body/barrel/wheel; the plain tank");
    UIUtils::ReplaceSpriteAtlasInModules(body.Get(), kAtlas, TankRules::bodySprites[static_cast<size_t>(seat)],
                                         false);
    UIUtils::ReplaceSpriteAtlasInModules(head.Get(), kAtlas, "tank_head", false);
    UIUtils::ReplaceSpriteAtlasInModules(tankPao.Get(), kAtlas, "tank_pao", false);
    UIUtils::ReplaceSpriteAtlasInModules(wheel.Get(), kAtlas, "tank_track", false);
    if (head) head->SetColor(data->color);
    if (tankPao) tankPao->SetColor(data->color);
}

void TankEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TankEntityData*>(GetEntityData());
    move = {0.0f, 0.0f};
    target = -1;
    moved = false;
    // Without data for a seat from 0 to 3 the tank stays inert: data is null, and the updates and
    // the damage methods return early on that.
    if (data == nullptr || data->playerId < 0 || data->playerId > 3) {
        data = nullptr;
        return;
    }
    data->entity = this;
    Dress();
    const engine::Vector3 at = data->Position();
    Place({at.x, at.y});
    // All three headings start equal, so the turret has no leftover angle to swing back from.
    hullHeading = turretHeading = shootDir = data->headRot;
    if (tankBody) tankBody->SetLocalEulerAngles({0.0f, 0.0f, hullHeading});
    if (tankHead) tankHead->SetLocalEulerAngles({0.0f, 0.0f, turretHeading});
    data->nowHP = data->maxHP;
    data->isDead = false;
    if (smoke) smoke->Stop(true, true);
    for (engine::TrailRenderer* trail : {taiR.Get(), taiL.Get()}) {
        if (trail == nullptr) continue;
        // Clearing drops the points of an earlier run, and the trails stay off until DriveAlong
        // first moves the tank.
        trail->Clear();
        trail->SetEnabled(false);
    }
    SetFire(false);
    SetJoyPad();
    TankGameMgr_Russian::Instance().AddTankTrans(this);
    if (data->onUpdateHUDPos) data->onUpdateHUDPos(data->playerId, transform().Position());
}

void TankEntity::SetJoyPad() {
    // A person's stick is the seat's input; its release fires (NewFire, read in the step).
}

void TankEntity::OnHide(bool isShutdown, const std::any& userData) {
    StopAllRoutines();
    TankGameMgr_Russian::Instance().RemoveTankTrans(this);
    if (rigidbody) rigidbody->SetVelocity({0.0f, 0.0f});
    if (data != nullptr) data->entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void TankEntity::NewFire() {
    SetFire(true);
}

void TankEntity::Stop() {
    if (rigidbody) rigidbody->SetVelocity({0.0f, 0.0f});
}

// Drive must come before AutoAim, which falls back on the move that Drive has just stored.
void TankEntity::FixedUpdate() {
    if (data == nullptr || data->isDead) return;
    if (!Started()) {
        Stop();
        return;
    }
    const float dt = engine::Time::FixedDeltaTime();
    Drive(dt);
    AutoAim(dt);
}

// Velocity follows the hull's heading, not the wanted direction, so a tank told to reverse drives
// a curve while it turns. The share scales the speed: a stick of length 0.5 gives half of
// moveSpeed.
void TankEntity::DriveAlong(engine::Vector2 direction, float share, float dt) {
    hullHeading = TankRules::TurnToward(hullHeading, TankRules::HeadingOf(direction), data->rotSpeed, dt);
    if (tankBody) tankBody->SetLocalEulerAngles({0.0f, 0.0f, hullHeading});
    const engine::Vector2 velocity = TankRules::Up(hullHeading) * (share * data->moveSpeed);
    if (rigidbody) {
        rigidbody->SetVelocity(velocity);
    } else {
        const engine::Vector3 p = transform().Position();
        transform().SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, 0.0f});
    }
    if (!moved) {
        moved = true;
        for (engine::TrailRenderer* trail : {taiR.Get(), taiL.Get()})
            if (trail != nullptr) trail->SetEnabled(true);
    }
    if (data->onUpdateHUDPos) data->onUpdateHUDPos(data->playerId, transform().Position());
}

void TankEntity::Drive(float dt) {
    const SeatInput& input = TankGameMgr_Russian::Instance().Inputs().Of(data->playerId);
    // Read before the stick's length is tested, because a stick that was let go may already read
    // zero and the method would return without firing.
    if (input.released) NewFire();
    const engine::Vector2 v = input.stick;
    move = v;
    const float sq = v.x * v.x + v.y * v.y;
    // Compares the squared length, so the limit is a stick length of 0.00001; below it there is no
    // usable direction.
    if (sq < 1e-10f) {
        Stop();
        return;
    }
    DriveAlong(v, std::sqrt(sq), dt);
    SetFire(true);
}

// Aims at the nearest tank, else along the current move. With neither, shootDir keeps its last
// value and the turret finishes its turn toward it.
void TankEntity::AutoAim(float dt) {
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    target = mgr.NearestTank(*this);
    if (target >= 0) {
        const TankEntity* other = mgr.Tank(target);
        if (other != nullptr) shootDir = TankRules::HeadingOf(other->Position2() - Position2());
    } else if (move.x != 0.0f || move.y != 0.0f) {
        shootDir = TankRules::HeadingOf(move);
    }
    turretHeading = TankRules::TurnToward(turretHeading, shootDir, data->headRotSpeed, dt);
    if (tankHead) tankHead->SetLocalEulerAngles({0.0f, 0.0f, turretHeading});
}

void TankEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    if (!Started()) {
        SetFire(false);
        return;
    }
    Smoking();
}

void TankEntity::Smoking() {
    if (!smoke || data == nullptr) return;
    const bool on = TankRules::Smoking(data->nowHP);
    // Play and Stop are called only on a change, so a running effect isn't restarted each frame.
    if (on && !smoke->IsPlaying()) smoke->Play();
    if (!on && smoke->IsPlaying()) smoke->Stop();
}

void TankEntity::TakingDmg() {
    if (data == nullptr || data->isDead || !Started()) return;
    data->nowHP -= 1;
    // Reported before TankOver, so on the last hit nowHP is already 0 while isDead is still false.
    TankGameMgr_Russian::Instance().HPChanged();
    if (data->nowHP <= 0) {
        data->nowHP = 0;
        TankOver();
    }
}

void TankEntity::TankOver() {
    if (data == nullptr || data->isDead) return;
    SetFire(false);
    for (engine::TrailRenderer* trail : {taiR.Get(), taiL.Get()})
        if (trail != nullptr) trail->Clear();
    // Set before the entity is hidden, so a second call ends at the check above and the seat is
    // reported once.
    data->isDead = true;
    // Copied now because hiding the entity leads to OnHide, which sets data to null, and the seat
    // is still needed for ChackWinner.
    const int seat = data->playerId;
    Stop();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
    TankGameMgr_Russian::Instance().ChackWinner(seat);
}

// ---- computer tank ----

void TankAIEntity::OnShow(const std::any& userData) {
    TankEntity::OnShow(userData);
    contacts = 0;
    twn_randmove.Cancel();
    if (data == nullptr) return;
    // Has to follow the base OnShow, which is what sets data.
    data->moveSpeed = TankRules::kAIMoveSpeed;
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    // Drawn once per show: each tank keeps its own rhythm, and several tanks seldom re-plan
    // together.
    period = mgr.Random().Range(TankRules::kReplanMin, TankRules::kReplanMax);
    twn_randmove = mgr.Scope().Every(period, [this] { Replan(); }, MatchTime::Game, &gameObject());
}

void TankAIEntity::OnHide(bool isShutdown, const std::any& userData) {
    twn_randmove.Cancel();
    TankEntity::OnHide(isShutdown, userData);
}

void TankAIEntity::Replan() {
    if (data == nullptr || data->isDead) return;
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    // With no game running the timer cancels itself; the next OnShow starts a new one.
    if (!mgr.HaveStartGame()) {
        SetFire(false);
        twn_randmove.Cancel();
        return;
    }
    engine::RandomStream& random = mgr.Random();
    const float r = random.Value();
    const engine::Vector2 direction = random.InsideUnitCircle();
    const TankRules::Plan plan = TankRules::Replan(move, data->nowHP, r, direction);
    move = plan.move;
    // A plan can only raise the flag; one without fire leaves it as it was.
    if (plan.fire) SetFire(true);
}

void TankAIEntity::Drive(float dt) {
    // Uses the contacts counted since the last step, then zeroes them so that each touch affects
    // one step only.
    move = TankRules::BackOut(move, contacts);
    contacts = 0;
    if (move.x == 0.0f && move.y == 0.0f) {
        Stop();
        return;
    }
    DriveAlong(move, std::sqrt(move.x * move.x + move.y * move.y), dt);
}

// Counts new touches only: a tank that stays pressed against a wall adds nothing further until it
// parts and hits again.
void TankAIEntity::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    ++contacts;
}

}  // namespace QV::Main
