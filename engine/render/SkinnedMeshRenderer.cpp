// Bone lists of skinned mesh renderers and their relative-path lookup.
#include "engine/render/SkinnedMeshRenderer.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Turns bone paths into transform handles on first read. Setting paths, or copying a renderer that
// has them, empties the list and raises a pending flag; the getter then looks each path up from
// this object's own transform. Setting bones directly drops the paths. For "../Armature/Hips" the
// lookup moves to the parent and finds "Armature/Hips" there; climbing past the root gives null.
Transform* FindRelative(Transform& from, std::string_view path) {
    Transform* current = &from;
    while (path == ".." || path.starts_with("../")) {
        current = current->Parent();
        if (!current) return nullptr;
        path.remove_prefix(path.size() == 2 ? 2 : 3);
    }
    return current->Find(path);
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : MeshRendererBase(other), bonePaths_(other.bonePaths_), bones_(other.bones_) {
    // Until remapped, bones found through the original's paths would point into the original's tree.
    if (!bonePaths_.empty()) {
        bones_.clear();
        pathsPending_ = true;
    }
}

const std::vector<Handle<Transform>>& SkinnedMeshRenderer::Bones() const {
    if (pathsPending_) ResolveBonePaths();
    return bones_;
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Transform>> bones) {
    bonePaths_.clear();
    pathsPending_ = false;
    bones_ = std::move(bones);
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    std::vector<Handle<Transform>> handles;
    handles.reserve(bones.size());
    for (Transform* bone : bones) handles.emplace_back(bone);
    SetBones(std::move(handles));
}

void SkinnedMeshRenderer::SetBonePaths(std::vector<std::string> paths) {
    bonePaths_ = std::move(paths);
    bones_.clear();
    pathsPending_ = !bonePaths_.empty();
}

void SkinnedMeshRenderer::ResolveBonePaths() const {
    // With no owner there is no transform to search from, so the flag stays raised and a later
    // read tries again.
    if (!HasOwner()) return;
    // Lowered even if a path then fails, so a missing bone is logged once, not on each read.
    pathsPending_ = false;
    bones_.clear();
    bones_.reserve(bonePaths_.size());
    for (const std::string& path : bonePaths_) {
        Transform* bone = FindRelative(transform(), path);
        if (!bone)
            Log::Error("SkinnedMeshRenderer on '" + transform().Path() + "': no bone at '" + path + "'");
        // A null is stored too, so indices keep matching the path list.
        bones_.emplace_back(bone);
    }
}

}  // namespace engine
