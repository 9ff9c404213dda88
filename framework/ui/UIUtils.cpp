// Atlas, sprite and texture replacement over the resource component's asynchronous loads.
#include "framework/ui/UIUtils.h"

#include <algorithm>
#include <filesystem>

#include "appfw/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"

namespace QV {

// Swaps the picture on images, sprite renderers and raw images, from a cache when possible and
// otherwise through an asynchronous load. For atlas and single-sprite requests, a miss hides the
// target and queues a task under the asset's path; the first task for a path starts the load, and
// later ones wait for it. On success the result is cached first and then handed to the waiting
// tasks; on failure the targets are shown again as they were. Raw image textures take a simpler
// path with no queue. All state is static and shared by every caller, without any locking.
std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> UIUtils::AtlasDict;
// Holds two kinds of key: "atlas/image" for sprites taken from an atlas, and the caller's image
// path for singly loaded ones. The transparent comparator lets a string_view be looked up without
// building a std::string.
std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> UIUtils::SpriteDict;
// Keys of atlas sprites already reported as missing, so that a repeated request does not log the
// same error again.
std::set<std::string, std::less<>> UIUtils::MissingSpriteLogged;
// Requests waiting for a load, keyed by atlas path or image path. The presence of an entry means a
// load was already started, even when its list is empty.
std::map<std::string, std::vector<OnImageLoadTask>, std::less<>> UIUtils::OnLoadTask;
// Textures for raw images, keyed by the path the caller gave, not by the asset name built from it.
std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> UIUtils::TextureDict;

namespace {

// Splits at the last slash: "a/b/c" gives "a/b" and "c", while "c" alone gives an empty atlas path
// and "c". Both results are views into path and must not outlive it.
std::pair<std::string_view, std::string_view> SplitImagePath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {std::string_view{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

void Show(engine::Component& target) {
    if (!target.Enabled()) target.SetEnabled(true);
}

void Hide(engine::Component& target) {
    if (target.Enabled()) target.SetEnabled(false);
}

// Atlases are the engine's JSON atlas text; sprite images are read next to the atlas file.
void EnsureAtlasLoader(appfw::ResourceComponent& resources) {
    // Tested before each atlas load, so the loader is registered once per resource component and
    // one that is already there is kept.
    if (resources.HasLoader(appfw::AssetKind::SpriteAtlas)) return;
    resources.RegisterLoader<engine::SpriteAtlas>(
        appfw::AssetKind::SpriteAtlas,
        [](const std::string& path, std::string& error) -> std::shared_ptr<engine::SpriteAtlas> {
            const auto text = engine::Files::ReadAllText(path);
            if (!text) {
                error = "can not read '" + path + "'";
                return nullptr;
            }
            // The folder is passed along because the atlas text is parsed without knowing where it
            // came from: "x/y/cards" gives "x/y".
            auto atlas = engine::SpriteAtlas::FromJson(*text, std::filesystem::path(path).parent_path().string());
            if (!atlas) error = "not a sprite atlas: '" + path + "'";
            return atlas;
        });
}

// A plain null test. It cannot recognise a pointer to a destroyed component, so callers must pass
// a valid pointer or null.
bool IsAlive(const engine::Component* target) { return target != nullptr; }

// The subscription's id, needed to remove it again; it has meaning only while s_atlasRequestHooked
// is true.
std::uint32_t s_atlasRequestToken = 0;
bool s_atlasRequestHooked = false;

// The requests waiting on one load; the entry stays (empty) unless erased, so later requests see it was loaded.
std::vector<OnImageLoadTask> TakeWaitingTasks(const std::string& key, bool erase) {
    auto pending = UIUtils::OnLoadTask.find(key);
    if (pending == UIUtils::OnLoadTask.end()) return {};
    // The list is moved out before any task runs, because a task's callback may queue new requests
    // and change OnLoadTask during the loop.
    std::vector<OnImageLoadTask> tasks = std::move(pending->second);
    if (erase) {
        // Without its entry, the next request for this key counts as the first again and starts a
        // new load.
        UIUtils::OnLoadTask.erase(pending);
    } else {
        pending->second.clear();
    }
    return tasks;
}

// Logs a failed load of what ("Atlas", "Image", "texture2D") for key, then runs then(key) if given.
std::function<void(const std::string&, appfw::LoadResourceStatus, const std::string&, const std::any&)> LoadFailure(
    std::string what, std::string key, std::function<void(const std::string&)> then) {
    // The strings are owned by the returned function, since it may run long after the caller has
    // returned.
    return [what = std::move(what), key = std::move(key), then = std::move(then)](
               const std::string& name, appfw::LoadResourceStatus, const std::string& error, const std::any&) {
        engine::Log::Error("Can not load " + what + " '" + key + "' from '" + name + "' with error message '" + error +
                           "'.");
        if (then) then(key);
    };
}

}  // namespace

std::string UIUtils::FormatImagePath(std::string_view atlasPath, std::string_view imageName) {
    std::string key(atlasPath);
    key += '/';
    key += imageName;
    return key;
}

// The overloads that take one path split it and forward here or to a sibling; they differ in the
// target type and in the root folder, PATH_UI or PATH_Modules.
void UIUtils::ReplaceImageAtlasInModules(engine::Image* obj, std::string_view imagePath, bool setNativeSize) {
    const auto [atlas, image] = SplitImagePath(imagePath);
    ReplaceImageInAtlas(obj, atlas, image, setNativeSize, PATH_Modules);
}
void UIUtils::ReplaceImageAtlasInModules(engine::Image* obj, std::string_view atlasPath, std::string_view imageName,
                                         bool setNativeSize) {
    ReplaceImageInAtlas(obj, atlasPath, imageName, setNativeSize, PATH_Modules);
}
void UIUtils::ReplaceImageInMAtlas(engine::Image* obj, std::string_view imagePath, bool setNativeSize) {
    ReplaceImageAtlasInModules(obj, imagePath, setNativeSize);
}
void UIUtils::ReplaceImageInAtlas(engine::Image* obj, std::string_view imagePath, bool setNativeSize) {
    const auto [atlas, image] = SplitImagePath(imagePath);
    ReplaceImageInAtlas(obj, atlas, image, setNativeSize, PATH_UI);
}
void UIUtils::ReplaceSpriteAtlasInModules(engine::SpriteRenderer* obj, std::string_view atlasPath,
                                          std::string_view imageName, bool setNativeSize) {
    ReplaceSpriteRendererInAtlas(obj, atlasPath, imageName, setNativeSize, PATH_Modules);
}
void UIUtils::ReplaceSpriteRendererInAtlas(engine::SpriteRenderer* obj, std::string_view imagePath,
                                           bool setNativeSize) {
    const auto [atlas, image] = SplitImagePath(imagePath);
    ReplaceSpriteRendererInAtlas(obj, atlas, image, setNativeSize, PATH_UI);
}
void UIUtils::ReplaceSpriteRendererInMAtlas(engine::SpriteRenderer* obj, std::string_view imagePath,
                                            bool setNativeSize) {
    const auto [atlas, image] = SplitImagePath(imagePath);
    ReplaceSpriteRendererInAtlas(obj, atlas, image, setNativeSize, PATH_Modules);
}

// Tries three sources in order: the cached sprite, then the cached atlas, then a load. rootName
// matters only for the load, because the cache keys leave it out; the same atlasPath under two
// roots therefore shares one entry.
void UIUtils::ReplaceImageInAtlas(engine::Image* obj, std::string_view atlasPath, std::string_view imageName,
                                  bool setNativeSize, std::string_view rootName) {
    if (!IsAlive(obj)) {
        QVDebug::Error("ReplaceImageInAtlas obj is null," + std::string(atlasPath) + "-" + std::string(imageName));
        return;
    }
    const std::string key = FormatImagePath(atlasPath, imageName);
    if (auto it = SpriteDict.find(key); it != SpriteDict.end()) {
        Show(*obj);
        obj->SetSprite(it->second);
    } else if (auto atlas = AtlasDict.find(atlasPath); atlas == AtlasDict.end()) {
        // Hidden while waiting, so the previous picture is not displayed in the meantime.
        // OnAtlasLoaded or OnLoadFailed shows it again.
        Hide(*obj);
        OnImageLoadTask task;
        task.Img = engine::Handle<engine::Image>(obj);
        task.SetNativeSize = setNativeSize;
        task.AtlasImageName = std::string(imageName);
        // The task is queued before the load starts, because LoadAtlas can fail at once and
        // OnLoadFailed must then find the task to show the image again.
        if (Enqueue(std::string(atlasPath), std::move(task))) LoadAtlas(std::string(atlasPath), rootName);
        // Leaves before the native sizing below, as there is no new sprite yet; the task carries
        // the flag for later.
        return;
    } else {
        Show(*obj);
        // When the atlas lacks the sprite this sets null, so the image is enabled but has no
        // sprite.
        obj->SetSprite(SpriteOfAtlas(atlas->second, atlasPath, imageName));
    }
    if (setNativeSize) SetNativeSize(obj);
}

// Follows the same three steps as ReplaceImageInAtlas, except that the renderer takes the
// native-size flag together with the sprite and needs no separate sizing call.
void UIUtils::ReplaceSpriteRendererInAtlas(engine::SpriteRenderer* obj, std::string_view atlasPath,
                                           std::string_view imageName, bool setNativeSize,
                                           std::string_view rootName) {
    if (!IsAlive(obj)) {
        QVDebug::Error("ReplaceSpriteRendererInAtlas obj is null," + std::string(atlasPath) + "-" +
                       std::string(imageName));
        return;
    }
    const std::string key = FormatImagePath(atlasPath, imageName);
    if (auto it = SpriteDict.find(key); it != SpriteDict.end()) {
        Show(*obj);
        obj->SetSprite(it->second, setNativeSize);
    } else if (auto atlas = AtlasDict.find(atlasPath); atlas == AtlasDict.end()) {
        Hide(*obj);
        OnImageLoadTask task;
        task.Renderer = engine::Handle<engine::SpriteRenderer>(obj);
        task.SetNativeSize = setNativeSize;
        task.AtlasImageName = std::string(imageName);
        if (Enqueue(std::string(atlasPath), std::move(task))) LoadAtlas(std::string(atlasPath), rootName);
    } else {
        Show(*obj);
        obj->SetSprite(SpriteOfAtlas(atlas->second, atlasPath, imageName), setNativeSize);
    }
}

// With a cached atlas the callback runs before this returns; otherwise it runs when the load
// succeeds, and not at all when it fails. An empty callback is allowed and still brings the atlas
// into the cache.
void UIUtils::ReplaceAtlasByRootName(std::string_view atlasPath, AtlasCallback callback, std::string_view rootName) {
    if (auto it = AtlasDict.find(atlasPath); it != AtlasDict.end()) {
        if (callback) callback(it->second);
        return;
    }
    // AtlasImageName stays empty, which is how OnAtlasLoaded tells a callback request from a
    // sprite request.
    OnImageLoadTask task;
    task.AtlasCallback = std::move(callback);
    if (Enqueue(std::string(atlasPath), std::move(task))) LoadAtlas(std::string(atlasPath), rootName);
}
void UIUtils::ReplaceAtlas(std::string_view atlasPath, AtlasCallback callback) {
    ReplaceAtlasByRootName(atlasPath, std::move(callback), PATH_UI);
}
void UIUtils::ReplaceAtlas2(const std::string& atlasPath, const AtlasCallback& callback) {
    ReplaceAtlasByRootName(atlasPath, callback, PATH_Modules);
}

void UIUtils::HookAtlasRequests() {
    // A second subscription would answer each atlas request twice and overwrite the token needed
    // to remove the first.
    if (s_atlasRequestHooked) return;
    // The requested tag is used as the atlas path under PATH_Modules, so a sprite atlas asked for
    // by the engine shares the cache and queue used by the UI.
    s_atlasRequestToken = engine::SpriteAtlasLibrary::Current().atlasRequested.Add(
        [](const std::string& tag, const engine::SpriteAtlasLibrary::AtlasCallback& cb) { ReplaceAtlas2(tag, cb); });
    s_atlasRequestHooked = true;
}

void UIUtils::UnhookAtlasRequests() {
    if (!s_atlasRequestHooked) return;
    engine::SpriteAtlasLibrary::Current().atlasRequested.Remove(s_atlasRequestToken);
    s_atlasRequestHooked = false;
}

// Returns true only for the request that creates the entry. If three images ask for one uncached
// atlas, the first gets true and starts the load, and the other two just wait.
bool UIUtils::Enqueue(const std::string& key, OnImageLoadTask task) {
    auto [it, created] = OnLoadTask.try_emplace(key);
    it->second.push_back(std::move(task));
    return created;
}

void UIUtils::LoadAtlas(const std::string& atlasPath, std::string_view rootName) {
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    const std::string assetName = AssetUtility::GetAtlasAsset(atlasPath, rootName);
    if (resources == nullptr) {
        QVDebug::Error("Can not load Atlas '" + atlasPath + "': no resource component.");
        // Called even though no load began: it shows the queued targets and removes the entry, so
        // a later request can try again.
        OnLoadFailed(atlasPath);
        return;
    }
    EnsureAtlasLoader(*resources);
    appfw::LoadAssetCallbacks callbacks;
    // atlasPath is captured by value because the callback outlives this call.
    callbacks.success = [atlasPath](const std::string&, const appfw::LoadedAsset& asset, float, const std::any&) {
        OnAtlasLoaded(atlasPath, asset.As<engine::SpriteAtlas>());
    };
    callbacks.failure = LoadFailure("Atlas", atlasPath, &UIUtils::OnLoadFailed);
    resources->LoadAsset(assetName, appfw::AssetKind::SpriteAtlas, 0, std::move(callbacks));
}

void UIUtils::OnAtlasLoaded(const std::string& atlasPath, std::shared_ptr<engine::SpriteAtlas> atlas) {
    if (!atlas) {
        engine::Log::Error("Can not load Atlas '" + atlasPath + "': the asset is not a sprite atlas.");
        OnLoadFailed(atlasPath);
        return;
    }
    // Cached before the tasks run, so a callback that asks for the same atlas finds it.
    AtlasDict[atlasPath] = atlas;
    // Callbacks may queue more requests for this atlas; they are served from the cache now.
    std::vector<OnImageLoadTask> tasks = TakeWaitingTasks(atlasPath, false);
    for (OnImageLoadTask& task : tasks) {
        if (!task.AtlasImageName.empty()) {
            auto sprite = SpriteOfAtlas(atlas, atlasPath, task.AtlasImageName);
            // A handle can be null by the time the load ends, so each target is checked again. The
            // sprite and its size are set before the target is shown, so it does not appear with
            // the old ones.
            if (engine::Image* img = task.Img.Get()) {
                img->SetSprite(sprite);
                if (task.SetNativeSize) SetNativeSize(img);
                Show(*img);
            } else if (engine::SpriteRenderer* renderer = task.Renderer.Get()) {
                renderer->SetSprite(sprite, task.SetNativeSize);
                Show(*renderer);
            }
        } else if (task.AtlasCallback) {
            task.AtlasCallback(atlas);
        }
    }
}

// Looks the sprite up in the atlas and stores a hit in SpriteDict under "atlas/image", so the next
// request for it needs no atlas lookup. A null atlas is treated like a missing sprite.
std::shared_ptr<engine::Sprite> UIUtils::SpriteOfAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas,
                                                       std::string_view atlasPath,
                                                       std::string_view imageName) {
    std::string key = FormatImagePath(atlasPath, imageName);
    auto sprite = atlas ? atlas->GetSprite(imageName) : nullptr;
    if (sprite) {
        SpriteDict[std::move(key)] = sprite;
        return sprite;
    }
    // A miss is not cached, so a sprite added to the atlas later still shows; it is reported once.
    if (MissingSpriteLogged.insert(key).second) {
        QVDebug::Error("The atlas '" + std::string(atlasPath) + "' has no sprite '" + std::string(imageName) +
                       "'.");
    }
    return nullptr;
}

// Shows the hidden targets with whatever sprite they had before. Atlas and sprite callbacks are
// not run, so a caller gets no notice of the failure beyond the log.
void UIUtils::OnLoadFailed(const std::string& key) {
    std::vector<OnImageLoadTask> tasks = TakeWaitingTasks(key, true);
    for (OnImageLoadTask& task : tasks) {
        if (engine::Image* img = task.Img.Get()) Show(*img);
        else if (engine::SpriteRenderer* renderer = task.Renderer.Get()) Show(*renderer);
    }
}

void UIUtils::ReplaceUIImage(engine::Image* obj, std::string_view imagePath, bool setNativeSize, int pathStyle,
                             SpriteCallback callBack) {
    if (!IsAlive(obj)) {
        QVDebug::Error("ReplaceUIImage obj is null," + std::string(imagePath));
        return;
    }
    ReplaceSingle(obj, nullptr, imagePath, setNativeSize, pathStyle, std::move(callBack));
}
// Does the same as ReplaceUIImage apart from the name in the error message; the folder is chosen
// by pathStyle, not by which of the two is called.
void UIUtils::ReplaceModuleImage(engine::Image* obj, std::string_view imagePath, bool setNativeSize, int pathStyle,
                                 SpriteCallback callBack) {
    if (!IsAlive(obj)) {
        QVDebug::Error("ReplaceModuleImage obj is null," + std::string(imagePath));
        return;
    }
    ReplaceSingle(obj, nullptr, imagePath, setNativeSize, pathStyle, std::move(callBack));
}
void UIUtils::ReplaceSpriteRenderer(engine::SpriteRenderer* obj, std::string_view imagePath, bool setNativeSize,
                                    int pathStyle, SpriteCallback callBack) {
    if (!IsAlive(obj)) {
        QVDebug::Error("ReplaceSpriteRenderer obj is null," + std::string(imagePath));
        return;
    }
    ReplaceSingle(nullptr, obj, imagePath, setNativeSize, pathStyle, std::move(callBack));
}

// Exactly one of img and renderer must be given: with both null, the reference below would be
// taken from a null pointer. The key is imagePath alone, so while a load is pending the pathStyle
// of the first request decides which asset all of them get.
void UIUtils::ReplaceSingle(engine::Image* img, engine::SpriteRenderer* renderer, std::string_view imagePath,
                            bool setNativeSize, int pathStyle, SpriteCallback callBack) {
    engine::Component& target = img ? static_cast<engine::Component&>(*img) : *renderer;
    if (auto it = SpriteDict.find(imagePath); it != SpriteDict.end()) {
        Show(target);
        if (img) {
            img->SetSprite(it->second);
            if (setNativeSize) SetNativeSize(img);
        } else {
            renderer->SetSprite(it->second, setNativeSize);
        }
        // On a cache hit the callback runs before the caller gets control back, so it must not
        // rely on work the caller does afterwards.
        if (callBack) callBack(it->second);
        return;
    }
    Hide(target);
    OnImageLoadTask task;
    task.Img = engine::Handle<engine::Image>(img);
    task.Renderer = engine::Handle<engine::SpriteRenderer>(renderer);
    task.SetNativeSize = setNativeSize;
    task.SpriteCallback = std::move(callBack);
    const std::string key(imagePath);
    if (Enqueue(key, std::move(task))) LoadSprite(key, pathStyle);
}

// Builds the asset name from pathStyle, then loads it. Any style other than 1 to 4 takes imagePath
// as the finished asset name.
void UIUtils::LoadSprite(const std::string& imagePath, int pathStyle) {
    std::string assetName;
    switch (pathStyle) {
        case 1: assetName = AssetUtility::GetUISpriteAsset(imagePath, {}, PATH_UI); break;
        case 2: assetName = AssetUtility::GetTextureAsset(imagePath, "Texture"); break;
        case 3: assetName = AssetUtility::GetUIFullPathAsset(imagePath, PATH_UI); break;
        case 4: assetName = AssetUtility::GetModuleFullPathAsset(imagePath, PATH_Modules); break;
        default: assetName = imagePath; break;
    }
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr) {
        QVDebug::Error("Can not load Image '" + imagePath + "': no resource component.");
        OnLoadFailed(imagePath);
        return;
    }
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [imagePath](const std::string&, const appfw::LoadedAsset& asset, float, const std::any&) {
        std::shared_ptr<engine::Sprite> sprite;
        if (asset.Kind() == appfw::AssetKind::Texture) {
            if (auto texture = asset.As<engine::Texture2D>()) {
                // A plain texture is wrapped in a sprite that covers all of it: 256 by 128 pixels
                // gives the rectangle 0, 0, 256, 128.
                sprite = engine::Sprite::Create(
                    texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                          static_cast<float>(texture->Height())),
                    {0.5f, 0.5f});
            }
        } else {
            sprite = asset.As<engine::Sprite>();
        }
        // A failed conversion arrives here as null, and OnSpriteLoaded handles it like a failed
        // load.
        OnSpriteLoaded(imagePath, std::move(sprite));
    };
    callbacks.failure = LoadFailure("Image", imagePath, &UIUtils::OnLoadFailed);
    resources->LoadAsset(assetName, appfw::AssetKind::SpriteOrTexture, 0, std::move(callbacks));
}

