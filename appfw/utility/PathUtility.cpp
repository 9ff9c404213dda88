// Path helpers over std::filesystem, reporting failures through the log rather than exceptions.
#include "appfw/utility/PathUtility.h"

#include "engine/core/Log.h"

#include <system_error>
#include <vector>

namespace appfw {

namespace fs = std::filesystem;

// Normalises and joins path text, and prunes directory trees that contain nothing but directories.
// The text helpers work on strings alone, and joining converts the slashes of each part first.
// Pruning goes depth first, since a directory can be removed only after its subdirectories; errors
// while listing or removing are logged and give false.
std::string PathUtility::GetRegularPath(std::string_view path) {
    std::string regular(path);
    for (char& c : regular) {
        if (c == '\\') c = '/';
    }
    return regular;
}

std::string PathUtility::CombinePath(std::span<const std::string_view> parts) {
    std::string combined;
    for (std::string_view raw : parts) {
        if (raw.empty()) continue;
        const std::string part = GetRegularPath(raw);
        // The part is already converted, so a leading backslash restarts the path as well.
        if (part.front() == '/' || combined.empty()) {
            combined = part;
        } else {
            if (combined.back() != '/') combined += '/';
            combined += part;
        }
    }
    return combined;
}

bool PathUtility::RemoveEmptyDirectory(const fs::path& directory) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(directory, ec);
    if (ec || !fs::is_directory(status)) return false;

    // Collect first: removing entries while a directory is being read is not well defined.
    std::vector<fs::path> subdirectories;
    bool hasOtherEntries = false;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status entryStatus = it->symlink_status(ec);
        if (ec) break;
        // A link to a directory is not a directory here, so it counts as another entry and keeps
        // its parent.
        if (fs::is_directory(entryStatus)) {
            subdirectories.push_back(it->path());
        } else {
            hasOtherEntries = true;
        }
    }
    if (ec) {
        engine::Log::Warning("Can not read directory '" + directory.string() + "': " + ec.message());
        return false;
    }

    bool empty = !hasOtherEntries;
    for (const fs::path& subdirectory : subdirectories) {
        // No early exit: the remaining subdirectories are still pruned although this directory has
        // to stay.
        if (!RemoveEmptyDirectory(subdirectory)) empty = false;
    }
    if (!empty) return false;
    fs::remove(directory, ec);
    if (ec) {
        engine::Log::Warning("Can not remove directory '" + directory.string() + "': " + ec.message());
        return false;
    }
    return true;
}

}  // namespace appfw
