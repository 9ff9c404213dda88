// Engine asset loaders for the resource module. The loader receives a file path below the asset root (or the
// read-write folder in updatable mode); the engine libraries want a root and a relative path, so the path is
// split at whichever of those folders it lies in.
#include "appfw/resource/EngineAssetLoaders.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/io/Paths.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/MaterialLoader.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/Texture2D.h"

namespace appfw {
namespace {

std::string TrimTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// What the loaders of one resource component share. The loaders live inside that component, so the pointer
// back to it stays valid for as long as they can run.
struct LoaderState {
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    explicit LoaderState(ResourceComponent& owner) : resource(&owner) {}

    // {root, path below it}: the asset root, then the read-write folder; else the file's own folder.
    std::pair<std::string, std::string> Split(const std::string& path) const {
        for (std::string root : {resource->AssetRoot(), resource->ReadWritePath()}) {
            root = TrimTrailingSlashes(std::move(root));
            if (root.empty() || path.size() <= root.size() + 1) continue;
            if (path.compare(0, root.size(), root) == 0 && path[root.size()] == '/') {
                return {root, path.substr(root.size() + 1)};
            }
        }
        const std::filesystem::path file(path);
        return {file.parent_path().generic_string(), file.filename().generic_string()};
    }

    // True when the file differs from the last time this asked (libraries then drop their cached copy).
    bool Changed(const std::string& path) {
        std::error_code ec;
        Stamp now{std::filesystem::last_write_time(path, ec), 0};
        if (!ec) now.size = std::filesystem::file_size(path, ec);
        if (ec) now = {};
        auto [it, inserted] = stamps.try_emplace(path, now);
        if (inserted) return false;
        const bool changed = !(it->second == now);
        it->second = now;
        return changed;
    }

    ResourceComponent* resource;
    std::map<std::string, std::unique_ptr<engine::PrefabLibrary>> prefabs;
    std::map<std::string, std::unique_ptr<engine::SpriteAtlasLibrary>> atlases;
    std::map<std::string, std::unique_ptr<engine::AudioClipLibrary>> clips;
    std::map<std::string, Stamp> stamps;
};

std::shared_ptr<engine::Prefab> LoadPrefab(LoaderState& state, const std::string& path, std::string& error) {
    if (!engine::Application::Current()) {
        error = "Prefabs need a running application.";
        return nullptr;
    }
    auto [root, relative] = state.Split(path);
    auto& library = state.prefabs[root];
    if (!library) library = std::make_unique<engine::PrefabLibrary>(root);
    // The library has no single-entry eviction; prefab files change only through resource updates.
    if (state.Changed(path)) library->Clear();
    engine::PrefabErrors errors;
    std::shared_ptr<const engine::Prefab> prefab = library->Load(relative, &errors);
    if (!prefab) {
        error = errors.Empty() ? "The prefab could not be loaded." : errors.Text();
        return nullptr;
    }
    // Templates are shared: the library hands them out const and so should every holder.
    return std::const_pointer_cast<engine::Prefab>(prefab);
}

std::shared_ptr<engine::SpriteAtlas> LoadAtlas(LoaderState& state, const std::string& path,
                                               std::string& error) {
    if (!engine::Application::Current()) {
        error = "Sprite atlases need a running application.";
        return nullptr;
    }
    auto [root, relative] = state.Split(path);
    // Atlases under the application library's root are shared with what prefabs resolve.
    engine::SpriteAtlasLibrary& current = engine::SpriteAtlasLibrary::Current();
    if (current.Root().empty()) current.SetRoot(engine::Paths::AssetRoot());
    engine::SpriteAtlasLibrary* library = &current;
    if (TrimTrailingSlashes(current.Root()) != root) {
        auto& own = state.atlases[root];
        if (!own) {
            own = std::make_unique<engine::SpriteAtlasLibrary>();
            own->SetRoot(root);
        }
        library = own.get();
    }
    if (state.Changed(path)) library->Unload(relative);
    std::shared_ptr<engine::SpriteAtlas> atlas = library->Load(relative);
    if (!atlas) error = "'" + path + "' is not a sprite atlas.";
    return atlas;
}

std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path, std::string& error) {
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadFile(path)) {
        error = "'" + path + "' is not a PNG or JPEG image.";
        return nullptr;
    }
    return texture;
}

std::shared_ptr<engine::AudioClip> LoadClip(LoaderState& state, const std::string& path, std::string& error) {
    engine::Application* app = engine::Application::Current();
    if (!app) {
        error = "Audio clips need a running application.";
        return nullptr;
    }
    auto [root, relative] = state.Split(path);
    auto& library = state.clips[root];
    // The audio system lets the window's back end measure real sound files.
    if (!library)
        library = std::make_unique<engine::AudioClipLibrary>(root, &app->GetSystem<engine::AudioSystem>());
    if (state.Changed(path)) library->Unload(relative);
    return library->Load(relative, &error);
}

// Components already given these loaders, by never-reused instance id.
std::set<int64_t>& Registered() {
    static std::set<int64_t> ids;
    return ids;
}

}  // namespace

void RegisterEngineAssetLoaders(ResourceComponent& resource) {
    if (!Registered().insert(resource.InstanceId()).second) return;
    auto state = std::make_shared<LoaderState>(resource);
    resource.RegisterLoader<engine::Prefab>(
        AssetKind::Prefab,
        [state](const std::string& path, std::string& error) { return LoadPrefab(*state, path, error); });
    resource.RegisterLoader<engine::SpriteAtlas>(
        AssetKind::SpriteAtlas,
        [state](const std::string& path, std::string& error) { return LoadAtlas(*state, path, error); });
    resource.RegisterLoader<engine::Texture2D>(AssetKind::Texture, LoadTexture);
    resource.RegisterLoader<engine::Material>(AssetKind::Material, &engine::MaterialLoader::LoadFile);
    resource.RegisterLoader<engine::AudioClip>(
        AssetKind::AudioClip,
        [state](const std::string& path, std::string& error) { return LoadClip(*state, path, error); });
}

}  // namespace appfw
