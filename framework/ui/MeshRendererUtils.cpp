// Model loads for part swaps and the bone mapping they share. Targets are held by handle: the load answers in
// a later frame, when they may be gone.
#include "framework/ui/MeshRendererUtils.h"

#include <optional>

#include "appfw/resource/EngineAssetLoaders.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/utility/FrameworkLog.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/prefab/Prefab.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/GameEntryBase.h"

namespace QV {
namespace {

using BoneList = std::vector<engine::Handle<engine::Transform>>;

// Turns raw bone pointers into handles before a load is started, so that the completions below
// store nothing that can dangle while they wait. Order and length stay as given, and an entry that
// no longer resolves is skipped later by MapBones.
BoneList Handles(const std::vector<engine::Transform*>& bones) {
    BoneList out;
    out.reserve(bones.size());
    for (engine::Transform* bone : bones) out.emplace_back(bone);
    return out;
}

// The part's renderer, or null with the reason in error.
const engine::SkinnedMeshRenderer* FindPart(const engine::GameObject* model, std::string_view targetPartName,
                                            std::string& error) {
    // A null model and a wrong path both end with source null, so one branch below covers them and
    // the message tells them apart by printing "(none)" for the model.
    const engine::Transform* part = model ? model->transform().Find(targetPartName) : nullptr;
    const engine::SkinnedMeshRenderer* source =
        part ? part->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!source) {
        error = "no skinned mesh renderer at '" + std::string(targetPartName) + "' in '" +
                (model ? model->Name() : std::string("(none)")) + "'";
    }
    return source;
}

// Mesh and bone list must change together: skin weights address bones by index, so the list has to
// belong to the mesh it is set with. Materials are left alone here; callers decide whether to copy
// them.
void Bind(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& source,
          const BoneList& allBones) {
    // Mapped before the target is touched, so the target changes only once the complete list
    // exists.
    BoneList bones = MeshRendererUtils::MapBones(source, allBones);
    target.SetSharedMesh(source.SharedMesh());
    target.SetBones(std::move(bones));
}

// The loading forms' common step: the part in the loaded model bound onto a target still alive. Null target or
// part: nothing changes and the caller reports the completion as failed.
const engine::SkinnedMeshRenderer* BindLoaded(const engine::GameObject& model, const std::string& part,
                                              engine::SkinnedMeshRenderer* target, const BoneList& bones) {
    // FindPart's text is dropped in this path, since LoadModel reports an unfinished completion by
    // its asset name.
    std::string error;
    const engine::SkinnedMeshRenderer* source = FindPart(&model, part, error);
    if (!source || !target) return nullptr;
    Bind(*target, *source, bones);
    return source;
}

// Precondition: the target has at least one material. Call it after any SetSharedMaterials, which
// would replace the list and with it the material that holds the texture.
void PutTexture(engine::SkinnedMeshRenderer& target, std::shared_ptr<engine::Texture2D> texture) {
    target.GetMaterials()[0]->SetMainTexture(std::move(texture));
}

// Loads the model prefab and runs complete(model root) in the completion; complete returns false (or throws)
// when it cannot finish, which logs "error = {asset name}". logLoadFailure logs a failed load's message.
void LoadModel(std::string_view modelName, bool logLoadFailure,
               std::function<bool(const engine::GameObject& model)> complete) {
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    const std::string assetName = AssetUtility::GetModelAsset(modelName, "Model");
    // Without a resource component the request ends here: complete is never run, so the user's
    // callback stays silent too.
    if (!resources) {
        engine::Log::Error("Can not load model '" + assetName + "': no resource component.");
        return;
    }
    // The engine loaders are registered on first need, and the check keeps later loads from
    // registering them again.
    if (!resources->HasLoader(appfw::AssetKind::Prefab)) appfw::RegisterEngineAssetLoaders(*resources);
    appfw::LoadAssetCallbacks callbacks;
    // The callback owns complete, and through it the handles, strings and texture that complete
    // captured, until the load has answered.
    callbacks.success = [complete = std::move(complete)](const std::string& name,
                                                         const appfw::LoadedAsset& asset, float,
                                                         const std::any&) {
        // Keeps an exception from complete, which includes the user's own callback, out of the
        // resource component. Work done before the throw is not rolled back: a renderer already
        // bound keeps its new mesh although the error is logged.
        try {
            // This shared pointer keeps the prefab alive while complete reads from the raw root
            // pointer. An asset that is not a prefab gives null and falls through to the error
            // line.
            const std::shared_ptr<engine::Prefab> prefab = asset.As<engine::Prefab>();
            const engine::GameObject* model = prefab ? prefab->Root() : nullptr;
            if (model && complete(*model)) return;
        } catch (...) {
            // Reported below like any completion that could not finish.
        }
        appfw::FrameworkLog::Error("error = {0}", name);
    };
    // When the flag is off, no failure callback is set and this function logs nothing for a failed
    // load.
    if (logLoadFailure) {
        callbacks.failure = [](const std::string&, appfw::LoadResourceStatus, const std::string& message,
                               const std::any&) { appfw::FrameworkLog::Error("error = {0}", message); };
    }
    resources->LoadAsset(assetName, appfw::AssetKind::Prefab, 0, std::move(callbacks));
}

}  // namespace

