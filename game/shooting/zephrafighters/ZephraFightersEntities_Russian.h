// The air-fighter race's entities. They show what the rules say (place, tilt, damage smoke, the crash spin,
// the hit flash); the manager shows and hides them. The sea runs the match's fixed steps while shown.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/shooting/zephrafighters/ZephraFightersEntityData_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersRules.h"

namespace QV::Main {

// The sea under the planes: its waves scroll left; while shown it steps the match.
class ZephraFightersSeaEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersSeaEntity_Russian)
public:
    ZephraFightersSeaEntity_Russian() = default;
    // A copy takes over only the base part. Its own fields start at their defaults, so it does not
    // hold the source's children; OnInit looks up its own.
    ZephraFightersSeaEntity_Russian(const ZephraFightersSeaEntity_Russian& other) : Entity(other) {}

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Steps the match through the manager, but only while shown is true.
    void FixedUpdate() override;

private:
    // True between a show that brought a record and the next hide.
    bool shown = false;
    engine::Handle<engine::Transform> waves;
    // The local x of the waves as found in OnInit, from which the scroll wraps.
    float waveStart = 0.0f;
};

// A seat's fighter.
class ZephraFightersPlayerPlaneEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersPlayerPlaneEntity_Russian)
public:
    ZephraFightersPlayerPlaneEntity_Russian() = default;
    // Copies the base part only; the record pointer and the child handles start empty.
    ZephraFightersPlayerPlaneEntity_Russian(const ZephraFightersPlayerPlaneEntity_Russian& other) : Entity(other) {}

    // Gives -1 while hidden, and also when the show came with a wrong record or seat.
    int Seat() const { return data != nullptr ? data->PlayerID : -1; }
    // A hit: the hurt sparks and the damage smoke or fire.
    void Hurt();
    // Tells whether the particles are playing, not what the health is. After a hit the answer
    // changes only with the plane's next update.
    bool SmokeShown() const { return smoke && smoke->IsPlaying(); }
    bool FireShown() const { return fire && fire->IsPlaying(); }
    // The seat must lie between 0 and kSeats - 1, because it indexes the sprite table directly.
    virtual void ChangeSelfTeamColor(int seat);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Runs on every update with the health from the rules, so it must stay harmless when nothing
    // has changed.
    void ChangeHPState(float hp);

    // Not owned: it points at the manager's record for this seat and is set only from a valid show
    // until the hide.
    ZephraFightersPlayerPlaneEntityData_Russian* data = nullptr;
    // The child that tilts in flight and turns in the crash; planeSprite is the renderer on the
    // same child.
    engine::Handle<engine::Transform> planeBody;
    engine::Handle<engine::SpriteRenderer> planeSprite;
    engine::Handle<engine::Transform> shadow;
    // Smoke and fire never run for the same health: ChangeHPState gives each its own range.
    engine::Handle<engine::ParticleSystem> smoke;
    engine::Handle<engine::ParticleSystem> fire;
    engine::Handle<engine::ParticleSystem> hurt;
};

// A computer seat's fighter: the same plane; its pilot lives in the rules.
class ZephraFightersAIPlaneEntity_Russian : public ZephraFightersPlayerPlaneEntity_Russian {
    ENGINE_COMPONENT(ZephraFightersAIPlaneEntity_Russian)
public:
    ZephraFightersAIPlaneEntity_Russian() = default;
    // Nothing is overridden: the class differs in type only, so code that looks for a player plane
    // finds this one too.
    ZephraFightersAIPlaneEntity_Russian(const ZephraFightersAIPlaneEntity_Russian& other)
        : ZephraFightersPlayerPlaneEntity_Russian(other) {}
};

// An enemy plane of either kind. It follows the enemy in its record's slot as long as the id there
// still matches.
class ZephraFightersEnemyPlaneEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersEnemyPlaneEntity_Russian)
public:
    ZephraFightersEnemyPlaneEntity_Russian() = default;
    ZephraFightersEnemyPlaneEntity_Russian(const ZephraFightersEnemyPlaneEntity_Russian& other) : Entity(other) {}

    // Plays the hit sparks. OnUpdate calls it when the rules' flash begins, so a hit needs no call
    // from the manager.
    void Hurt();
    // The highlight of its kind is lit (the hit flash).
    bool Flashing() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // The manager's record, null while hidden or after a refused show; OnUpdate does nothing
    // without it.
    ZephraFightersEnemyPlaneEntityData_Russian* data = nullptr;
    // OnShow switches on either the first body and shadow or the second, never both.
    engine::Handle<engine::GameObject> body1, body2, shadow1, shadow2;
    engine::Handle<engine::SpriteRenderer> highLight1, highLight2;
    // Whichever of the two highlights fits the kind shown; Flashing and OnUpdate look at this one
    // only.
    engine::Handle<engine::SpriteRenderer> currentHighLight;
    engine::Handle<engine::ParticleSystem> hurt;
};

