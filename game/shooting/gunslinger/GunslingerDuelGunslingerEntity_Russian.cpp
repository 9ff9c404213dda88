// The gunslinger entity: show and hide, spin and run, shots, hits, the fall, the respawn and the AI.
#include "game/core/match/SeatRoster.h"
#include "game/shooting/gunslinger/GunslingerDuelGunslingerEntity_Russian.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelBulletEntity_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelRules.h"

namespace QV::Main {

namespace {

// Drives one seat's gunslinger through its cycle: spin, shoot and run, stop and spin again, and
// after a hit fall, fade and return behind a shield. The manager's FixedStep calls Shoot and
// StopRun for people, while AIMotionLoop does the same work for computers. FixedUpdate then turns
// or moves the body according to isRotate. isAlive and canHited decide whether it can act and be
// hit, and the manager's started flag holds back movement, shots and hits.
constexpr std::string_view kAtlas = "GameGunslingerDuel";
// Used for the wall test and for the arena's edge, so the body stops with its rim there and not
// its centre.
constexpr float kBodyRadius = 0.35f;

// A layer's index becomes one bit, so index 8 gives 256. An unknown name gives an empty mask, as
// shifting by a negative index is undefined.
int MaskOf(std::string_view layer) {
    const int index = engine::Layers::NameToLayer(layer);
    return index >= 0 ? (1 << index) : 0;
}

void Show(engine::Component* c, bool on) {
    if (c != nullptr) QVZintraExtension::TrySetActive(&c->gameObject(), on);
}

}  // namespace

void GunslingerDuelGunslingerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    gun = FindChild<engine::SpriteRenderer>(transform(), "Boy/gun");
    body = FindChild<engine::SpriteRenderer>(transform(), "Boy/body");
    body_d = FindChildObject(transform(), "Boy/body_d");
    body_d_spr = FindChild<engine::SpriteRenderer>(transform(), "Boy/body_d/spr");
    shield = FindChild<engine::SpriteRenderer>(transform(), "Boy/shield");
    teamColor = FindChild<engine::SpriteRenderer>(transform(), "teamColor");
    // Left unset when the prefab has no such child; MuzzlePosition then uses a point half a unit
    // ahead of the centre.
    if (engine::Transform* muzzle = transform().Find("Boy/gun/GunPos")) gunPos = muzzle;
    hat = FindChild<engine::SpriteRenderer>(transform(), "Boy/hat");
    selfCollider = gameObject().GetComponent<engine::CircleCollider2D>();
}

bool GunslingerDuelGunslingerEntity_Russian::Started() const {
    return GunslingerDuelGameMgr_Russian::Instance().HaveStartGame();
}

// Changes together with canHited: untagged while the shield is up, Player otherwise.
void GunslingerDuelGunslingerEntity_Russian::SetTag(bool hittable) {
    gameObject().SetTag(std::string(hittable ? Constant::Tag::Player : Constant::Tag::Untagged));
}

engine::Vector2 GunslingerDuelGunslingerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

engine::Vector2 GunslingerDuelGunslingerEntity_Russian::Facing() const {
    return GunslingerDuelRules::Facing(heading);
}

engine::Vector3 GunslingerDuelGunslingerEntity_Russian::MuzzlePosition() const {
    if (gunPos) return gunPos->Position();
    const engine::Vector2 p = Position2() + Facing() * 0.5f;
    return {p.x, p.y, 0.0f};
}

bool GunslingerDuelGunslingerEntity_Russian::ShieldShown() const {
    return shield && shield->gameObject().ActiveSelf();
}

// Sets heading along with the transform, because FixedUpdate spins from heading and would
// otherwise turn the body back to the old angle.
void GunslingerDuelGunslingerEntity_Russian::Place(engine::Vector2 position, float degrees) {
    heading = degrees;
    transform().SetPosition({position.x, position.y, 0.0f});
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, heading));
}

void GunslingerDuelGunslingerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<GunslingerDuelGunslingerEntityData_Russian*>(GetEntityData());
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    // The state is reset in full, and before the data check, so a repeated show does not start
    // dead, shielded or running.
    isAlive = true;
    canHited = true;
    nowSpeed = 0.0f;
    isRotate = true;
    rotateV3 = {0.0f, 0.0f, 1.0f};
    canAiShoot = false;
    isFaceWall = false;
    loopDelay = 0.0f;
    loopDelay2 = 0.0f;
    Show(body.Get(), true);
    Show(gun.Get(), true);
    QVZintraExtension::TrySetActive(body_d.Get(), false);
    Show(shield.Get(), false);
    SetTag(true);
    if (selfCollider) selfCollider->SetEnabled(true);
    if (data == nullptr) return;
    // From here the manager can reach this entity through its data.
    data->EntityObject = &gameObject();
    const int seat = data->PlayerID;
    if (seat < 0 || seat > 3) return;
    Place(GunslingerDuelRules::kSpawn[static_cast<size_t>(seat)],
          GunslingerDuelRules::kSpawnAngle[static_cast<size_t>(seat)]);
    UIUtils::ReplaceSpriteAtlasInModules(body.Get(), kAtlas,
                                         GunslingerDuelGameMgr_Russian::bodySprsPath[seat], false);
    UIUtils::ReplaceSpriteAtlasInModules(body_d_spr.Get(), kAtlas,
                                         GunslingerDuelGameMgr_Russian::body_d_SprsPath[seat], false);
    const std::string hatPath =
        ShopManager_Russian::Instance().GetHatAssetPath(seat, static_cast<int>(mgr.GameMode()));
    if (hat) {
        // Two switches control the hat. The object is active only if the seat has a hat, and the
        // renderer goes off while the gunslinger is down. Respown can thus enable the renderer
        // without giving a hat to a seat that has none.
        hat->SetEnabled(true);
        Show(hat.Get(), !hatPath.empty());
        if (!hatPath.empty()) UIUtils::ReplaceSpriteAtlasInModules(hat.Get(), "Common_Hats", hatPath, false);
    }
    isAi = mgr.Roster().DrivenByComputer(seat);
    if (isAi) aiRoutine = mgr.Scope().Start(*this, AIMotionLoop());
    if (teamColor) {
        // The team indexes a table of two colours, so -1, used outside two against two, must not
        // get through.
        const bool teams = mgr.IsTwoVsTwo() && data->teamID >= 0 && data->teamID < 2;
        Show(teamColor.Get(), teams);
        if (teams)
            teamColor->SetColor(ColorUtils::TryParseHtmlString(
                GunslingerDuelGameMgr_Russian::teamColorStr[static_cast<size_t>(data->teamID)]));
    }
}

// The fade, the shield and the computer's routine are the match's and die with the object.
void GunslingerDuelGunslingerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The link is cut while the data is still alive. Once data is null, FixedUpdate, Shoot,
    // OnBullet and Respown return early.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void GunslingerDuelGunslingerEntity_Russian::FixedUpdate() {
    if (data == nullptr || !Started() || !isAlive) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (isRotate) {
        heading = GunslingerDuelRules::Spin(heading, rotateV3.z, dt);
        transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, heading));
    } else {
        // Speed grows first and the step uses the new value. StopRun and Respown set it to zero,
        // so the next run starts from rest.
        nowSpeed = GunslingerDuelRules::Accelerate(nowSpeed, dt);
        const engine::Vector2 next = Position2() + Facing() * (nowSpeed * dt);
        // Walls and obstacles stop a runner; the arena's rectangle holds it too.
        const bool blocked =
            engine::Physics2D::OverlapCircle(next, kBodyRadius, MaskOf(Constant::Layer::Wall)) != nullptr;
        const bool inside = std::fabs(next.x) < GunslingerDuelRules::kArenaHalfWidth - kBodyRadius &&
                            std::fabs(next.y) < GunslingerDuelRules::kArenaHalfHeight - kBodyRadius;
        // The next position is tested before moving, and a refused step is dropped whole: the
        // runner stands still and does not slide along the wall.
        if (!blocked && inside) transform().SetPosition({next.x, next.y, 0.0f});
    }
    if (isAi) {
        const engine::Vector2 facing = Facing();
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            Position2() + facing * kSightStart, facing, kSightLength, MaskOf(Constant::Layer::Player));
        // The ray may meet the gunslinger's own collider, which must not count as a target.
        // AIMotionLoop waits on this flag.
        canAiShoot = hit && hit.collider != selfCollider.Get();
    }
}

