// Dressing a skinned character with a part of another model: the part's mesh rebound to the character's
// bones by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace QV {

// Models load through the registry's resource component as prefabs from AssetUtility::GetModelAsset(name,
// "Model"). The part is the skinned mesh renderer at targetPartName under the model; its bones map onto
// allBones by name, in the part's bone order, each namesake joining (a bone without one adds nothing).
// Callbacks run in a later frame, and only on success: a completion that cannot finish (the part, the target
// or the parent is missing, or the callback throws) logs "error = {asset name}"; a failed model load is
// logged
// ("error = {message}") only by the texture form.
class MeshRendererUtils {
public:
    using Callback = std::function<void()>;
    using CreateCallback = std::function<void(engine::GameObject*)>;

    // Rebinds meshRenderer to the part of obj now; changeMaterial also takes the part's shared materials.
    // False (logged, nothing changed) when obj has no such part or meshRenderer is null.
    static bool UpdateSkeleton(const engine::GameObject& obj, const std::vector<engine::Transform*>& allBones,
                               bool changeMaterial, engine::SkinnedMeshRenderer* meshRenderer,
                               std::string_view targetPartName);
    // The same with the model loaded first.
    static void UpdateSkeleton(const std::vector<engine::Transform*>& allBones, bool changeMaterial,
                               engine::SkinnedMeshRenderer* meshRenderer, std::string_view modelName,
                               std::string_view targetPartName, Callback callback = {});
    // Rebinds, puts texture on the first of meshRenderer's own materials and activates its object.
    static void UpdateSkeleton(const std::vector<engine::Transform*>& allBones,
                               engine::SkinnedMeshRenderer* meshRenderer, std::string_view modelName,
                               std::string_view targetPartName, std::shared_ptr<engine::Texture2D> texture,
                               Callback callback = {});
    // A copy of the part under parent (a scene root when null) at the world origin, unrotated, bound to
    // allBones with the part's materials and texture on its first own material; the model stays untouched.
    static void CreateSkeleton(const std::vector<engine::Transform*>& allBones, engine::Transform* parent,
                               std::string_view modelName, std::string_view targetPartName,
                               std::shared_ptr<engine::Texture2D> texture, CreateCallback callback = {});

    // The part's bones replaced by their namesakes in allBones.
    static std::vector<engine::Handle<engine::Transform>> MapBones(
        const engine::SkinnedMeshRenderer& source,
        const std::vector<engine::Handle<engine::Transform>>& allBones);
};

}  // namespace QV
