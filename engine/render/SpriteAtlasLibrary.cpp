// Asset paths are relative to the root and may not climb out of it.
#include "engine/render/SpriteAtlasLibrary.h"

#include "engine/io/Paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Resolves atlas references to sprites and loads atlases through a cache keyed by asset path. A
// reference goes to the current library, which loads the atlas if needed and falls back to a
// placeholder when atlas or sprite is missing. Separately, warming queues paths; the end-of-frame
// step loads one, starts decoding its pages and later hands each finished page to the back end.
bool SafeAssetPath(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Sprite> SpriteAtlasLibrary::Resolve(std::string_view atlas, std::string_view sprite) {
    if (sprite.empty()) return nullptr;
    if (atlas.empty()) return Sprite::CreatePlaceholder(std::string(sprite));
    std::string path(atlas);
    const size_t file = path.rfind('/');
    // Only the part after the last slash is searched for a dot: "v1.2/demo" becomes
    // "v1.2/demo.json", while "demo.atlas" stays as it is.
    if (path.find('.', file == std::string::npos ? 0 : file + 1) == std::string::npos) path += ".json";
    SpriteAtlasLibrary& library = Current();
    if (library.Root().empty()) library.SetRoot(Paths::AssetRoot());
    return library.GetSpriteOrPlaceholder(path, sprite);
}

std::shared_ptr<Sprite> SpriteAtlasLibrary::Resolve(std::string_view reference) {
    const size_t slash = reference.rfind('/');
    // "ui/icons/star" gives atlas "ui/icons" and sprite "star". With no slash, or with the last
    // one at either end as in "/star" or "icons/", the whole text is the placeholder's name.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size()) {
        return Resolve(std::string_view{}, reference);
    }
    return Resolve(reference.substr(0, slash), reference.substr(slash + 1));
}

SpriteAtlasLibrary::SpriteAtlasLibrary(Application& app) { app.RegisterPhase(FramePhase::EndOfFrame, this); }

void SpriteAtlasLibrary::Warm(std::string_view assetPath) {
    if (assetPath.empty() || std::find(warmQueue_.begin(), warmQueue_.end(), assetPath) != warmQueue_.end()) return;
    warmQueue_.emplace_back(assetPath);
}

void SpriteAtlasLibrary::RunPhase(FramePhase) {
    if (!Warming()) return;
    RenderBackend* backend = RenderSystem::Current().Backend();
    const bool copies = backend != nullptr && backend->KeepsCopies();
    // One page handed over a frame, the first whose decode is done.
    if (copies) {
        for (auto it = warmPages_.begin(); it != warmPages_.end(); ++it) {
            if (!(*it)->PixelsReady()) continue;
            backend->Prepare(*it);
            warmPages_.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    } else {
        // Such a back end gets no hand-over; pages left in the list would keep Warming() true.
        warmPages_.clear();
    }
    if (warmQueue_.empty()) return;
    // Taken off the queue before anything can fail, so a bad path is tried once and cannot block
    // those behind it.
    const std::string path = std::move(warmQueue_.front());
    warmQueue_.erase(warmQueue_.begin());
    std::shared_ptr<SpriteAtlas> atlas = Find(path);
    if (!atlas) {
        std::error_code ec;
        // Checked here because Load would log an error for each of these cases. The error code
        // keeps the file test from throwing.
        if (root_.empty() || !SafeAssetPath(path) ||
            !std::filesystem::is_regular_file(std::filesystem::path(root_) / path, ec)) {
            return;
        }
        atlas = Load(path);
    }
    if (!atlas || !copies) return;
    for (const auto& sprite : atlas->Sprites()) {
        const std::shared_ptr<Texture2D>& page = sprite->Texture();
        // A page the back end copied already needs nothing; one in memory only the hand-over.
        if (!page || page->Released() ||
            std::find(warmPages_.begin(), warmPages_.end(), page) != warmPages_.end()) {
            continue;
        }
        page->DecodeAhead();
        warmPages_.push_back(page);
    }
}

SpriteAtlasLibrary& SpriteAtlasLibrary::Current() {
    // Without a current application, callers share one static library.
    if (Application* app = Application::Current()) return app->GetSystem<SpriteAtlasLibrary>();
    static SpriteAtlasLibrary fallback;
    return fallback;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasLibrary::Load(std::string_view assetPath) {
    // The key is the path text as given: "a/x.json" and "a/./x.json" are loaded and held
    // separately.
    if (auto it = atlases_.find(assetPath); it != atlases_.end()) return it->second;
    if (!SafeAssetPath(assetPath)) {
        Log::Error("SpriteAtlasLibrary: asset path refused: " + std::string(assetPath));
        return nullptr;
    }
    const std::filesystem::path full = std::filesystem::path(root_) / std::string(assetPath);
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Log::Error("SpriteAtlasLibrary: cannot open " + full.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Counted before parsing, so a file that proves not to be an atlas counts too.
    ++filesRead_;
    // Image paths in the atlas are relative to the folder of its JSON file, not to the root.
    auto atlas = SpriteAtlas::FromJson(text.str(), full.parent_path().string());
    if (!atlas) {
        Log::Error("SpriteAtlasLibrary: " + full.string() + " is not a sprite atlas.");
        return nullptr;
    }
    // Only successes are cached; a failed path is read again at the next call.
    atlases_.emplace(std::string(assetPath), atlas);
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasLibrary::Find(std::string_view assetPath) const {
    auto it = atlases_.find(assetPath);
    return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteAtlasLibrary::GetSpriteOrPlaceholder(std::string_view assetPath,
                                                                   std::string_view spriteName) {
    if (auto atlas = Load(assetPath)) {
        if (auto sprite = atlas->GetSprite(spriteName)) return sprite;
    }
    return Sprite::CreatePlaceholder(std::string(spriteName));
}

void SpriteAtlasLibrary::Unload(std::string_view assetPath) {
    // Drops just the library's reference: atlases and sprites held elsewhere live on, and the next
    // Load reads the file again.
    if (auto it = atlases_.find(assetPath); it != atlases_.end()) atlases_.erase(it);
}

std::vector<std::string> SpriteAtlasLibrary::LoadedPaths() const {
    std::vector<std::string> paths;
    paths.reserve(atlases_.size());
    for (const auto& [path, atlas] : atlases_) paths.push_back(path);
    return paths;
}

int SpriteAtlasLibrary::UnloadAllBut(const std::vector<std::string>& kept) {
    const size_t before = atlases_.size();
    std::erase_if(atlases_, [&](const auto& entry) {
        // Binary search needs kept in ascending order; otherwise atlases that are listed could be
        // forgotten.
        return !std::binary_search(kept.begin(), kept.end(), entry.first);
    });
    return static_cast<int>(before - atlases_.size());
}

bool SpriteAtlasLibrary::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    if (atlasRequested.Empty()) return false;
    atlasRequested.Invoke(tag, callback);
    return true;
}

}  // namespace engine
