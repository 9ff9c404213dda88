// The pitch and the goal effect.
#include "game/racing/freefootball/FreeFootballSceneEntities_Russian.h"

#include <cmath>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"

namespace QV::Main {

// Presents the football pitch and the goal effect, each tied to its entity data only between show
// and hide. OnShow casts the data and points its EntityObject at the live game object, and OnHide
// clears that link and the pointer. The pitch treats a non-null pointer as leave to drive the
// match, sending frame steps and fixed steps to FreeFootballGameMgr_Russian. The effect starts its
// particles and sets a timer on the manager's scope, which calls Despawn to ask the entity
// component to hide it.
void FreeFootballSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    lawn = FindChild<engine::SpriteRenderer>(transform(), "Lawn");
}

void FreeFootballSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<FreeFootballSceneEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    const GameRuningTimeData_Russian& state = GameRuningTimeData_Russian::Instance();
    // The lawn covers the screen; the prefab's size stands when the bounds are unknown.
    const float width = std::fabs(state.MaxX - state.MinX);
    // The absolute value keeps the extent positive even with the bounds swapped: MaxY -5 and MinY
    // 5 still give 10.
    const float height = std::fabs(state.MaxY - state.MinY);
    // Both extents must be above zero. If one is 0, the lawn keeps its old size on both axes
    // rather than collapsing on one.
    if (lawn && width > 0.0f && height > 0.0f) lawn->SetSize({width, height});
    // The goal mouths stop the players, not the ball.
    for (const char* path : {"Top/PlayerWall", "Bottom/PlayerWall"})
        if (engine::Transform* wall = transform().Find(path)) wall->gameObject().SetLayer(kPlayerWallLayer);
}

void FreeFootballSceneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The link is cleared while the record can still be reached. Once data is null, OnUpdate and
    // FixedUpdate no longer step the match.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void FreeFootballSceneEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data != nullptr) FreeFootballGameMgr_Russian::Instance().FrameStep(elapseSeconds);
}

void FreeFootballSceneEntity_Russian::FixedUpdate() {
    // The step length is the engine's fixed delta, so unlike the one passed to FrameStep it does
    // not follow the frame rate.
    if (data != nullptr) FreeFootballGameMgr_Russian::Instance().FixedStep(engine::Time::FixedDeltaTime());
}

void FreeFootballInDoorEffectEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // One path per slot of particles, in slot order. The loop below runs to the array's size, so a
    // larger array needs more paths here as well.
    const char* paths[] = {"TictacPiece_Effectsl_light", "TictacPiece_Effectsl_light/TictacPiece_Effectsl_star",
                           "TictacPiece_Effectsl_light/TictacPiece_Effectsl_star02"};
    for (size_t i = 0; i < particles.size(); ++i)
        particles[i] = FindChild<engine::ParticleSystem>(transform(), paths[i]);
}

void FreeFootballInDoorEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<FreeFootballInDoorEffectEntityData_Russian*>(GetEntityData());
    // A failed cast skips the position, the particles and the timer alike.
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    transform().SetPosition(data->Position());
    for (const auto& p : particles)
        if (p) p->Play(false);
    // Gone a second later whatever the time scale; the call dies with the effect or the match.
    FreeFootballGameMgr_Russian::Instance().Scope().After(
        1.0f, [this] { Despawn(); }, MatchTime::Real, &gameObject());
}

void FreeFootballInDoorEffectEntity_Russian::Despawn() {
    for (const auto& p : particles)
        if (p) p->Stop(false);
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        if (GetEntity() != nullptr) e->HideEntity(GetEntity());
}

void FreeFootballInDoorEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // This runs whether or not data was found, and also when the hide did not come through
    // Despawn.
    for (const auto& p : particles)
        if (p) p->Stop(false, true);
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