// The outer loop walks the part's bones, so the result follows the part's order and not that of
// allBones. With part bones Hip, Knee and allBones Knee, Hip the result is Hip, Knee.
BoneList MeshRendererUtils::MapBones(const engine::SkinnedMeshRenderer& source, const BoneList& allBones) {
    BoneList bones;
    for (const engine::Handle<engine::Transform>& bone : source.Bones()) {
        const engine::Transform* sourceBone = bone.Get();
        // A bone that is gone leaves no placeholder, so the entries after it move up by one.
        if (!sourceBone) continue;
        for (const engine::Handle<engine::Transform>& candidate : allBones) {
            const engine::Transform* t = candidate.Get();
            // The loop goes on after a match: two candidates named Hand both join for a single
            // Hand bone. Names are compared exactly, including case.
            if (t && t->gameObject().Name() == sourceBone->gameObject().Name()) bones.push_back(candidate);
        }
    }
    return bones;
}

// Works within the call, so the raw pointers in allBones and the view in targetPartName need to be
// valid only until it returns.
bool MeshRendererUtils::UpdateSkeleton(const engine::GameObject& obj,
                                       const std::vector<engine::Transform*>& allBones, bool changeMaterial,
                                       engine::SkinnedMeshRenderer* meshRenderer,
                                       std::string_view targetPartName) {
    std::string error;
    const engine::SkinnedMeshRenderer* source = FindPart(&obj, targetPartName, error);
    // Overwrites FindPart's message, so with both the part and the target missing the log names
    // the target.
    if (!meshRenderer) error = "no target renderer";
    if (!source || !meshRenderer) {
        engine::Log::Error("MeshRendererUtils.UpdateSkeleton: " + error);
        return false;
    }
    Bind(*meshRenderer, *source, Handles(allBones));
    // Shares the part's materials with the target instead of copying them; without the flag the
    // target keeps its own.
    if (changeMaterial) meshRenderer->SetSharedMaterials(source->SharedMaterials());
    return true;
}

void MeshRendererUtils::UpdateSkeleton(const std::vector<engine::Transform*>& allBones, bool changeMaterial,
                                       engine::SkinnedMeshRenderer* meshRenderer, std::string_view modelName,
                                       std::string_view targetPartName, Callback callback) {
    // The part name is copied into a string because the caller's view may be gone when the load
    // answers. The model name needs no copy, as LoadModel builds the asset name from it at once.
    LoadModel(modelName, false,
              [bones = Handles(allBones), changeMaterial,
               target = engine::Handle<engine::SkinnedMeshRenderer>(meshRenderer),
               part = std::string(targetPartName),
               callback = std::move(callback)](const engine::GameObject& model) {
                  engine::SkinnedMeshRenderer* renderer = target.Get();
                  const engine::SkinnedMeshRenderer* source = BindLoaded(model, part, renderer, bones);
                  // A non-null source also proves that renderer is non-null, which the dereference
                  // below relies on.
                  if (!source) return false;
                  if (changeMaterial) renderer->SetSharedMaterials(source->SharedMaterials());
                  // Runs last, so the callback sees the renderer with its mesh, bones and
                  // materials in place.
                  if (callback) callback();
                  return true;
              });
}

void MeshRendererUtils::UpdateSkeleton(const std::vector<engine::Transform*>& allBones,
                                       engine::SkinnedMeshRenderer* meshRenderer, std::string_view modelName,
                                       std::string_view targetPartName,
                                       std::shared_ptr<engine::Texture2D> texture, Callback callback) {
    // The true makes this form log the message of a failed load. The texture travels in the
    // capture, which keeps it alive until the model arrives.
    LoadModel(modelName, true,
              [bones = Handles(allBones), target = engine::Handle<engine::SkinnedMeshRenderer>(meshRenderer),
               part = std::string(targetPartName), texture = std::move(texture),
               callback = std::move(callback)](const engine::GameObject& model) {
                  engine::SkinnedMeshRenderer* renderer = target.Get();
                  if (!BindLoaded(model, part, renderer, bones)) return false;
                  PutTexture(*renderer, texture);
                  // Activated only after the bind and the texture, so an object that was hidden
                  // appears already dressed.
                  if (!renderer->gameObject().ActiveInHierarchy()) renderer->gameObject().SetActive(true);
                  if (callback) callback();
                  return true;
              });
}

void MeshRendererUtils::CreateSkeleton(const std::vector<engine::Transform*>& allBones,
                                       engine::Transform* parent, std::string_view modelName,
                                       std::string_view targetPartName,
                                       std::shared_ptr<engine::Texture2D> texture, CreateCallback callback) {
    // hadParent is stored because a null handle in the completion has two meanings: no parent was
    // asked for, or the parent died during the load. Without it, a part whose parent was destroyed
    // would turn up at the scene root.
    LoadModel(
        modelName, false,
        [bones = Handles(allBones), parent = engine::Handle<engine::Transform>(parent),
         hadParent = parent != nullptr, part = std::string(targetPartName), texture = std::move(texture),
         callback = std::move(callback)](const engine::GameObject& model) {
            std::string error;
            const engine::SkinnedMeshRenderer* source = FindPart(&model, part, error);
            engine::Transform* under = parent.Get();
            if (!source || (hadParent && !under)) return false;
            engine::GameObject* copy = engine::GameObject::Instantiate(source->gameObject(), under);
            if (!copy) return false;
            // Set after the copy is under its parent and in world values, so the parent's own
            // placement does not shift it.
            copy->transform().SetPosition({0.0f, 0.0f, 0.0f});
            copy->transform().SetRotation(engine::Quaternion::Identity());
            // The lookup is not checked because FindPart has already found this component on the
            // object that was copied.
            auto* renderer = copy->GetComponent<engine::SkinnedMeshRenderer>();
            Bind(*renderer, *source, bones);
            renderer->SetSharedMaterials(source->SharedMaterials());
            // Must follow the material assignment above, or the texture would go onto a material
            // that is then replaced.
            PutTexture(*renderer, texture);
            // If the callback throws, the copy remains in the scene and the error is logged.
            if (callback) callback(copy);
            return true;
        });
}

}  // namespace QV