// Bullets, the power-up, clouds and islands follow their rules object.
class ZephraFightersPlayerBulletEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersPlayerBulletEntity_Russian)
public:
    ZephraFightersPlayerBulletEntity_Russian() = default;
    ZephraFightersPlayerBulletEntity_Russian(const ZephraFightersPlayerBulletEntity_Russian& other) : Entity(other) {}
    // Called at each valid show with the record's seat; a seat out of range changes nothing.
    virtual void ChangeSelfTeamColor(int seat);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Held as the shared base type so that the records of player and enemy bullets both fit.
    ZephraFightersItemData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> sprite;
};

// Moves exactly as a player's bullet does; only the colouring by seat is switched off.
class ZephraFightersEnemyBulletEntity_Russian : public ZephraFightersPlayerBulletEntity_Russian {
    ENGINE_COMPONENT(ZephraFightersEnemyBulletEntity_Russian)
public:
    ZephraFightersEnemyBulletEntity_Russian() = default;
    ZephraFightersEnemyBulletEntity_Russian(const ZephraFightersEnemyBulletEntity_Russian& other)
        : ZephraFightersPlayerBulletEntity_Russian(other) {}
    // Enemy bullets belong to no seat, so they keep the picture their object came with.
    void ChangeSelfTeamColor(int /*seat*/) override {}
};

// A power-up that pops in by its own age and shrinks away by the time the rules give it.
class ZephraFightersPropsEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersPropsEntity_Russian)
public:
    ZephraFightersPropsEntity_Russian() = default;
    ZephraFightersPropsEntity_Russian(const ZephraFightersPropsEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    ZephraFightersPropsEntityData_Russian* data = nullptr;
    // Real seconds since the show, used for the pop only; OnShow sets it back to 0.
    float age = 0.0f;
};

// Drifting scenery: size and angle are set at the show, and after that only the place follows the
// rules.
class ZephraFightersCloudEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersCloudEntity_Russian)
public:
    ZephraFightersCloudEntity_Russian() = default;
    ZephraFightersCloudEntity_Russian(const ZephraFightersCloudEntity_Russian& other) : Entity(other) {}

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Held as the shared base type because the island class, with its own record type, uses this
    // code as well.
    ZephraFightersItemData_Russian* data = nullptr;
    engine::Handle<engine::Transform> spriteTrans;
    engine::Handle<engine::Transform> shadowTrans;
};

// Adds no behaviour; the separate type lets the manager show islands through their own call and
// record.
class ZephraFightersIslandEntity_Russian : public ZephraFightersCloudEntity_Russian {
    ENGINE_COMPONENT(ZephraFightersIslandEntity_Russian)
public:
    ZephraFightersIslandEntity_Russian() = default;
    ZephraFightersIslandEntity_Russian(const ZephraFightersIslandEntity_Russian& other)
        : ZephraFightersCloudEntity_Russian(other) {}
};

// The crash burst: its particles play and it despawns after 1 s (a call bound to it, so a hide ends it).
class ZephraFightersCrashEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(ZephraFightersCrashEffectEntity_Russian)
public:
    ZephraFightersCrashEffectEntity_Russian() = default;
    ZephraFightersCrashEffectEntity_Russian(const ZephraFightersCrashEffectEntity_Russian& other) : Entity(other) {}
    // Ends the burst by hiding its entity. Calling it early is fine, as the hide also cancels the
    // timed call.
    virtual void Despawn();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    ZephraFightersCrashEffectEntityData_Russian* data = nullptr;
    engine::Handle<engine::ParticleSystem> m_ParticleSystem;
    engine::Handle<engine::Transform> flash;
    // The waiting despawn call, kept so that OnHide can cancel it.
    engine::Tween despawn;
    // Real seconds since the show, which shape the growth and fade of the flash.
    float age = 0.0f;
};

}  // namespace QV::Main
