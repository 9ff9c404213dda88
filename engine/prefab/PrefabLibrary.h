// Prefabs by asset path under one root folder, each loaded once and shared.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabErrors.h"

namespace engine {

class PrefabLibrary {
public:
    explicit PrefabLibrary(std::filesystem::path rootFolder);
    PrefabLibrary(const PrefabLibrary& other);
    PrefabLibrary(PrefabLibrary&& other) noexcept;
    PrefabLibrary& operator=(const PrefabLibrary& other);
    PrefabLibrary& operator=(PrefabLibrary&& other) noexcept;
    ~PrefabLibrary();

    // The prefab at a '/'-separated path below the root ("Forms/HomeForm", ".json" added when missing). Null
    // (logged, and added to errors) for a path leaving the root, a missing file or a broken prefab; failures
    // are not cached, so a fixed file loads on the next call.
    std::shared_ptr<const Prefab> Load(std::string_view assetPath, PrefabErrors* errors = nullptr);
    bool IsCached(std::string_view assetPath) const;
    void Clear() { cache_.clear(); }
    const std::filesystem::path& Root() const { return root_; }

    // Drops, from every library, the prefabs nobody else holds any longer (a finished game's templates, with
    // the sprites their objects show); the count dropped. Main thread only.
    static int TrimAll();

    // The normalised relative path ("Forms/HomeForm.json"), or empty when it is not a safe relative path.
    static std::string NormalizePath(std::string_view assetPath);

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> cache_;
};

}  // namespace engine
