// The hot-potato arena: its ground sprite fitted to the view with a margin, and the walls of its prefab.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Entity.h"
#include "game/arcade/dynamite/DynamiteEntityData_Russian.h"

namespace QV::Main {

class DynamiteSceneEntity_Russian : public Entity {
    ENGINE_COMPONENT(DynamiteSceneEntity_Russian)
public:
    DynamiteSceneEntity_Russian() = default;
    DynamiteSceneEntity_Russian(const DynamiteSceneEntity_Russian& other) : Entity(other) {}

    engine::SpriteRenderer* BaseImage() const { return baseImage.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    DynamiteSceneEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> baseImage;
};

}  // namespace QV::Main