void GunslingerDuelGunslingerEntity_Russian::Shoot() {
    if (data == nullptr || !Started() || !isAlive) return;
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    // The bullet is made before the state changes and takes the current heading, so shooter and
    // bullet set off along the same line.
    mgr.CreateBullet(MuzzlePosition(), heading, data->PlayerID, mgr.IsTwoVsTwo() ? data->teamID : -1);
    PlayFrameSound(SoundType::Game_PlunderOil_Create1);
    isRotate = false;
    // Each shot reverses the next spin: z goes from 1 to -1, then back to 1.
    rotateV3 = rotateV3 * -1.0f;
}

void GunslingerDuelGunslingerEntity_Russian::StopRun() {
    isRotate = true;
    nowSpeed = 0.0f;
}

// Returns true only when the hit counted. A dead or shielded gunslinger, or a shooter the rules
// exclude, gives false and changes nothing.
bool GunslingerDuelGunslingerEntity_Russian::OnBullet(GunslingerDuelBulletEntity_Russian& bullet) {
    // Once the clock has run out, bullets still in the air score nothing.
    if (data == nullptr || !Started() || !isAlive || !canHited) return false;
    if (!GunslingerDuelRules::CanHit(bullet.playerID, bullet.teamID, data->PlayerID, data->teamID))
        return false;
    GunslingerDuelGameMgr_Russian::Instance().AddHit(bullet.playerID);
    // Clears isAlive at once, so a second bullet in the same step is refused and one fall gives
    // one point.
    Dead(bullet.Direction());
    return true;
}

void GunslingerDuelGunslingerEntity_Russian::Dead(engine::Vector2 direction) {
    isAlive = false;
    if (selfCollider) selfCollider->SetEnabled(false);
    Show(body.Get(), false);
    Show(gun.Get(), false);
    Show(shield.Get(), false);
    QVZintraExtension::TrySetActive(body_d.Get(), true);
    if (hat) hat->SetEnabled(false);
    const float length = direction.Magnitude();
    // A direction of almost no length becomes zero instead of being divided by, and the fallen
    // body then keeps its rotation.
    const engine::Vector2 dir = length < 1e-5f ? engine::Vector2{0.0f, 0.0f} : direction * (1.0f / length);
    if (body_d && (dir.x != 0.0f || dir.y != 0.0f)) {
        // Zero degrees is up: a bullet flying along (0, 1) gives 0, and one along (1, 0) gives
        // -90.
        const float angle = std::atan2(-dir.x, dir.y) * engine::Mathf::Rad2Deg;
        body_d->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    }
    PlayFrameSound(SoundType::Game_Scream);
    if (engine::SpriteRenderer* spr = body_d_spr.Get()) {
        // An earlier fall left the sprite faded to alpha 0, so it must be opaque again before this
        // fade.
        spr->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        // The tween holds a handle and checks it on each access, because the renderer may be gone
        // before the fade ends.
        engine::Handle<engine::SpriteRenderer> target(spr);
        respownFade = engine::Tweens::To(
            spr, [target] { return target ? target->GetColor() : engine::Color(1, 1, 1, 0); },
            [target](engine::Color c) {
                if (target) target->SetColor(c);
            },
            engine::Color(1.0f, 1.0f, 1.0f, 0.0f), RESPOWN_CD);
    } else {
        // The fade is also the respawn timer. Without a sprite, an empty delay of the same length
        // takes its place, so the gunslinger still returns.
        respownFade = engine::Tweens::DelayedCall(RESPOWN_CD, [] {});
    }
    // The callback holds a plain this, so the tween is linked to the object and must not outlive
    // it.
    respownFade.OnComplete([this] { Respown(); }).SetLink(&gameObject());
    GunslingerDuelGameMgr_Russian::Instance().Scope().Keep(respownFade);
}

