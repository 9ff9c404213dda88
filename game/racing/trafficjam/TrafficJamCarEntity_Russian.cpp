// The traffic-jam car.
#include "game/racing/trafficjam/TrafficJamCarEntity_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"

namespace QV::Main {

namespace {

using R = TrafficJamRules;
// Runs a car from its glide-in until it is out. FixedUpdate checks the water, then steers, then
// adds the knock-back; trigger contacts go through Touch, which turns computer cars, takes hit
// points through Hit and arms the knock-back that FixedUpdate uses up. FallIntoWater and BreakDown
// each raise a flag that Leaving reads, which stops steering and contacts, and after a short delay
// both end in Leave, which hides the car and reports the seat to the manager. Hit points, tilt and
// the hit guard's flags live in the entity data, the timers in the entity.
constexpr std::string_view kAtlas = "GameTrafficJam";
constexpr std::string_view kShopAtlas = "ShopItem";
// The crossing vehicle's look-ahead trigger: the computer cars steer away from it, it hurts nobody.
constexpr std::string_view kSense = "Sense";

}  // namespace

void TrafficJamCarEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    carRoot = FindChildTransform(transform(), "SubCar");
    spr_car = FindChild<engine::SpriteRenderer>(transform(), "SubCar/Base");
    spr_shadow = FindChild<engine::SpriteRenderer>(transform(), "SubCar/Shadow");
    smokeEffect = FindChildObject(transform(), "SmokeNode");
    fireEffect = FindChildObject(transform(), "FireNode");
    expEff = FindChildObject(transform(), "ExpNode");
}

engine::Vector2 TrafficJamCarEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void TrafficJamCarEntity_Russian::Place(engine::Vector2 position) {
    // A running glide would overwrite the new position at its next update.
    glide.Kill();
    transform().SetPosition({position.x, position.y, 0.0f});
    if (data != nullptr) data->TempPos = transform().Position();
}

bool TrafficJamCarEntity_Russian::SmokeShown() const {
    return smokeEffect && smokeEffect->ActiveSelf();
}
bool TrafficJamCarEntity_Russian::FireShown() const {
    return fireEffect && fireEffect->ActiveSelf();
}
bool TrafficJamCarEntity_Russian::ExplosionShown() const {
    return expEff && expEff->ActiveSelf();
}

void TrafficJamCarEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TrafficJamCarEntityData_Russian*>(GetEntityData());
    // The seat indexes the car picture table and the inputs, so data with a seat out of range is
    // dropped; with data null the car then stays idle.
    if (data == nullptr || data->playerid < 0 || data->playerid >= SeatRoster::kMaxSeats) {
        data = nullptr;
        return;
    }
    data->Entity = this;
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    // Undoes what an earlier exit left behind: the flags, the scale of 0 after a fall, the tilt
    // and the hidden car node. SetBreakedState can turn that node off but never on, so it is
    // turned on before that call.
    haveFallIntoWater = false;
    broken = false;
    knockLeft = 0.0f;
    if (carRoot) QVZintraExtension::TrySetActive(&carRoot->gameObject(), true);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    data->TempAngle = 0.0f;
    transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    isAi = mgr.Roster().DrivenByComputer(data->playerid);
    aiRandomDic = isAi ? R::RandomDirection(mgr.Random()) : engine::Vector2{0.0f, 0.0f};
    ChangeRender();
    SetBreakedState();
    // In from the right to the resting place.
    transform().SetPosition(data->TempPos);
    glide.Kill();
    glide = engine::Tweens::DoMove(&transform(), data->InitPos, R::kGlideSeconds);
    // TempPos follows the glide, so the data holds the real position even when the glide is cut
    // short.
    glide.SetEase(engine::Ease::OutCubic).SetLink(&gameObject()).OnUpdate([this] {
        if (data != nullptr) data->TempPos = transform().Position();
    });
}

