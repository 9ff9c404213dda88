// Desktop folder layout: assets from a configured folder, saved data under the user's data home.
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Builds folder and file paths as text and refuses those that would leave their root. One shared
// settings object holds the product name, asset folder and override, and paths are worked out from
// it on request, so a changed setting shows in the next call. Device paths lose their storage
// prefix, then go through ResolveUnder, which cleans the components by text first and then checks
// the joined result against the real folders with ResolvesInside.
struct PathState {
    std::string product = "partygames";
    std::string assetRoot = "assets";
    std::string persistentOverride;
};

// The function-local static is built on first use, so paths can also be asked for while other
// globals are still being constructed.
PathState& State() {
    static PathState state;
    return state;
}

// Stops at one character so that the root "/" survives: "/data//" becomes "/data", while "/" stays
// as it is.
std::string TrimTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    // Building a std::string from a null pointer is undefined, so an unset variable becomes empty
    // text here, and callers treat unset and empty alike.
    return value != nullptr ? std::string(value) : std::string();
}

std::string DataHome() {
    // Relative XDG values are to be ignored, so a stray setting cannot put saves under the working directory.
    std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return TrimTrailingSlashes(xdg);
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty() && home.front() == '/') return TrimTrailingSlashes(home) + "/.local/share";
    std::error_code ec;
    std::string temp = std::filesystem::temp_directory_path(ec).generic_string();
    // The error_code overload reports failure without throwing, so a missing temp folder ends in
    // this fixed fallback.
    if (ec || temp.empty()) temp = "/tmp";
    Log::Warning("Paths: HOME is not set; keeping data under " + temp);
    return TrimTrailingSlashes(temp);
}

bool HasControlOrNul(std::string_view text) {
    for (char c : text) {
        // Plain char may be signed. Without the cast, UTF-8 bytes such as 0xC3 would be negative,
        // count as below 0x20 and get accented names refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    }
    return false;
}

// Splits a relative path into clean components; nullopt when ".." would climb above the start.
std::optional<std::vector<std::string_view>> NormalizedComponents(std::string_view relative) {
    // The views point into the caller's text, which must outlive the result. "a//./b/../c" yields
    // "a" and "c".
    std::vector<std::string_view> parts;
    while (!relative.empty()) {
        const std::size_t slash = relative.find('/');
        std::string_view part = relative.substr(0, slash);
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Depth is checked at each step, not at the end: "a/../../b" fails at the second "..",
            // although a later part follows.
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

// The name is appended directly to the data home, so a separator or ".." would move the saves
// elsewhere. A refused name leaves the previous one in force.
bool Paths::SetProductName(std::string_view name) {
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
                       !HasControlOrNul(name);
    if (!plain) {
        Log::Error("Paths: product name '" + std::string(name) + "' is not a plain folder name");
        return false;
    }
    State().product = std::string(name);
    return true;
}

const std::string& Paths::ProductName() { return State().product; }

const std::string& Paths::AssetRoot() { return State().assetRoot; }

void Paths::SetAssetRoot(std::string_view folder) {
    State().assetRoot = folder.empty() ? std::string("assets") : TrimTrailingSlashes(std::string(folder));
}

std::string Paths::PersistentDataPath() {
    const PathState& state = State();
    // An override is the complete folder: the product name is not appended to it.
    if (!state.persistentOverride.empty()) return state.persistentOverride;
    return DataHome() + "/" + state.product;
}

void Paths::SetPersistentDataPath(std::string_view folder) {
    State().persistentOverride = folder.empty() ? std::string() : TrimTrailingSlashes(std::string(folder));
}

std::string Paths::ReadWritePath() { return PersistentDataPath(); }

std::string Paths::ExternalStorageRoot() { return PersistentDataPath() + "/external"; }

std::optional<std::string> Paths::ResolveUnder(std::string_view root, std::string_view relative) {
    // Absolute text is refused before splitting, because splitting drops empty components and
    // "/etc" would otherwise pass as "etc".
    if (HasControlOrNul(relative) || (!relative.empty() && relative.front() == '/')) return std::nullopt;
    auto parts = NormalizedComponents(relative);
    if (!parts) return std::nullopt;
    std::string result = TrimTrailingSlashes(std::string(root));
    for (std::string_view part : *parts) {
        // An empty root gets no separator, so "a" stays relative instead of turning into "/a"; a
        // root of "/" does not get a second one.
        if (!result.empty() && result.back() != '/') result += '/';
        result += part;
    }
    // With no components left the result is the root itself and needs no link check. An empty root
    // means the working directory, hence ".".
    if (!parts->empty() && !ResolvesInside(root.empty() ? std::string_view(".") : root, result)) {
        Log::Error("Paths: '" + std::string(relative) + "' leads out of '" + std::string(root) + "' through a link");
        return std::nullopt;
    }
    return result;
}

bool Paths::ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // weakly_canonical follows links in the part that exists and accepts a missing tail, so a file
    // about to be created can be checked too.
    const fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty() && std::next(b) == base.end()) break;  // a trailing separator
        // Whole components are compared, not characters: "/data/application" shares a text prefix
        // with "/data/app" but is not inside it.
        if (t == target.end() || *b != *t) return false;
    }
    return true;
}

std::optional<std::string> Paths::MapDevicePath(std::string_view devicePath) {
    std::string_view rest = devicePath;
    // The character after the prefix must be a slash or the end, otherwise "/storage/emulated/01"
    // would count as lying under the root.
    const bool underRoot = rest.substr(0, kDeviceStorageRoot.size()) == kDeviceStorageRoot &&
                           (rest.size() == kDeviceStorageRoot.size() || rest[kDeviceStorageRoot.size()] == '/');
    if (!underRoot) {
        Log::Error("Paths: '" + std::string(devicePath) + "' is not under " + std::string(kDeviceStorageRoot));
        return std::nullopt;
    }
    // The remainder still begins with slashes, which ResolveUnder would refuse as absolute, so
    // they are dropped. "/storage/emulated/0/Pics/a.png" becomes "Pics/a.png" under the external
    // folder.
    rest.remove_prefix(kDeviceStorageRoot.size());
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    auto mapped = ResolveUnder(ExternalStorageRoot(), rest);
    if (!mapped) Log::Error("Paths: refused device path '" + std::string(devicePath) + "'");
    return mapped;
}

}  // namespace engine
