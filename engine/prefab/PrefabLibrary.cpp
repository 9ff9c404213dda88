// Prefab cache: safe relative asset paths only, and a reload when a cached template died with its
// application.
#include "engine/prefab/PrefabLibrary.h"

#include <algorithm>
#include <vector>

#include "engine/io/Files.h"
#include "engine/prefab/PrefabLoader.h"

namespace engine {

namespace {

// Every library alive, for TrimAll.
std::vector<PrefabLibrary*>& Libraries() {
    // Built on first use, so a library with static storage can register from its constructor. The
    // vector is complete before that constructor ends and is therefore destroyed after the
    // library.
    static std::vector<PrefabLibrary*> libraries;
    return libraries;
}

}  // namespace

PrefabLibrary::PrefabLibrary(std::filesystem::path rootFolder) : root_(std::move(rootFolder)) {
    Libraries().push_back(this);
}
// A copy registers its own address, or TrimAll would pass it by. The cached prefabs are shared
// with the source, not loaded again.
PrefabLibrary::PrefabLibrary(const PrefabLibrary& other) : root_(other.root_), cache_(other.cache_) {
    Libraries().push_back(this);
}
PrefabLibrary::PrefabLibrary(PrefabLibrary&& other) noexcept
    : root_(std::move(other.root_)), cache_(std::move(other.cache_)) {
    Libraries().push_back(this);
}
// Both objects have been registered since construction and Libraries() holds addresses, so
// assignment touches only the contents.
PrefabLibrary& PrefabLibrary::operator=(const PrefabLibrary& other) {
    root_ = other.root_;
    cache_ = other.cache_;
    return *this;
}
PrefabLibrary& PrefabLibrary::operator=(PrefabLibrary&& other) noexcept {
    root_ = std::move(other.root_);
    cache_ = std::move(other.cache_);
    return *this;
}
PrefabLibrary::~PrefabLibrary() { std::erase(Libraries(), this); }

int PrefabLibrary::TrimAll() {
    int dropped = 0;
    for (PrefabLibrary* library : Libraries()) {
        // A use count of 1 means the cache is the only holder. A prefab cached by two libraries
        // after a copy counts 2 and stays in both.
        dropped += static_cast<int>(
            std::erase_if(library->cache_, [](const auto& entry) { return entry.second.use_count() == 1; }));
    }
    return dropped;
}

std::string PrefabLibrary::NormalizePath(std::string_view assetPath) {
    if (assetPath.empty() || assetPath.front() == '/') return {};
    std::string out;
    size_t start = 0;
    // The bound is <= so that a trailing slash yields one last empty segment and is refused: for
    // "Forms/" start reaches 6, the size.
    while (start <= assetPath.size()) {
        size_t slash = assetPath.find('/', start);
        if (slash == std::string_view::npos) slash = assetPath.size();
        std::string_view segment = assetPath.substr(start, slash - start);
        // Backslashes and drive colons would mean something else to the file system on some platforms.
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
            return {};
        }
        if (!out.empty()) out += '/';
        out += segment;
        start = slash + 1;
    }
    const size_t lastSlash = out.rfind('/');
    const std::string_view fileName =
        std::string_view(out).substr(lastSlash == std::string::npos ? 0 : lastSlash + 1);
    // Just the last segment is checked, so a dot in a folder name does not count as an extension:
    // "v1.2/Home" becomes "v1.2/Home.json".
    if (fileName.find('.') == std::string_view::npos) out += ".json";
    return out;
}

bool PrefabLibrary::IsCached(std::string_view assetPath) const {
    // A refused path normalises to an empty key, which Load never stores, so the answer is false.
    auto it = cache_.find(NormalizePath(assetPath));
    return it != cache_.end() && it->second->Root();
}

std::shared_ptr<const Prefab> PrefabLibrary::Load(std::string_view assetPath, PrefabErrors* errors) {
    PrefabErrors local;
    PrefabErrors& sink = errors ? *errors : local;
    const std::string key = NormalizePath(assetPath);
    if (key.empty()) {
        sink.Add(std::string(assetPath), {}, "not a relative asset path below the prefab root");
        return nullptr;
    }
    if (auto it = cache_.find(key); it != cache_.end()) {
        if (it->second->Root()) return it->second;
        // The template is gone, so its entry has to go too: emplace below would leave an existing
        // one in place.
        cache_.erase(it);
    }
    const std::filesystem::path file = root_ / std::filesystem::path(key);
    if (!Files::Exists(file)) {
        sink.Add(key, {}, "no such prefab file (" + file.generic_string() + ")");
        return nullptr;
    }
    std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) {
        sink.Add(key, {}, "the file could not be read");
        return nullptr;
    }
    std::shared_ptr<const Prefab> prefab = PrefabLoader::Load(*text, key, &sink);
    if (prefab) cache_.emplace(key, prefab);
    return prefab;
}

}  // namespace engine
