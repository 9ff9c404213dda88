// The impact effect entity.
#include "game/shooting/gunslinger/GunslingerDuelSceneEntity_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"

namespace QV::Main {

// Drives the duel's manager from the arena's fixed step and runs the impact effect's life. The
// effect finds its particles at init, plays them at its data's position on show, and sets a timer
// that stops them and asks for the hide. The hide hands the data record back to the manager.
void GunslingerDuelSceneEntity_Russian::FixedUpdate() {
    GunslingerDuelGameMgr_Russian::Instance().FixedStep();
}

void GunslingerDuelHitObstacleEffectEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    particles = FindChild<engine::ParticleSystem>(transform(), "Flame/yan");
}

void GunslingerDuelHitObstacleEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<GunslingerDuelHitObstacleEffectEntityData_Russian*>(GetEntityData());
    // Data of another type leaves the pointer null, and the effect then plays wherever it already
    // stands.
    if (data != nullptr) transform().SetPosition(data->Position());
    if (particles) particles->Play();
    // The match's, and bound to the effect: a hide or the match's end cancels it.
    GunslingerDuelGameMgr_Russian::Instance().Scope().After(
        kBurnSeconds,
        [this] {
            if (particles) particles->Stop();
            appfw::EntityComponent* entities = GameEntryBase::Entity();
            if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
        },
        MatchTime::Real, &gameObject());
}

void GunslingerDuelHitObstacleEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (particles) particles->Stop(true, true);
    if (data != nullptr) {
        auto* d = data;
        // Cleared before the release, so the effect keeps no pointer to a returned record and a
        // repeated hide releases nothing.
        data = nullptr;
        GunslingerDuelGameMgr_Russian::Instance().ReleasePooled(d);
    }
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
