// File-backed asset loader confined to one root folder.
#include "appfw/datatable/AssetLoader.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace appfw {
namespace {

// The asset's path under root, or nothing when the name would reach outside it.
std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root, const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    const std::filesystem::path relative(name);
    if (relative.has_root_path()) return std::nullopt;
    const std::filesystem::path normal = relative.lexically_normal();
    if (normal.empty() || *normal.begin() == "..") return std::nullopt;
    return root / normal;
}

}  // namespace

AssetLoader MakeFolderAssetLoader(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& assetName) -> std::optional<std::string> {
        const auto path = ResolveUnderRoot(root, assetName);
        if (!path) {
            engine::Log::Error("Asset name '" + assetName + "' is not a path inside the asset folder.");
            return std::nullopt;
        }
        // The text stays inside; a link inside the folder could still lead out of it.
        if (!engine::Paths::ResolvesInside(root, *path)) {
            engine::Log::Error("Asset '" + assetName + "' leads out of the asset folder through a link; refused.");
            return std::nullopt;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
        std::ifstream in(*path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return content;
    };
}

}  // namespace appfw
