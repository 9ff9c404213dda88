// UIUtils' gray material, material and texture loads, web images, screen captures, particle sorting and text
// measures. Loads go through the registry's resource component; only GrayMaterial outlives its call.
#include <cmath>
#include <exception>
#include <filesystem>

#include "appfw/referencepool/ReferencePool.h"
#include "appfw/resource/EngineAssetLoaders.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/FileUtils.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/Utf8.h"
#include "framework/core/CustomWebRequest.h"
#include "framework/ui/UIUtils.h"

namespace QV {

// Null until a gray load finishes, and ReplaceImageMaterial branches on that: null means load
// first, set means apply at once and ignore the path it was given. The load callback there is the
// one place below that assigns it. Every grayed image points at this same object, so changing a
// property on it changes them all together.
std::shared_ptr<engine::Material> UIUtils::GrayMaterial;

namespace {

constexpr std::string_view kTextureRoot = "Texture";
constexpr std::string_view kCaptureFolder = "CacheImage";
constexpr LogColour kCaptureColour{"FFCC00"};

// The sender lives in a function-local static, so it is built on first use and can be set during
// start-up whatever the order of static initialisation. It starts as an empty function, which
// GetNetImage tests for before calling it.
UIUtils::NetRequestSender& Sender() {
    static UIUtils::NetRequestSender sender;
    return sender;
}

using FailureFn = std::function<void(const std::string&, appfw::LoadResourceStatus, const std::string&,
                                     const std::any&)>;

// "Can not load {what} '{path}' from '{asset}' with error message '{error}'."
FailureFn LoadFailure(std::string what, std::string path) {
    // Both strings are moved into the closure because the load may report its failure long after
    // the caller's strings are gone. With "material" and "GrayImage" the message starts "Can not
    // load material 'GrayImage' from".
    return [what = std::move(what), path = std::move(path)](const std::string& assetName, appfw::LoadResourceStatus,
                                                          const std::string& error, const std::any&) {
        engine::Log::Error("Can not load " + what + " '" + path + "' from '" + assetName +
                           "' with error message '" + error + "'.");
    };
}

// What goes wrong while a loaded asset is put to use is logged with the asset name, as one failure.
void LogUseError(const std::string& assetName, std::string_view reason) {
    engine::Log::Error("error = " + assetName);
    if (!reason.empty()) engine::Log::Error(std::string(reason));
}

// Runs the use of an asset inside a load callback, so that a std::exception thrown there, also by
// a caller's own callback passed to OutputMaterial or OutputTexture, ends as a log line rather
// than travelling up into the resource component. Anything thrown that does not derive from
// std::exception still passes through.
template <class Fn>
void Guarded(const std::string& assetName, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogUseError(assetName, e.what());
    }
}

// Gives the component each load goes through, or null after logging, in which case the loaders
// below return without calling any callback. The what and path arguments serve the message only.
appfw::ResourceComponent* Resources(std::string_view what, std::string_view path) {
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr) {
        QVDebug::Error("Can not load " + std::string(what) + " '" + std::string(path) + "': no resource component.");
        return nullptr;
    }
    // Registration happens on demand at the first load that finds either loader missing. Later
    // calls only pay for the two checks.
    if (!resources->HasLoader(appfw::AssetKind::Material) || !resources->HasLoader(appfw::AssetKind::Texture)) {
        appfw::RegisterEngineAssetLoaders(*resources);
    }
    return resources;
}

using MaterialUse = std::function<void(const std::string& assetName, std::shared_ptr<engine::Material>)>;
using TextureUse = std::function<void(const std::string& assetName, std::shared_ptr<engine::Texture2D>)>;