void UIUtils::OnSpriteLoaded(const std::string& imagePath, std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) {
        engine::Log::Error("Can not load Image '" + imagePath + "': the asset is neither a sprite nor a texture.");
        OnLoadFailed(imagePath);
        return;
    }
    SpriteDict[imagePath] = sprite;
    std::vector<OnImageLoadTask> tasks = TakeWaitingTasks(imagePath, false);
    for (OnImageLoadTask& task : tasks) {
        if (!task.AtlasImageName.empty() || task.AtlasCallback) continue;
        if (engine::Image* img = task.Img.Get()) {
            img->SetSprite(sprite);
            if (task.SetNativeSize) SetNativeSize(img);
            Show(*img);
        } else if (engine::SpriteRenderer* renderer = task.Renderer.Get()) {
            renderer->SetSprite(sprite, task.SetNativeSize);
            Show(*renderer);
        }
        // Outside the target checks, so the callback still runs when the image or renderer no
        // longer exists.
        if (task.SpriteCallback) task.SpriteCallback(sprite);
    }
}

// Applies the engine's native size and then scales it by the sprite's pixels per unit over 100. If
// the engine gives 50 by 30 and the sprite has 200 pixels per unit, the factor is 2 and the result
// is 100 by 60. At exactly 100 the factor would be 1, so the size is left alone.
void UIUtils::SetNativeSize(engine::Image* img) {
    if (img == nullptr) return;
    img->SetNativeSize();
    const auto& sprite = img->GetSprite();
    engine::RectTransform* rect = img->GetRectTransform();
    if (!sprite || rect == nullptr || sprite->PixelsPerUnit() == 100.0f) return;
    const float scale = sprite->PixelsPerUnit() / 100.0f;
    // Read once, after the native size is set and before either axis changes, so both axes scale
    // from the same starting size.
    const engine::Vector2 size = rect->Size();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x * scale);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y * scale);
}