// Needs data with a seat in range, which OnShow has checked before calling.
void TrafficJamCarEntity_Russian::ChangeRender() {
    if (data->skinInfo != nullptr) {
        const std::string path = ShopManager_Russian::GetSkinAssetPath(data->skinInfo, data->playerid);
        UIUtils::ReplaceSpriteAtlasInModules(spr_car.Get(), kShopAtlas, path, false);
        UIUtils::ReplaceSpriteAtlasInModules(spr_shadow.Get(), kShopAtlas, path, false);
        return;
    }
    // The own car's shadow is the prefab's soft one.
    UIUtils::ReplaceSpriteAtlasInModules(spr_car.Get(), kAtlas,
                                         R::carPlayerPath[static_cast<size_t>(data->playerid)], false);
}

void TrafficJamCarEntity_Russian::SetBreakedState() {
    if (data == nullptr) return;
    // The look depends on the hit points alone, so calling this again with the same HP changes
    // nothing.
    const R::DamageLook look = R::LookOf(data->HP);
    QVZintraExtension::TrySetActive(smokeEffect.Get(), look.smoke);
    QVZintraExtension::TrySetActive(fireEffect.Get(), look.fire);
    QVZintraExtension::TrySetActive(expEff.Get(), look.explosion);
    if (!look.car && carRoot) QVZintraExtension::TrySetActive(&carRoot->gameObject(), false);
}

void TrafficJamCarEntity_Russian::SetCarPosition(engine::Vector2 direction, float speed, float dt) {
    if (data == nullptr) return;
    // The first steered or knocked step takes over from the glide-in wherever the car is.
    glide.Kill();
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    const engine::Vector3 p = transform().Position();
    // Only x is held within the road. y stays free, which is how a car can cross a water line at
    // all. The direction's length scales the step, so a stick at 0.5 moves the car at half speed.
    const float x = std::clamp(p.x + direction.x * dt * speed, mgr.MinX(), mgr.MaxX());
    data->TempPos = {x, p.y + direction.y * dt * speed, p.z};
    transform().SetPosition(data->TempPos);
}

void TrafficJamCarEntity_Russian::SetCarRotate(float y) {
    if (data == nullptr) return;
    data->TempAngle = R::Tilt(data->TempAngle, y);
    transform().SetLocalEulerAngles({0.0f, 0.0f, data->TempAngle});
}

void TrafficJamCarEntity_Russian::FixedUpdate() {
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    if (data == nullptr || Leaving() || mgr.IsGameFinish()) return;
    // Tested before moving, so a car that crosses the line in this step starts to fall in the next
    // one.
    if (R::InWater(transform().Position().y)) {
        FallIntoWater();
        return;
    }
    const float dt = engine::Time::FixedDeltaTime();
    if (mgr.AfterCountdown()) {
        if (isAi) {
            SetCarPosition(aiRandomDic, R::kComputerSpeed, dt);
            SetCarRotate(aiRandomDic.y);
            // Chosen from the position after the move, for use in the next step.
            aiRandomDic = R::NextDirection(Position2(), aiRandomDic, mgr.MinX(), mgr.MaxX(), mgr.Random());
        } else {
            const engine::Vector2 stick = mgr.Inputs().Of(data->playerid).stick;
            // A centred stick does not move the car and so leaves the glide running; the tilt is
            // still updated, with 0.
            if (stick.x != 0.0f || stick.y != 0.0f) SetCarPosition(stick, R::kPersonSpeed, dt);
            SetCarRotate(stick.y);
        }
    }
    // The knock-back adds to the steering.
    if (knockLeft > 0.0f) {
        // The time is taken off before the move and the last step counts in full: 0.15 s at steps
        // of 0.02 s gives 8 steps, or 0.16 s. This block also runs before the countdown ends.
        knockLeft -= dt;
        SetCarPosition(knockDir, R::kKnockSpeed, dt);
        SetCarRotate(knockDir.y);
    }
}

void TrafficJamCarEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    Touch(other, true);
}

void TrafficJamCarEntity_Russian::OnTriggerStay2D(engine::Collider2D& other) {
    // Staying in contact renews the knock-back, and a vehicle still touching when the hit guard
    // ends takes another hit point.
    Touch(other, false);
}