// Common path of the material loads. The path is used for error text, while assetName is what is
// really loaded. The use callback runs only when the asset arrived and is a material; every other
// outcome is logged and use is never called. The user value is passed along to LoadAsset, and the
// callbacks here ignore it.
void LoadMaterial(const std::string& path, const std::string& assetName, MaterialUse use, std::any user = {}) {
    appfw::ResourceComponent* resources = Resources("material", path);
    if (resources == nullptr) return;
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [use = std::move(use)](const std::string& name, const appfw::LoadedAsset& asset, float,
                                               const std::any&) {
        auto material = asset.As<engine::Material>();
        if (!material) return LogUseError(name, "the asset is not a material");
        // Capturing by reference is fine here because Guarded calls the lambda before it returns.
        // The material is moved on, so use becomes the holder of this reference.
        Guarded(name, [&] { use(name, std::move(material)); });
    };
    callbacks.failure = LoadFailure("material", path);
    resources->LoadAsset(assetName, appfw::AssetKind::Material, 0, std::move(callbacks), std::move(user));
}

// The texture counterpart of LoadMaterial, with the same rule that use runs on success alone. Here
// the asset name is derived from path under the "Texture" root, so callers pass the short path.
void LoadTexture(const std::string& path, TextureUse use) {
    appfw::ResourceComponent* resources = Resources("texture2D", path);
    if (resources == nullptr) return;
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [use = std::move(use)](const std::string& name, const appfw::LoadedAsset& asset, float,
                                               const std::any&) {
        auto texture = asset.As<engine::Texture2D>();
        if (!texture) return LogUseError(name, "the asset is not a texture");
        Guarded(name, [&] { use(name, std::move(texture)); });
    };
    callbacks.failure = LoadFailure("texture2D", path);
    resources->LoadAsset(AssetUtility::GetTextureAsset(path, kTextureRoot), appfw::AssetKind::Texture, 0,
                         std::move(callbacks));
}

// Entry idx of the renderer's shared materials, or null with the reason logged for the asset.
engine::Material* SharedMaterialAt(const engine::Handle<engine::Renderer>& target, int idx,
                                   const std::string& assetName) {
    // Resolved when the asset arrives, not when it was asked for, since the renderer may have been
    // destroyed while the load ran.
    engine::Renderer* renderer = target.Get();
    if (renderer == nullptr) {
        LogUseError(assetName, "the renderer is gone");
        return nullptr;
    }
    const auto& materials = renderer->SharedMaterials();
    // The negative test comes first so that the cast only sees valid values. With two materials, 0
    // and 1 pass, while -1 and 2 are logged and give null.
    if (idx < 0 || static_cast<std::size_t>(idx) >= materials.size()) {
        LogUseError(assetName, "material index " + std::to_string(idx) + " is out of range");
        return nullptr;
    }
    // The pointer does not own the material; the renderer's list does. Callers use it at once
    // inside the same callback and do not keep it.
    return materials[static_cast<std::size_t>(idx)].get();
}

// GrayMaterial must be set before this is called: a null material would put the default look back
// instead of the gray one.
void ApplyGray(engine::Image& img) { img.SetMaterial(UIUtils::GrayMaterial); }

// The path is settled first, so a refused name costs no encoding. An empty encoding counts as a
// failure just like a failed write. False means that no capture was written.
bool WriteCapture(const engine::Texture2D& texture, std::string_view name, std::string_view logPrefix) {
    const std::string path = UIUtils::CaptureFilePath(name);
    if (path.empty()) return false;
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    if (png.empty() || !engine::Files::WriteAllBytesAtomic(path, png)) {
        QVDebug::Error("Can not write the capture '" + path + "'.");
        return false;
    }
    QVDebug::Log(std::string(logPrefix) + path, kCaptureColour);
    return true;
}

}  // namespace

// --- Gray look ---

void UIUtils::SetGray(engine::Image* img, bool gray, std::string_view rootName) {
    if (img == nullptr) return;
    if (!gray) {
        img->SetMaterial(nullptr);
        return;
    }
    // The test goes by material name, not by object, so an image that already wears a "GrayImage"
    // material is left alone, even after GrayMaterial itself has been cleared.
    if (img->GetMaterial() && img->GetMaterial()->Name() == kGrayImage) return;
    ReplaceImageMaterial(img, kGrayImage, rootName);
}

