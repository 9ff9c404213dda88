// File loading and the asset-path cache shared by the JSON animation assets (clips, controllers, skeletons).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {

// Logs "<kind> '<source>': <detail>", the form every animation asset error takes.
void LogAnimationAssetError(std::string_view kind, std::string_view source, std::string_view detail);

// Parses a file through T::FromJson; an asset that names itself nothing takes the file's stem as `*name`.
template <class T>
std::shared_ptr<T> LoadAnimationAssetFile(const std::filesystem::path& file, std::string_view kind,
                                          std::string T::*name) {
    auto text = Files::ReadAllText(file);
    if (!text) {
        LogAnimationAssetError(kind, file.generic_string(), "cannot read the file");
        return nullptr;
    }
    auto asset = T::FromJson(*text, file.generic_string());
    if (asset && ((*asset).*name).empty()) (*asset).*name = file.stem().string();
    return asset;
}

// Assets of one type by path under Paths::AssetRoot(), loaded once through T::LoadFile. Failures are not cached.
template <class T>
class AnimationAssetCache {
public:
    static std::shared_ptr<T> Get(std::string_view assetPath, std::string_view kind) {
        auto& cache = Map();
        if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
        auto file = Paths::ResolveUnder(Paths::AssetRoot(), assetPath);
        if (!file) {
            LogAnimationAssetError(kind, assetPath, "the path is outside the asset root");
            return nullptr;
        }
        auto asset = T::LoadFile(*file);
        if (asset) cache.emplace(std::string(assetPath), asset);
        return asset;
    }

    static std::map<std::string, std::shared_ptr<T>, std::less<>>& Map() {
        static std::map<std::string, std::shared_ptr<T>, std::less<>> cache;
        return cache;
    }
};

}  // namespace engine
