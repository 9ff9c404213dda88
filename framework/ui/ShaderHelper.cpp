// Per-texture copies of the sprite material: one shared material would show the texture set last everywhere.
#include "framework/ui/ShaderHelper.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/MeshPrefabTypes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace QV {

void ShaderHelper::ConvertGradientMat(const std::vector<engine::GameObject*>& objects) {
    if (!SpriteDefaultMat) {
        engine::Log::Error("ShaderHelper: SpriteDefaultMat is not set.");
        return;
    }
    // Keyed by texture serial (0 = no texture) so the order of copies never depends on addresses.
    std::map<std::uint64_t, std::shared_ptr<engine::Material>> byTexture;
    for (engine::GameObject* obj : objects) {
        if (!obj) continue;
        auto* renderer = obj->GetComponent<engine::MeshRenderer>();
        if (!renderer) {
            engine::Log::Error(obj->Name() + "身上没有挂在MeshRenderer组件");
            continue;
        }
        std::shared_ptr<engine::Texture2D> texture = renderer->SharedMaterial()->MainTexture();
        std::shared_ptr<engine::Material>& material = byTexture[texture ? texture->Serial() : 0];
        if (!material) {
            material = std::make_shared<engine::Material>(*SpriteDefaultMat);
            material->SetMainTexture(std::move(texture));
        }
        renderer->SetSharedMaterial(material);
    }
}

void RegisterShaderHelperPrefabTypes() {
    engine::ComponentRegistry::Register<ShaderHelper>(
        "ShaderHelper", [](ShaderHelper& c, const engine::PropertyReader& p) {
            if (auto material = p.Object("SpriteDefaultMat"))
                c.SpriteDefaultMat = engine::ReadMaterialDescription(*material);
        });
}

}  // namespace QV