void UIUtils::SetGray(engine::GameObject* root, bool gray, std::string_view rootName) {
    if (root == nullptr) return;
    for (engine::Image* img : root->GetComponentsInChildren<engine::Image>(true)) {
        if (gray) {
            // No name check here, unlike the single-image form. While GrayMaterial is unset, each
            // image makes its own load request, and each callback then applies the material that
            // was stored first.
            ReplaceImageMaterial(img, kGrayImage, rootName);
        } else {
            img->SetMaterial(nullptr);
        }
    }
}

void UIUtils::ReplaceImageMaterial(engine::Image* obj, std::string_view materialPath, std::string_view rootName) {
    if (obj == nullptr) {
        QVDebug::Error("ReplaceImageMaterial obj is null," + std::string(materialPath));
        return;
    }
    if (GrayMaterial) {
        ApplyGray(*obj);
        return;
    }
    const std::string path(materialPath);
    // A handle rather than the raw pointer goes into the callback, so an image destroyed during
    // the load is noticed instead of being written to.
    const engine::Handle<engine::Image> target(obj);
    LoadMaterial(
        path, AssetUtility::GetUIMaterialAsset(materialPath, rootName),
        [target](const std::string& assetName, std::shared_ptr<engine::Material> material) {
            // Several loads may run at once: the first to finish is the one every image shares.
            if (!GrayMaterial) GrayMaterial = std::move(material);
            // Looked up only after GrayMaterial has been stored, so the material is kept for later
            // images even when this one is gone.
            engine::Image* img = target.Get();
            if (img == nullptr) return LogUseError(assetName, "the image is gone");
            ApplyGray(*img);
        },
        target);
}

// --- Materials and textures ---

void UIUtils::ReplaceMaterialTexture(engine::Renderer* matRenderer, int idx, std::string_view materialPath) {
    if (matRenderer == nullptr) {
        QVDebug::Error("ReplaceMaterialTexture renderer is null," + std::string(materialPath));
        return;
    }
    const engine::Handle<engine::Renderer> target(matRenderer);
    LoadTexture(std::string(materialPath),
                [target, idx](const std::string& assetName, std::shared_ptr<engine::Texture2D> texture) {
                    // The entry is read when the texture arrives, so the texture goes to whichever
                    // material holds idx at that moment. It is set on the shared material itself,
                    // so other renderers using that material show it too.
                    if (engine::Material* material = SharedMaterialAt(target, idx, assetName)) {
                        material->SetTexture(kMainTex, std::move(texture));
                    }
                });
}

void UIUtils::ReplaceMaterialTexture(std::shared_ptr<engine::Material> material, std::string_view materialPath) {
    if (!material) {
        QVDebug::Error("ReplaceMaterialTexture material is null," + std::string(materialPath));
        return;
    }
    // The closure holds a shared reference, which keeps the material alive until the load has
    // ended, even if the caller drops its own.
    LoadTexture(std::string(materialPath), [material](const std::string&, std::shared_ptr<engine::Texture2D> texture) {
        material->SetTexture(kMainTex, std::move(texture));
    });
}

void UIUtils::ReplaceMaterialEmissionTexture(std::shared_ptr<engine::Material> material,
                                             std::string_view emissionFile) {
    if (!material) {
        QVDebug::Error("ReplaceMaterialEmissionTexture material is null," + std::string(emissionFile));
        return;
    }
    LoadTexture(std::string(emissionFile), [material](const std::string&, std::shared_ptr<engine::Texture2D> texture) {
        material->SetTexture(kEmissionMap, std::move(texture));
    });
}

void UIUtils::ReplaceMaterialEmissionTexture(engine::Material* material, std::shared_ptr<engine::Texture2D> mainTex,
                                             std::shared_ptr<engine::Texture2D> emission) {
    if (material == nullptr) return;
    // The main texture is set even when it is null, whereas a null emission leaves the emission
    // map the material already has.
    material->SetTexture(kMainTex, std::move(mainTex));
    if (emission) material->SetTexture(kEmissionMap, std::move(emission));
}