void GunslingerDuelGunslingerEntity_Russian::Respown() {
    if (data == nullptr) return;
    isAlive = true;
    if (selfCollider) selfCollider->SetEnabled(true);
    if (hat) hat->SetEnabled(true);
    Show(body.Get(), true);
    Show(gun.Get(), true);
    QVZintraExtension::TrySetActive(body_d.Get(), false);
    PlayFrameSound(SoundType::Game_Carrom_Change);
    Show(shield.Get(), true);
    // Alive but not hittable: it can spin, run and shoot behind the shield until DeShield sets
    // this back.
    canHited = false;
    SetTag(false);
    // Back at the spawn point as it first stood: its heading, spinning the first way, at rest.
    const int seat = data->PlayerID;
    // The seat is not checked again here; CreateGunslinger only makes data for seats 0 to 3.
    Place(GunslingerDuelRules::kSpawn[static_cast<size_t>(seat)],
          GunslingerDuelRules::kSpawnAngle[static_cast<size_t>(seat)]);
    isRotate = true;
    rotateV3 = {0.0f, 0.0f, 1.0f};
    nowSpeed = 0.0f;
    // Counted in real time and bound to the object, since this callback also holds a plain this.
    GunslingerDuelGameMgr_Russian::Instance().Scope().After(SHIELD_TIME, [this] { DeShield(); }, MatchTime::Real,
                                                           &gameObject());
}

void GunslingerDuelGunslingerEntity_Russian::DeShield() {
    Show(shield.Get(), false);
    canHited = true;
    SetTag(true);
}

// One pass waits for a target, shoots, runs for loopDelay2 and stops. The routine ends for good if
// the match is not running when it looks, so the flag must be up by the time the first half second
// has passed.
engine::Routine GunslingerDuelGunslingerEntity_Russian::AIMotionLoop() {
    co_await engine::WaitSeconds(0.5f);
    while (true) {
        if (!Started()) co_return;
        co_await engine::WaitSeconds(0.2f);
        // After a wall, the computer spins for loopDelay and then tries again without needing a
        // target. With a loopDelay of 0.7 the next try comes 0.2 + 0.7 = 0.9 seconds later.
        if (isFaceWall) {
            isFaceWall = false;
            co_await engine::WaitSeconds(loopDelay);
        } else {
            // Being alive is part of the condition, so a fallen computer waits here until its
            // respawn.
            co_await engine::WaitUntil([this] { return canAiShoot && isAlive; });
        }
        AIShoot();
        co_await engine::WaitSeconds(loopDelay2);
        AIStopRun();
    }
}

void GunslingerDuelGunslingerEntity_Russian::AIShoot() {
    if (!Started()) return;
    const engine::Vector2 ahead = Position2() + Facing() * temp_L;
    if (engine::Physics2D::OverlapCircle(ahead, temp_R, MaskOf(Constant::Layer::Wall)) != nullptr) {
        // No run follows, so there is nothing to wait for: the loop goes straight on to AIStopRun,
        // and isFaceWall picks the other branch on the next pass.
        loopDelay2 = 0.0f;
        isFaceWall = true;
        return;
    }
    Shoot();
    // The length of the run, drawn only after a shot. Adding or moving a draw shifts the later
    // values of the match's stream.
    loopDelay2 = GunslingerDuelGameMgr_Russian::Instance().Random().Range(1.0f, 1.5f);
}

void GunslingerDuelGunslingerEntity_Russian::AIStopRun() {
    if (!Started()) return;
    isRotate = true;
    nowSpeed = 0.0f;
    // Drawn on each stop, though only a pass after a wall uses it.
    loopDelay = GunslingerDuelGameMgr_Russian::Instance().Random().Range(0.5f, 1.0f);
}

}  // namespace QV::Main