// Unlike the sprite paths, this neither hides the target nor queues: two requests made before the
// first load ends each start their own. The image keeps its current texture until a load succeeds.
void UIUtils::ReplaceRawImageInTextures(engine::RawImage* obj, std::string_view imagePath) {
    if (obj == nullptr) {
        QVDebug::Error("ReplaceRawImageInTextures obj is null," + std::string(imagePath));
        return;
    }
    if (auto it = TextureDict.find(imagePath); it != TextureDict.end()) {
        obj->SetTexture(it->second);
        return;
    }
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr) {
        QVDebug::Error("Can not load texture2D '" + std::string(imagePath) + "': no resource component.");
        return;
    }
    const std::string path(imagePath);
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [path](const std::string&, const appfw::LoadedAsset& asset, float, const std::any& user) {
        auto texture = asset.As<engine::Texture2D>();
        // The first finished load wins, so images that asked at the same time end up sharing one
        // texture object.
        if (texture && !TextureDict.count(path)) TextureDict[path] = texture;
        // The target travels as the load's user data. The pointer form of any_cast gives null on a
        // type mismatch instead of throwing.
        const auto* target = std::any_cast<engine::Handle<engine::RawImage>>(&user);
        auto found = TextureDict.find(path);
        if (target != nullptr && target->Get() != nullptr && found != TextureDict.end()) {
            target->Get()->SetTexture(found->second);
        }
    };
    // No follow-up is passed, because there is no queue to empty and no hidden target to show.
    callbacks.failure = LoadFailure("texture2D", path, {});
    resources->LoadAsset(AssetUtility::GetTextureAsset(imagePath, "Texture"), appfw::AssetKind::Texture, 0,
                         std::move(callbacks), engine::Handle<engine::RawImage>(obj));
}