void UIUtils::ReplaceMaterial(std::string_view materialPath, MaterialCallback onSucceed) {
    OutputMaterial(materialPath, std::move(onSucceed), false);
}

void UIUtils::ReplaceMaterial(engine::Renderer* matRenderer, int idx, std::string_view materialPath) {
    if (matRenderer == nullptr) {
        QVDebug::Error("ReplaceMaterial renderer is null," + std::string(materialPath));
        return;
    }
    const engine::Handle<engine::Renderer> target(matRenderer);
    LoadMaterial(std::string(materialPath), AssetUtility::GetMaterialAsset(materialPath, false),
                 [target, idx](const std::string& assetName, std::shared_ptr<engine::Material> material) {
                     if (SharedMaterialAt(target, idx, assetName) == nullptr) return;
                     // The list is copied, one entry replaced and the whole list set again. With
                     // three materials and idx 1, entries 0 and 2 go back unchanged. The handle
                     // needs no second null test, as SharedMaterialAt has just resolved it in this
                     // same callback.
                     std::vector<std::shared_ptr<engine::Material>> materials = target.Get()->SharedMaterials();
                     materials[static_cast<std::size_t>(idx)] = std::move(material);
                     target.Get()->SetSharedMaterials(std::move(materials));
                 });
}

// The callback hears about success only. A failed load is logged and never reported to the caller,
// so nothing should wait on the callback alone. An empty callback is accepted.
void UIUtils::OutputTexture(std::string_view texPath, TextureCallback callBack) {
    LoadTexture(std::string(texPath),
                [callBack = std::move(callBack)](const std::string&, std::shared_ptr<engine::Texture2D> texture) {
                    if (callBack) callBack(std::move(texture));
                });
}

// Same contract as OutputTexture: the callback runs on success only. isOther changes just the
// asset path that is built, and ReplaceMaterial with a callback comes through here with false.
void UIUtils::OutputMaterial(std::string_view materialPath, MaterialCallback callBack, bool isOther) {
    LoadMaterial(std::string(materialPath), AssetUtility::GetMaterialAsset(materialPath, isOther),
                 [callBack = std::move(callBack)](const std::string&, std::shared_ptr<engine::Material> material) {
                     if (callBack) callBack(std::move(material));
                 });
}

// --- Web images ---

void UIUtils::SetNetRequestSender(NetRequestSender sender) { Sender() = std::move(sender); }

void UIUtils::GetNetImage(std::string_view url, engine::Image* uiImage, SpriteCallback onSucceed, FailCallback onFail,
                          bool isCenterPivot) {
    // Done before the url check, so an empty url also leaves the image hidden. This overload never
    // shows it again after a failure; the two overloads with a default image do that through their
    // wrapped onFail. A null image is allowed, and the sprite then reaches onSucceed only.
    if (uiImage != nullptr) uiImage->SetEnabled(false);
    if (url.empty()) {
        if (onFail) onFail();
        return;
    }
    const engine::Handle<engine::Image> target(uiImage);
    const std::string address(url);
    auto request = std::make_shared<CustomWebRequest>(
        address,
        [target, address, onSucceed, onFail, isCenterPivot](const appfw::WebRequestSuccessEventArgs& e) {
            auto texture = std::make_shared<engine::Texture2D>();
            // An answer that arrived but cannot be decoded takes the same onFail route as a failed
            // request.
            if (!texture->LoadImage(e.webResponseBytes)) {
                QVDebug::Error("GetNetImage: the answer of '" + address + "' is not an image.");
                if (onFail) onFail();
                return;
            }
            texture->SetName(address);
            const engine::Vector2 pivot = isCenterPivot ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{0.0f, 0.0f};
            // The rect comes from the decoded size, so a 256 by 128 picture gives (0, 0, 256,
            // 128).
            auto sprite = engine::Sprite::Create(
                texture,
                engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                pivot);
            // The sprite is set before the image is enabled, so the old picture does not reappear.
            // If the image is gone this step is skipped and onSucceed still gets the sprite.
            if (engine::Image* img = target.Get()) {
                img->SetSprite(sprite);
                img->SetEnabled(true);
            }
            if (onSucceed) onSucceed(sprite);
        },
        [onFail](const appfw::WebRequestFailureEventArgs&) {
            if (onFail) onFail();
        });
    if (!Sender()) {
        QVDebug::Error("GetNetImage: no web request sender is set; '" + address + "' is not requested.");
        // With no sender, the failure is handed to the request itself, so the caller is answered
        // through the same callback as for a failed download. The arguments go back to the pool
        // only after Fail returns, because the request is given a reference to them.
        auto* failure = appfw::WebRequestFailureEventArgs::Create(0, address, "no web request sender", {});
        request->Fail(*failure);
        appfw::ReferencePool::Release(failure);
        return;
    }
    // The serial id the sender returns is dropped, so callers of GetNetImage get no means of
    // referring to the request later.
    Sender()(std::move(request));
}

