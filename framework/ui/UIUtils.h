// Sprites of UI images and sprite renderers set by atlas and image name, loaded on demand and cached for the
// process; single sprites and raw-image textures the same way; gray, material and texture loads, web images,
// screen captures and small measures of UI elements.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace QV {

class CustomWebRequest;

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
    // The keys the atlas, sprite and texture caches hold, each in key order.
    struct CacheKeys {
        std::vector<std::string> atlases, sprites, textures;
    };
    static CacheKeys CachedKeys();
    // Forgets every cached atlas, sprite and texture whose key is not in kept (a finished game's); loads
    // still waiting are left to finish.
    static void ForgetAllBut(const CacheKeys& kept);
    // Registers the caches with the component registry's shutdown and atlas-request points.
    static void RegisterRegistryHooks();

    static std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> AtlasDict;
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> SpriteDict;
    // Keys of sprites an atlas lacked, each reported once (until the cache is cleaned).
    static std::set<std::string, std::less<>> MissingSpriteLogged;
    static std::map<std::string, std::vector<OnImageLoadTask>, std::less<>> OnLoadTask;
    static std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> TextureDict;

    // --- Gray look, materials and textures (nothing loaded here is cached except GrayMaterial) ---
    static constexpr std::string_view kGrayImage = "GrayImage";
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kEmissionMap = "_EmissionMap";
    using MaterialCallback = std::function<void(std::shared_ptr<engine::Material>)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    // The one gray material, kept from the first load that finished; cleared with the other caches.
    static std::shared_ptr<engine::Material> GrayMaterial;
    // Gray: GrayMaterial on the image (loaded first when needed). Not gray: the default UI material again.
    static void SetGray(engine::Image* img, bool gray, std::string_view rootName);
    // The same for every image in root's tree, inactive ones included.
    static void SetGray(engine::GameObject* root, bool gray, std::string_view rootName);
    // Gives the image GrayMaterial, loading "{root}/Material/{materialPath}.mat" when it is still unset.
    static void ReplaceImageMaterial(engine::Image* obj, std::string_view materialPath, std::string_view rootName);
    // Loads "Texture/{path}.png" into "_MainTex" of the renderer's shared material number idx.
    static void ReplaceMaterialTexture(engine::Renderer* matRenderer, int idx, std::string_view materialPath);
    static void ReplaceMaterialTexture(std::shared_ptr<engine::Material> material, std::string_view materialPath);
    // Loads "Texture/{emissionFile}.png" into "_EmissionMap".
    static void ReplaceMaterialEmissionTexture(std::shared_ptr<engine::Material> material,
                                               std::string_view emissionFile);
    // Sets "_MainTex", and "_EmissionMap" when emission is given; no load.
    static void ReplaceMaterialEmissionTexture(engine::Material* material, std::shared_ptr<engine::Texture2D> mainTex,
                                               std::shared_ptr<engine::Texture2D> emission);
    // Loads "Material/{materialPath}.mat" and hands it over.
    static void ReplaceMaterial(std::string_view materialPath, MaterialCallback onSucceed);
    // Loads a material into entry idx of the renderer's shared materials.
    static void ReplaceMaterial(engine::Renderer* matRenderer, int idx, std::string_view materialPath);
    static void OutputTexture(std::string_view texPath, TextureCallback callBack);
    // isOther: the path is under the resource root itself rather than "Material/".
    static void OutputMaterial(std::string_view materialPath, MaterialCallback callBack, bool isOther);

    // --- Web images (never cached: every call sends its own request) ---
    // Sends one plain request; answers through the request's callbacks and returns its serial id (0 when
    // refused). The platform layer provides it (NetService::CustomRequest); with none set, requests fail.
    using NetRequestSender = std::function<int(std::shared_ptr<CustomWebRequest>)>;
    static void SetNetRequestSender(NetRequestSender sender);
    using FailCallback = std::function<void()>;
    // The image hides until the picture has arrived; the sprite covers the whole picture with its pivot at the
    // centre (isCenterPivot) or the lower-left corner. An empty url fails at once and sends nothing.
    static void GetNetImage(std::string_view url, engine::Image* uiImage, SpriteCallback onSucceed, FailCallback onFail,
                            bool isCenterPivot = false);
    // On failure, after onFail: the single sprite defaultImage (UI sprite path) on the image.
    static void GetNetImage(std::string_view url, engine::Image* uiImage, std::string_view defaultImage,
                            SpriteCallback onSucceed, FailCallback onFail, bool isCenterPivot = false);
    // On failure, after onFail: sprite defaultImage of atlas defaultAltas under rootName.
    static void GetNetImage(std::string_view url, engine::Image* uiImage, std::string_view defaultAltas,
                            std::string_view defaultImage, SpriteCallback onSucceed, FailCallback onFail,
                            std::string_view rootName, bool isCenterPivot = false);

    // --- Captures (of the frame as last rendered), written as "{read-write}/CacheImage/{name}.png" ---
    static std::shared_ptr<engine::Texture2D> CaptureScreenShot(engine::Rect rect, std::string_view name);
    // Written only when save is set.
    static std::shared_ptr<engine::Texture2D> CaptureScreenShot(engine::Rect rect, bool save, std::string_view name);
    // What the camera drew, read from a render texture of the screen's size; always written. Null (logged)
    // without a camera.
    static std::shared_ptr<engine::Texture2D> CaptureCamera(engine::Camera* camera, engine::Rect rect,
                                                            std::string_view name);
    // Waits for the end of the frame, then captures the element's screen area through the UI camera as
    // "screenShot" (nothing when the element is gone by then).
    static engine::Routine CaptureScreenShot(engine::Handle<engine::RectTransform> rectT);
    // The element's area in screen pixels: from its lower-left world corner to its upper-right one.
    static engine::Rect GetScreenCoordinates(const engine::RectTransform* uiElement, const engine::Camera* watchCamera);
    // The capture file of a name; empty (logged) when the name would leave the folder.
    static std::string CaptureFilePath(std::string_view name);

    // --- Measures and sorting ---
    // Every particle system in targer's tree, inactive ones included, sorts at targerOrder + zOrder.
    static void SetParticleOrder(engine::GameObject* targer, int targerOrder, int zOrder);
    // targerOrder is the sorting order of the nearest canvas at or above transform.
    static void SetParticleOrder(engine::Transform* transform, engine::GameObject* targer, int zOrder);
    // Sum of the character advances of the text's string (only the part before the first line feed with
    // isSplit) in its font and size; 0 without a text.
    static float GetTextWidth(const engine::Text* text, bool isSplit);
    // Screen height / 1920 on screens at least that high, else 1.
    static float GetHeightScale();

private:
    static void ReplaceSingle(engine::Image* img, engine::SpriteRenderer* renderer, std::string_view imagePath,
                              bool setNativeSize, int pathStyle, SpriteCallback callBack);
    // Appends to the key's pending list; true when this call created it (and so must start the load).
    static bool Enqueue(const std::string& key, OnImageLoadTask task);
    static void LoadAtlas(const std::string& atlasPath, std::string_view rootName);
    static void OnAtlasLoaded(const std::string& atlasPath, std::shared_ptr<engine::SpriteAtlas> atlas);
    // The atlas's sprite of that name, cached; a missing one is logged once and not cached.
    static std::shared_ptr<engine::Sprite> SpriteOfAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas,
                                                         std::string_view atlasPath,
                                                         std::string_view imageName);
    static void OnSpriteLoaded(const std::string& imagePath, std::shared_ptr<engine::Sprite> sprite);
    // Shows the key's waiting targets with the sprite they had and forgets the list, so a later request loads.
    static void OnLoadFailed(const std::string& key);
};

}  // namespace QV
