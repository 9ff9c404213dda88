// Path-keyed clip cache over the asset root.
#include "engine/animation/AnimationClipLibrary.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClipLibrary::Get(std::string_view assetPath) {
    auto& cache = Cache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    auto file = Paths::ResolveUnder(Paths::AssetRoot(), assetPath);
    if (!file) {
        Log::Error("Animation clip path '" + std::string(assetPath) + "' is outside the asset root");
        return nullptr;
    }
    auto clip = AnimationClip::LoadFile(*file);
    if (clip) cache.emplace(std::string(assetPath), clip);
    return clip;
}

void AnimationClipLibrary::Add(std::string assetPath, std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    Cache()[std::move(assetPath)] = std::move(clip);
}

bool AnimationClipLibrary::Contains(std::string_view assetPath) {
    return Cache().contains(assetPath);
}

void AnimationClipLibrary::Clear() {
    Cache().clear();
}

}  // namespace engine
