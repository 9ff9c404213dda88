// Where table and dictionary assets come from: a function from asset name to its bytes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace appfw {

// The asset's whole content (text or bytes), or nothing when it can not be read.
using AssetLoader = std::function<std::optional<std::string>(const std::string& assetName)>;

// Reads assets as files under root; names that are absolute or climb out of root are refused and logged.
AssetLoader MakeFolderAssetLoader(std::filesystem::path root);

}  // namespace appfw