void TrafficJamCarEntity_Russian::Touch(engine::Collider2D& other, bool entering) {
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    if (data == nullptr || Leaving() || mgr.IsGameFinish()) return;
    const engine::GameObject& go = other.gameObject();
    const engine::Vector3 o = other.transform().Position();
    const engine::Vector2 away = R::DirectionTo({o.x, o.y}, Position2());
    if (go.Name() == kSense) {
        // Turns once, on entering; the return below keeps the look-ahead trigger from hurting or
        // knocking the car.
        if (isAi && entering && go.CompareTag(Constant::Tag::Wall)) aiRandomDic = away;
        return;
    }
    const bool car = go.CompareTag(Constant::Tag::Player);
    const bool vehicle = go.CompareTag(Constant::Tag::Wall);
    if (!car && !vehicle) return;
    // The new heading is towards the centre, while the knock-back set below still pushes the car
    // away from the other one first.
    if (car && isAi) aiRandomDic = R::TowardCentre(Position2());
    if (vehicle && data->CanHurt && mgr.HaveStartGame()) Hit();
    if (car) PlayFrameSound(SoundType::Game_Clap_Avoid);
    // Hit may just have broken the car down and cleared its knock-back, which must not be armed
    // again.
    if (Leaving()) return;
    knockDir = away;
    knockLeft = R::kKnockSeconds;
}

void TrafficJamCarEntity_Russian::Hit() {
    if (data == nullptr || !data->CanHurt || Leaving()) return;
    PlayFrameSound(SoundType::Game_TRAFFICJAM_ZhuangChe);
    // Closed at once, so a second contact in the same step costs nothing. With HP 1 this hit gives
    // 0: the score goes out, the explosion look is set and BreakDown starts.
    data->CanHurt = false;
    data->HP = std::max(data->HP - 1, 0);
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    mgr.SetPlayerScore(data->playerid, data->HP);
    if (!data->IsCountdowning) {
        data->IsCountdowning = true;
        // Reopens both flags together once the guard time is over.
        guard = mgr.Scope().After(
            R::kHitGuardSeconds,
            [this] {
                if (data == nullptr) return;
                data->CanHurt = true;
                data->IsCountdowning = false;
            },
            MatchTime::Game, &gameObject());
    }
    SetBreakedState();
    if (data->HP <= 0) BreakDown();
}

void TrafficJamCarEntity_Russian::FallIntoWater() {
    if (data == nullptr || Leaving()) return;
    haveFallIntoWater = true;
    // Set without SetBreakedState, so the car stays visible and shrinks instead of showing the
    // explosion. The score drops to 0 at once, but the seat is reported only when the shrinking
    // ends.
    data->HP = 0;
    knockLeft = 0.0f;
    TrafficJamGameMgr_Russian::Instance().SetPlayerScore(data->playerid, 0);
    fallQuence.Kill();
    fallQuence = engine::Tweens::DoScale(&transform(), 0.0f, R::kFallSeconds);
    fallQuence.SetEase(engine::Ease::Linear).SetLink(&gameObject()).OnComplete([this] {
        PlayFrameSound(SoundType::Game_TRAFFICJAM_LuoShui);
        // The spray takes the car's position before Leave hides it.
        TrafficJamGameMgr_Russian::Instance().CreateSprayEffect(transform().Position());
        Leave();
    });
}

void TrafficJamCarEntity_Russian::BreakDown() {
    if (data == nullptr || broken) return;
    // Raised first, so that steering and further contacts stop while the explosion shows.
    broken = true;
    knockLeft = 0.0f;
    PlayFrameSound(SoundType::Game_TRAFFICJAM_ZhuangNPC);
    // The explosion shows in place of the car for 0.3 s.
    delay = TrafficJamGameMgr_Russian::Instance().Scope().After(
        R::kBreakSeconds, [this] { Leave(); }, MatchTime::Game, &gameObject());
}

void TrafficJamCarEntity_Russian::Leave() {
    if (data == nullptr) return;
    // Copied because hiding the car runs OnHide, which clears data; the manager is told only after
    // the car is hidden.
    const int seat = data->playerid;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
    TrafficJamGameMgr_Russian::Instance().ChackWinID(seat);
}

void TrafficJamCarEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    glide.Kill();
    fallQuence.Kill();
    // Stopping the fall and the break-down delay also means that a car hidden from outside does
    // not go on to report its seat through Leave.
    delay.Kill();
    guard.Kill();
    knockLeft = 0.0f;
    if (data != nullptr) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
