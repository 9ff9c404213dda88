// Where the game reads assets and keeps its data on the desktop, and the mapping of device storage paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// All folders are returned with '/' separators and no trailing slash. Nothing here creates a folder;
// the writers in Files create missing parents.
class Paths {
public:
    // The device's external storage root, as code written for the phone spells it.
    static constexpr std::string_view kDeviceStorageRoot = "/storage/emulated/0";

    // Product folder name under the data home (default "partygames"); must be one plain path component.
    static bool SetProductName(std::string_view name);
    static const std::string& ProductName();

    // Read-only assets (default "assets", relative to the working directory).
    static const std::string& AssetRoot();
    static void SetAssetRoot(std::string_view folder);

    // $XDG_DATA_HOME/<product> (absolute values only), else $HOME/.local/share/<product>.
    static std::string PersistentDataPath();
    // Tests point this at a scratch folder; an empty text restores the default.
    static void SetPersistentDataPath(std::string_view folder);

    // The framework's read-write folder: the persistent folder itself, as on the device.
    static std::string ReadWritePath();

    // <persistent>/external, standing in for kDeviceStorageRoot.
    static std::string ExternalStorageRoot();

    // Maps "/storage/emulated/0/..." under ExternalStorageRoot(); anything outside that root, or that climbs
    // out of it with "..", is refused (logged) and yields nullopt.
    static std::optional<std::string> MapDevicePath(std::string_view devicePath);

    // Joins a relative path under root; absolute paths, escapes through ".." and paths that symbolic links take
    // out of root (checked on the resolved path, logged) yield nullopt.
    static std::optional<std::string> ResolveUnder(std::string_view root, std::string_view relative);
    // True when path, with its existing links followed, is root or lies below it (root resolved the same way).
    static bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace engine
