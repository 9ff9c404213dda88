// The background and the fall effect of breaking platforms.
#include "game/arcade/brokenplatforms/BrokenPlatformsSceneEntities_Russian.h"

#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"

namespace QV::Main {

void BrokenPlatformsBgEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    const float s = BrokenPlatformsRules::kBgScale;
    transform().SetLocalScale({s, s, 1.0f});
    BrokenPlatformsGameMgr_Russian::Instance().Scope().Start(*this, Referee());
}

engine::Routine BrokenPlatformsBgEntity_Russian::Referee() {
    // After every fixed step's behaviours, physics and contacts: that step's falls are ruled together.
    while (true) {
        co_await engine::NextFixedStep();
        BrokenPlatformsGameMgr_Russian::Instance().EndStep();
    }
}

void BrokenPlatformsFallEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BrokenPlatformsFallEffectEntityData_Russian*>(GetEntityData());
    if (data != nullptr) transform().SetPosition(data->Position());
}

void BrokenPlatformsFallEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        auto* d = data;
        data = nullptr;
        BrokenPlatformsGameMgr_Russian::Instance().ReleasePooled(d);
    }
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
