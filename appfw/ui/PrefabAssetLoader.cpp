// Prefab loader: maps the resolved file back to a path below one of the resource roots and loads it there.
#include "appfw/ui/PrefabAssetLoader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "appfw/resource/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabErrors.h"
#include "engine/prefab/PrefabLibrary.h"

namespace appfw {
namespace {

namespace fs = std::filesystem;

// The file's path below root, or nullopt when it is not below it.
std::optional<std::string> RelativeTo(const std::string& file, const std::string& root) {
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path absFile = fs::absolute(fs::path(file), ec).lexically_normal();
    if (ec) return std::nullopt;
    const fs::path absRoot = fs::absolute(fs::path(root), ec).lexically_normal();
    if (ec) return std::nullopt;
    const fs::path rel = absFile.lexically_relative(absRoot);
    if (rel.empty()) return std::nullopt;
    const std::string text = rel.generic_string();
    if (text == "." || text.rfind("..", 0) == 0) return std::nullopt;
    return text;
}

// One library per root folder, kept for the loader's life so templates are read once.
struct Libraries {
    std::map<std::string, engine::PrefabLibrary> byRoot;

    engine::PrefabLibrary& For(const std::string& root) {
        auto it = byRoot.find(root);
        if (it == byRoot.end()) it = byRoot.emplace(root, engine::PrefabLibrary(root)).first;
        return it->second;
    }
};

}  // namespace

void PrefabAssetLoader::EnsureRegistered(ResourceComponent& resource) {
    if (resource.HasLoader(AssetKind::Prefab)) return;
    auto libraries = std::make_shared<Libraries>();
    ResourceComponent* owner = &resource;  // the loader lives inside the resource module
    resource.RegisterLoader<engine::Prefab>(
        AssetKind::Prefab,
        ResourceComponent::TypedLoader<engine::Prefab>(
            [libraries, owner](const std::string& path,
                               std::string& error) -> std::shared_ptr<engine::Prefab> {
                std::string root = owner->ReadWritePath();
                std::optional<std::string> relative = RelativeTo(path, root);
                if (!relative) {
                    root = owner->AssetRoot();
                    relative = RelativeTo(path, root);
                }
                if (!relative) {
                    error = "Prefab '" + path + "' is not below the asset folder.";
                    return nullptr;
                }
                engine::PrefabErrors errors;
                std::shared_ptr<const engine::Prefab> prefab = libraries->For(root).Load(*relative, &errors);
                if (!prefab) {
                    error = "Prefab '" + *relative + "' could not be loaded: " + errors.Text();
                    return nullptr;
                }
                return std::const_pointer_cast<engine::Prefab>(prefab);
            }));
}

}  // namespace appfw
