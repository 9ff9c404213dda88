// Path helpers: forward-slash paths, combining, and pruning empty directory trees.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace appfw {

class PathUtility {
  public:
    // Backslashes become forward slashes.
    static std::string GetRegularPath(std::string_view path);

    // Joins parts with '/', skipping empty ones; a part starting with '/' restarts the path. Regular result.
    template <class... Parts>
    static std::string GetCombinePath(const Parts&... parts) {
        const std::array<std::string_view, sizeof...(Parts)> list{std::string_view(parts)...};
        return CombinePath(list);
    }
    static std::string CombinePath(std::span<const std::string_view> parts);

    // Removes every empty directory under `directory` and then `directory` itself if it ended up empty.
    // Symbolic links are never followed. True when `directory` was removed.
    static bool RemoveEmptyDirectory(const std::filesystem::path& directory);
};

}  // namespace appfw
