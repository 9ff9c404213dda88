// The hot-potato arena entity.
#include "game/arcade/dynamite/DynamiteSceneEntity_Russian.h"

#include <cmath>

#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

void DynamiteSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    baseImage = FindChild<engine::SpriteRenderer>(transform(), "Base");
}

void DynamiteSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<DynamiteSceneEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->Entity = &gameObject();
    const GameRuningTimeData_Russian& state = GameRuningTimeData_Russian::Instance();
    // The view's half extents, whichever way the camera maps them; the prefab's size when unknown.
    const float halfX = std::fabs(state.MaxX - state.MinX) / 2.0f;
    const float halfY = std::fabs(state.MaxY - state.MinY) / 2.0f;
    if (baseImage && halfX > 0.0f && halfY > 0.0f) baseImage->SetSize({2.0f * halfX + 3.0f, 2.0f * halfY + 3.0f});
}

}  // namespace QV::Main