// Builds on the first overload by wrapping onFail, so the fallback covers an empty url, a missing
// sender, a failed request and an undecodable answer alike. The name is copied into a string
// because the view may not outlive the call.
void UIUtils::GetNetImage(std::string_view url, engine::Image* uiImage, std::string_view defaultImage,
                          SpriteCallback onSucceed, FailCallback onFail, bool isCenterPivot) {
    const engine::Handle<engine::Image> target(uiImage);
    GetNetImage(
        url, uiImage, std::move(onSucceed),
        [target, fallback = std::string(defaultImage), onFail = std::move(onFail)] {
            if (onFail) onFail();
            // Resolved after onFail has run, so an image that the caller's callback destroyed is
            // skipped.
            if (engine::Image* img = target.Get()) ReplaceUIImage(img, fallback, false, 1, {});
        },
        isCenterPivot);
}

// Works like the overload above, but the fallback comes from an atlas. All three names are copied
// into the closure, since they are needed only once the request has failed.
void UIUtils::GetNetImage(std::string_view url, engine::Image* uiImage, std::string_view defaultAltas,
                          std::string_view defaultImage, SpriteCallback onSucceed, FailCallback onFail,
                          std::string_view rootName, bool isCenterPivot) {
    const engine::Handle<engine::Image> target(uiImage);
    GetNetImage(
        url, uiImage, std::move(onSucceed),
        [target, atlas = std::string(defaultAltas), image = std::string(defaultImage), root = std::string(rootName),
         onFail = std::move(onFail)] {
            if (onFail) onFail();
            if (engine::Image* img = target.Get()) ReplaceImageInAtlas(img, atlas, image, false, root);
        },
        isCenterPivot);
}

// --- Captures ---

std::string UIUtils::CaptureFilePath(std::string_view name) {
    const std::string folder = FileUtils::GetReadWritePath(kCaptureFolder);
    // Without a read-write folder the result is empty and nothing is logged at this point, so
    // callers must test for an empty path.
    if (folder.empty()) return {};
    const auto path = engine::Paths::ResolveUnder(folder, std::string(name) + ".png");
    // The extension is added before resolving, so an empty name would otherwise resolve to a file
    // called ".png"; hence the separate test.
    if (!path || name.empty()) {
        QVDebug::Error("Refused the capture name '" + std::string(name) + "'.");
        return {};
    }
    return *path;
}

std::shared_ptr<engine::Texture2D> UIUtils::CaptureScreenShot(engine::Rect rect, std::string_view name) {
    return CaptureScreenShot(rect, true, name);
}

std::shared_ptr<engine::Texture2D> UIUtils::CaptureScreenShot(engine::Rect rect, bool save, std::string_view name) {
    auto texture = engine::ScreenCapture::ReadPixels(rect);
    // The result of the write is not passed on: the caller gets the texture even when the file
    // could not be written.
    if (save) WriteCapture(*texture, name, "截屏了一张图片: ");
    return texture;
}

