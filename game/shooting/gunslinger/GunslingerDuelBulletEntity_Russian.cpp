// The bullet entity.
#include "game/shooting/gunslinger/GunslingerDuelBulletEntity_Russian.h"

#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGunslingerEntity_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelRules.h"

namespace QV::Main {

// Flies a bullet in a straight line each frame until it expires, meets a wall or ball, or is taken
// by a gunslinger. OnShow copies owner, heading and speed from pooled data, and OnHide gives that
// data back to the manager. DestroyBullet adds the hit effect and sound before Despawn, while an
// expired bullet goes to Despawn directly; the ending flag lets just one of these endings through
// per show.
void GunslingerDuelBulletEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    sprite = FindChild<engine::SpriteRenderer>(transform(), "Sprite");
    trail = FindChild<engine::TrailRenderer>(transform(), "Trail");
}

void GunslingerDuelBulletEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<GunslingerDuelBulletEntityData_Russian*>(GetEntityData());
    // The object is shown again for later shots, so age and ending must restart or the new bullet
    // would expire early or never move.
    age = 0.0f;
    ending = false;
    // Without this the trail could draw a streak from where the last shot ended to the new muzzle.
    if (trail) trail->Clear();
    if (data == nullptr) return;
    playerID = data->playerid;
    teamID = data->teamid;
    heading = data->heading;
    speed = data->Speed;
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    // In two against two the bullet wears its team's sprite, otherwise its player's. An index
    // outside the four sprites keeps the current one.
    const int look = mgr.IsTwoVsTwo() ? teamID : playerID;
    if (look >= 0 && look < 4)
        UIUtils::ReplaceSpriteAtlasInModules(sprite.Get(), "GameGunslingerDuel",
                                             GunslingerDuelGameMgr_Russian::bltSprsPath[look], false);
}

void GunslingerDuelBulletEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        GunslingerDuelBulletEntityData_Russian* d = data;
        // The member is cleared before the data goes back to the pool, so the bullet can't reach
        // data already given to another shot, and a second hide releases nothing.
        data = nullptr;
        GunslingerDuelGameMgr_Russian::Instance().ReleasePooled(d);
    }
    Entity::OnHide(isShutdown, userData);
}

engine::Vector2 GunslingerDuelBulletEntity_Russian::Direction() const {
    return GunslingerDuelRules::Facing(heading);
}

void GunslingerDuelBulletEntity_Russian::Despawn() {
    // Asks for the hide once, however many endings fall together before the entity is really
    // hidden.
    if (ending) return;
    ending = true;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

void GunslingerDuelBulletEntity_Russian::DestroyBullet() {
    if (ending) return;
    // Position is read before Despawn, while the bullet is still where it struck.
    GunslingerDuelGameMgr_Russian::Instance().CreateHitObstacleEffect(transform().Position());
    PlayFrameSound(SoundType::Game_FreeFall_Dead);
    Despawn();
}

void GunslingerDuelBulletEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // An ending bullet may get more updates before it is hidden, and a frame without elapsed time
    // moves nothing, so both are skipped.
    if (data == nullptr || ending || elapseSeconds <= 0.0f) return;
    age += elapseSeconds;
    engine::Vector3 p = transform().Position();
    const engine::Vector2 step = Direction() * (speed * elapseSeconds);
    p.x += step.x;
    p.y += step.y;
    transform().SetPosition(p);
    // Age and position are checked after the move and before any contact, so a bullet that expires
    // this frame hits nothing and makes no effect or sound.
    if (GunslingerDuelRules::BulletExpired({p.x, p.y}, age)) {
        Despawn();
        return;
    }
    engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kRadius, touching, engine::Physics2D::kAllLayers);
    for (engine::Collider2D* other : touching) {
        if (other == nullptr || !other->Enabled()) continue;
        engine::GameObject& object = other->gameObject();
        if (object.CompareTag(Constant::Tag::Wall) || object.CompareTag(Constant::Tag::Ball)) {
            DestroyBullet();
            return;
        }
        auto* gunslinger = object.GetComponent<GunslingerDuelGunslingerEntity_Russian>();
        // The gunslinger decides: false lets the bullet fly on and the next contact is tried, true
        // uses it up. Returning at the first hit keeps one bullet from striking two things.
        if (gunslinger != nullptr && gunslinger->OnBullet(*this)) {
            DestroyBullet();
            return;
        }
    }
}

}  // namespace QV::Main
