// Path-keyed clip cache over the asset root.
#include "engine/animation/AnimationClipLibrary.h"

#include "engine/animation/AnimationAssetCache.h"

namespace engine {

namespace {
using Cache = AnimationAssetCache<AnimationClip>;
}  // namespace

std::shared_ptr<AnimationClip> AnimationClipLibrary::Get(std::string_view assetPath) {
    // Not having the clip is an ordinary outcome here, so callers check for null.
    return Cache::Get(assetPath, "Animation clip");
}

void AnimationClipLibrary::Add(std::string assetPath, std::shared_ptr<AnimationClip> clip) {
    // A null clip is dropped, so whatever the path already held stays in place.
    if (!clip) return;
    Cache::Map()[std::move(assetPath)] = std::move(clip);
}

bool AnimationClipLibrary::Contains(std::string_view assetPath) {
    return Cache::Map().contains(assetPath);
}

void AnimationClipLibrary::Clear() {
    // Clips still held by a shared pointer elsewhere outlive this.
    Cache::Map().clear();
}

}  // namespace engine
