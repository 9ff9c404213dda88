// Gives scene objects' mesh renderers the editor's sprite material while each keeps its own texture.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace QV {

class ShaderHelper final : public engine::Behaviour {
    ENGINE_COMPONENT(ShaderHelper)
public:
    std::shared_ptr<engine::Material> SpriteDefaultMat;

    // Each object's mesh renderer gets a copy of SpriteDefaultMat carrying the main texture its own material
    // had; renderers with the same texture share one copy, and SpriteDefaultMat itself is left as it is. An
    // object without a mesh renderer is logged ("{name}身上没有挂在MeshRenderer组件") and skipped.
    void ConvertGradientMat(const std::vector<engine::GameObject*>& objects);
};

// "ShaderHelper" with "SpriteDefaultMat": a material description (name, shader, mainTexture, color).
void RegisterShaderHelperPrefabTypes();

}  // namespace QV