// Also forgets the waiting requests. A load that is still running then finds no tasks when it
// ends, but its result is cached all the same. Clearing releases only the cache's own references;
// sprites and textures held elsewhere stay alive.
void UIUtils::CleanCache() {
    SpriteDict.clear();
    MissingSpriteLogged.clear();
    AtlasDict.clear();
    OnLoadTask.clear();
    TextureDict.clear();
    GrayMaterial.reset();
}

namespace {

// The keys come out in ascending order because a std::map is walked in key order, and EraseAllBut
// relies on that.
template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// kept must be sorted, as binary_search requires. With kept "a", "c" and a map holding "a", "b",
// "c", "d", the entries "b" and "d" go; an empty kept list removes everything.
template <class Map>
void EraseAllBut(Map& map, const std::vector<std::string>& kept) {
    std::erase_if(map, [&](const auto& entry) { return !std::binary_search(kept.begin(), kept.end(), entry.first); });
}

}  // namespace

// Takes a snapshot of the cached names, which can later be given to ForgetAllBut to drop what was
// added since.
UIUtils::CacheKeys UIUtils::CachedKeys() {
    return {KeysOf(AtlasDict), KeysOf(SpriteDict), KeysOf(TextureDict)};
}

// Only removes entries: a kept key that is no longer cached is not loaded again. The lists must be
// in the sorted order that CachedKeys produces.
void UIUtils::ForgetAllBut(const CacheKeys& kept) {
    EraseAllBut(AtlasDict, kept.atlases);
    EraseAllBut(SpriteDict, kept.sprites);
    EraseAllBut(TextureDict, kept.textures);
}

// Narrower than CleanCache: TextureDict and GrayMaterial keep their contents.
void UIUtils::Init() {
    SpriteDict.clear();
    AtlasDict.clear();
}

void UIUtils::RegisterRegistryHooks() {
    // The order counts: clean, hook, unhook. All three functions have the same signature, so the
    // compiler would not notice a swap.
    GameEntryBase::SetSpriteCacheHooks({&UIUtils::CleanCache, &UIUtils::HookAtlasRequests, &UIUtils::UnhookAtlasRequests});
}

}  // namespace QV