std::shared_ptr<engine::Texture2D> UIUtils::CaptureCamera(engine::Camera* camera, engine::Rect rect,
                                                          std::string_view name) {
    if (camera == nullptr) {
        QVDebug::Error("CaptureCamera camera is null," + std::string(name));
        return nullptr;
    }
    // Drawn into its own target: the camera's own target (if any) is left as it was.
    auto target = std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 24);
    // Order matters: the camera must draw before the pixels are read, and the target is let go
    // only after the read. As the target has the screen's size, rect means the same pixels as in a
    // plain screen capture.
    engine::ScreenCapture::RenderCamera(*camera, *target);
    auto texture = engine::ScreenCapture::ReadPixels(target->ColorBuffer(), rect);
    target.reset();
    WriteCapture(*texture, name, "截屏了一张照片: ");
    return texture;
}

engine::Routine UIUtils::CaptureScreenShot(engine::Handle<engine::RectTransform> rectT) {
    // Handle and wait belong together: the element may be destroyed during the wait, so it is
    // resolved only afterwards. The texture is dropped, leaving the file as the result, and each
    // run uses the same file name.
    co_await engine::EndOfFrame();
    if (const engine::RectTransform* element = rectT.Get()) {
        CaptureScreenShot(GetScreenCoordinates(element, GameEntryBase::UICamera()), "screenShot");
    }
}

engine::Rect UIUtils::GetScreenCoordinates(const engine::RectTransform* uiElement, const engine::Camera* watchCamera) {
    if (uiElement == nullptr) return {};
    const auto corners = uiElement->GetWorldCorners();
    const engine::Vector2 lowerLeft = engine::RectTransformUtility::WorldToScreenPoint(watchCamera, corners[0]);
    const engine::Vector2 upperRight = engine::RectTransformUtility::WorldToScreenPoint(watchCamera, corners[2]);
    // The size is the difference of the two corners: (100, 200) and (400, 350) give x 100, y 200,
    // width 300 and height 150.
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

// --- Measures and sorting ---

void UIUtils::SetParticleOrder(engine::GameObject* targer, int targerOrder, int zOrder) {
    if (targer == nullptr) return;
    for (engine::ParticleSystem* particles : targer->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Each system gets the same order, replacing whatever it had: 10 and 2 give 12 throughout
        // the tree, so differences between the systems are not kept.
        particles->SetSortingOrder(targerOrder + zOrder);
    }
}

void UIUtils::SetParticleOrder(engine::Transform* transform, engine::GameObject* targer, int zOrder) {
    const engine::Canvas* canvas =
        transform != nullptr ? transform->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    // A null transform ends here too, and the particle systems then keep their present order.
    if (canvas == nullptr) {
        QVDebug::Error("SetParticleOrder: no canvas at or above the transform.");
        return;
    }
    SetParticleOrder(targer, canvas->SortingOrder(), zOrder);
}

float UIUtils::GetTextWidth(const engine::Text* text, bool isSplit) {
    if (text == nullptr) return 0.0f;
    std::string_view value = text->GetText();
    // Without a line feed find gives npos, and substr then keeps the whole string. "ab\ncd" is
    // measured as "ab", and a text that starts with a line feed measures 0.
    if (isSplit) value = value.substr(0, value.find('\n'));
    float width = 0.0f;
    std::size_t pos = 0;
    char32_t codePoint = 0;
    while (pos < value.size()) {
        // A malformed byte measures as one replacement character rather than ending the measure.
        if (!Utf8::Next(value, pos, codePoint)) {
            codePoint = 0xFFFD;
            // Stepping one byte keeps the loop moving. An 'a', a stray 0xFF and a 'b' add three
            // advances, the middle one that of the replacement character.
            ++pos;
        }
        width += text->CharacterAdvance(codePoint);
    }
    return width;
}

float UIUtils::GetHeightScale() {
    const int height = engine::Screen::Height();
    // The result is never below 1: a height of 2400 gives 1.25, while 1280 gives 1. The cast keeps
    // the division in floating point.
    return height >= 1920 ? static_cast<float>(height) / 1920.0f : 1.0f;
}

}  // namespace QV
