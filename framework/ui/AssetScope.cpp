#include "framework/ui/AssetScope.h"

#include <algorithm>
#include <map>

#include "appfw/entity/EntityComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "framework/core/GameEntryBase.h"

namespace QV {
namespace {

constexpr int kShared = -1;

// The first game tag that loaded each asset or atlas, or kShared once a second game has loaded it as well.
std::map<std::string, int, std::less<>>& Owners() {
    static std::map<std::string, int, std::less<>> owners;
    return owners;
}

bool Contains(const std::vector<std::string>& sorted, const std::string& name) {
    return std::binary_search(sorted.begin(), sorted.end(), name);
}

// Whether a name loaded in this game's scope is its own; one another game loaded too is shared from now on.
bool OwnedBy(const std::string& name, int tag) {
    auto [it, added] = Owners().try_emplace(name, tag);
    if (!added && it->second != tag) it->second = kShared;
    return it->second == tag;
}

}  // namespace

void AssetScope::Begin(int tag) {
    open_ = true;
    tag_ = tag;
    assets_ = GameEntryBase::Resource() != nullptr ? GameEntryBase::Resource()->CachedNames()
                                                   : std::vector<std::string>{};
    atlases_ = engine::SpriteAtlasLibrary::Current().LoadedPaths();
    sprites_ = UIUtils::CachedKeys();
}

int AssetScope::End() {
    if (!open_) return 0;
    open_ = false;
    int released = 0;
    if (appfw::ResourceComponent* resources = GameEntryBase::Resource()) {
        appfw::EntityComponent* entities = GameEntryBase::Entity();
        appfw::UIComponent* ui = GameEntryBase::UI();
        for (const std::string& name : resources->CachedNames()) {
            if (Contains(assets_, name) || !OwnedBy(name, tag_)) continue;
            if (entities != nullptr) entities->ReleaseUnusedInstances(name);
            if (ui != nullptr) ui->ReleasePooledInstances(name);
            resources->UnloadAsset(name);
            ++released;
        }
    }
    // Atlases another game also loaded stay, with their sprites; the rest of this game's go.
    engine::SpriteAtlasLibrary& library = engine::SpriteAtlasLibrary::Current();
    std::vector<std::string> keep = atlases_;
    for (const std::string& path : library.LoadedPaths()) {
        if (!Contains(atlases_, path) && !OwnedBy(path, tag_)) keep.push_back(path);
    }
    std::sort(keep.begin(), keep.end());
    released += library.UnloadAllBut(keep);
    UIUtils::CacheKeys kept = sprites_;
    const UIUtils::CacheKeys now = UIUtils::CachedKeys();
    auto keepShared = [&](const std::vector<std::string>& before, const std::vector<std::string>& current,
                          std::vector<std::string>& out) {
        for (const std::string& key : current) {
            if (!Contains(before, key) && !OwnedBy("sprite:" + key, tag_)) out.push_back(key);
        }
        std::sort(out.begin(), out.end());
    };
    keepShared(sprites_.atlases, now.atlases, kept.atlases);
    keepShared(sprites_.sprites, now.sprites, kept.sprites);
    keepShared(sprites_.textures, now.textures, kept.textures);
    UIUtils::ForgetAllBut(kept);
    // The templates of the prefabs unloaded above show the game's sprites too.
    engine::PrefabLibrary::TrimAll();
    return released;
}

void AssetScope::ResetShared() {
    Owners().clear();
}

}  // namespace QV
