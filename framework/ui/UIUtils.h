// Sprites of UI images and sprite renderers set by atlas and image name, loaded on demand and cached for the
// process; single sprites and raw-image textures the same way.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace QV {

// One target (or callback) waiting for its atlas or single sprite.
struct OnImageLoadTask {
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::SpriteRenderer> Renderer;
    bool SetNativeSize = false;
    // Empty for single sprites and atlas callbacks.
    std::string AtlasImageName;
    std::function<void(std::shared_ptr<engine::SpriteAtlas>)> AtlasCallback;
    std::function<void(std::shared_ptr<engine::Sprite>)> SpriteCallback;
};

// One load per atlas (or single-sprite path) at a time: targets hide while it runs and are filled when it
// arrives. A failed load is logged, its targets show again with the sprite they had, and the next request
// loads again. Main thread only; loads go through the registry's resource component.
class UIUtils {
public:
    static constexpr std::string_view PATH_UI = "UI";
    static constexpr std::string_view PATH_Modules = "Modules";
    using AtlasCallback = std::function<void(std::shared_ptr<engine::SpriteAtlas>)>;
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // "{atlas}/{image}": the sprite cache key.
    static std::string FormatImagePath(std::string_view atlasPath, std::string_view imageName);

    // A single path is split at its last '/' into atlas and image name.
    static void ReplaceImageAtlasInModules(engine::Image* obj, std::string_view imagePath, bool setNativeSize);
    static void ReplaceImageAtlasInModules(engine::Image* obj, std::string_view atlasPath,
                                           std::string_view imageName, bool setNativeSize);
    static void ReplaceImageInMAtlas(engine::Image* obj, std::string_view imagePath, bool setNativeSize);
    static void ReplaceImageInAtlas(engine::Image* obj, std::string_view imagePath, bool setNativeSize);
    static void ReplaceImageInAtlas(engine::Image* obj, std::string_view atlasPath, std::string_view imageName,
                                    bool setNativeSize, std::string_view rootName);
    static void ReplaceSpriteAtlasInModules(engine::SpriteRenderer* obj, std::string_view atlasPath,
                                            std::string_view imageName, bool setNativeSize);
    static void ReplaceSpriteRendererInAtlas(engine::SpriteRenderer* obj, std::string_view imagePath,
                                             bool setNativeSize);
    static void ReplaceSpriteRendererInMAtlas(engine::SpriteRenderer* obj, std::string_view imagePath,
                                              bool setNativeSize);
    static void ReplaceSpriteRendererInAtlas(engine::SpriteRenderer* obj, std::string_view atlasPath,
                                             std::string_view imageName, bool setNativeSize,
                                             std::string_view rootName);

    // The whole atlas, now or once it has loaded.
    static void ReplaceAtlasByRootName(std::string_view atlasPath, AtlasCallback callback,
                                       std::string_view rootName);
    static void ReplaceAtlas(std::string_view atlasPath, AtlasCallback callback);
    // Under "Modules": the answer to the engine's late-bound atlas requests.
    static void ReplaceAtlas2(const std::string& atlasPath, const AtlasCallback& callback);
    // Subscribes / unsubscribes ReplaceAtlas2 to the engine's atlas requests (at most once).
    static void HookAtlasRequests();
    static void UnhookAtlasRequests();

    // Single sprites, cached by image path; pathStyle picks the asset path (1 UI sprite, 2 texture,
    // 3 UI full path, 4 module full path, other: the path itself).
    static void ReplaceUIImage(engine::Image* obj, std::string_view imagePath, bool setNativeSize,
                               int pathStyle = 0, SpriteCallback callBack = {});
    static void ReplaceModuleImage(engine::Image* obj, std::string_view imagePath, bool setNativeSize,
                                   int pathStyle = 0, SpriteCallback callBack = {});
    static void ReplaceSpriteRenderer(engine::SpriteRenderer* obj, std::string_view imagePath, bool setNativeSize,
                                      int pathStyle = 0, SpriteCallback callBack = {});
    static void LoadSprite(const std::string& imagePath, int pathStyle);

    // The engine's native size, scaled by pixels per unit / 100.
    static void SetNativeSize(engine::Image* img);
    static void ReplaceRawImageInTextures(engine::RawImage* obj, std::string_view imagePath);

    // Empties every cache and pending list.
    static void CleanCache();
    // Empties the sprite and atlas caches only.
    static void Init();
    // Registers the caches with the component registry's shutdown and atlas-request points.
    static void RegisterRegistryHooks();

    static std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> AtlasDict;
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> SpriteDict;
    static std::map<std::string, std::vector<OnImageLoadTask>, std::less<>> OnLoadTask;
    static std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> TextureDict;

private:
    static void ReplaceSingle(engine::Image* img, engine::SpriteRenderer* renderer, std::string_view imagePath,
                              bool setNativeSize, int pathStyle, SpriteCallback callBack);
    // Appends to the key's pending list; true when this call created it (and so must start the load).
    static bool Enqueue(const std::string& key, OnImageLoadTask task);
    static void LoadAtlas(const std::string& atlasPath, std::string_view rootName);
    static void OnAtlasLoaded(const std::string& atlasPath, std::shared_ptr<engine::SpriteAtlas> atlas);
    static void OnSpriteLoaded(const std::string& imagePath, std::shared_ptr<engine::Sprite> sprite);
    // Shows the key's waiting targets with the sprite they had and forgets the list, so a later request loads.
    static void OnLoadFailed(const std::string& key);
};

}  // namespace QV
