// Remote pictures with a file cache; a failed fetch or bytes that are not an image are never cached.
#include "framework/platform/AsyncImageDownload.h"

#include <filesystem>
#include <span>

#include "engine/core/Log.h"

#include "engine/core/Handle.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/NetService.h"

namespace QV {
namespace {

// Shows remote pictures from a sprite held in memory, a PNG file in the cache folder or the
// network. SetAsyncImage puts up the placeholder, then takes the local route if the cache file
// exists and the network route if not. A fetched picture passes through Store, which decodes it,
// writes the file and remembers the sprite under its address. The loader is a component on an
// object that outlives scene changes, and the static handle here is how Instance finds it again.
engine::Handle<AsyncImageDownload>& Current() {
    static engine::Handle<AsyncImageDownload> instance;
    return instance;
}

// The 32-bit FNV-1a hash, which names the cache files: a change here leaves the files already
// cached unfound. The cast to unsigned char keeps bytes above 127 from being sign-extended, and
// the signed result means that a file name can begin with "-".
std::int32_t UrlHash(std::string_view url) {
    std::uint32_t hash = 2166136261u;
    for (const char c : url) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace

AsyncImageDownload& AsyncImageDownload::Instance() {
    // The handle gives null before the first use and once the component is gone, and then a new
    // loader is built.
    if (AsyncImageDownload* existing = Current().Get()) return *existing;
    engine::GameObject* object = engine::GameObject::Create("AsyncImageLoad");
    engine::GameObject::DontDestroyOnLoad(object);
    auto* loader = object->AddComponent<AsyncImageDownload>();
    Current() = engine::Handle<AsyncImageDownload>(loader);
    loader->Init();
    return *loader;
}

// Runs from Instance and again from Start, so repeating it must change nothing: an existing folder
// is no error and an existing placeholder is kept. A folder that cannot be created is only logged,
// and the result is still true.
bool AsyncImageDownload::Init() {
    std::error_code ec;
    std::filesystem::create_directories(CacheFolder(), ec);
    if (ec) QVDebug::Error("The image cache folder cannot be created: " + ec.message());
    if (!placeholder) placeholder = engine::Sprite::CreatePlaceholder("placeholder");
    return true;
}

void AsyncImageDownload::Start() { Init(); }

std::string AsyncImageDownload::CacheFolder() { return engine::Paths::PersistentDataPath() + "/ImageCache/"; }

std::string AsyncImageDownload::CacheFile(std::string_view url) {
    return CacheFolder() + std::to_string(UrlHash(url)) + ".png";
}

void AsyncImageDownload::SetAsyncImage(const std::string& address, ImageTarget image) {
    if (!image) return;
    // Set before either route is taken, so it stays on show if the picture cannot be fetched or
    // read.
    image(placeholder);
    if (engine::Files::Exists(CacheFile(address))) {
        LoadLocalImage(address, image);
    } else {
        LoadNetworkImage(address, std::move(image));
    }
}

void AsyncImageDownload::DownloadImage(const std::string& address) {
    if (engine::Files::Exists(CacheFile(address))) return;
    // Without a target the fetch just fills the cache for later.
    LoadNetworkImage(address, nullptr);
}

void AsyncImageDownload::LoadNetworkImage(const std::string& address, ImageTarget image) {
    engine::Log::Info("downloading new image :" + CacheFolder() + std::to_string(UrlHash(address)));
    // The answer can arrive after the loader is destroyed, so the callback holds a handle and asks
    // it again instead of keeping this.
    const engine::Handle<AsyncImageDownload> self(this);
    NetService::Instance().CustomRequest(std::make_shared<CustomWebRequest>(
        address,
        [self, address, image](const appfw::WebRequestSuccessEventArgs& e) {
            AsyncImageDownload* loader = self.Get();
            if (loader == nullptr) return;
            const std::shared_ptr<engine::Sprite> sprite = loader->Store(address, e.webResponseBytes);
            // The sprite is null when the bytes were no image, and the target is empty for a call
            // from DownloadImage.
            if (sprite && image) image(sprite);
        },
        [](const appfw::WebRequestFailureEventArgs& e) {
            QVDebug::Error("The picture cannot be fetched: " + e.errorMessage);
        }));
}

void AsyncImageDownload::LoadLocalImage(const std::string& address, const ImageTarget& image) {
    // Held sprites are keyed by the full address and save reading and decoding the file again.
    if (const auto held = sprites_.find(address); held != sprites_.end()) {
        image(held->second);
        return;
    }
    const std::string file = CacheFile(address);
    engine::Log::Info("getting local image: file:///" + file);
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadFile(file)) {
        // A damaged cache file is dropped so the next request fetches the picture again.
        QVDebug::Error("The cached picture cannot be read; it is removed.");
        engine::Files::Delete(file);
        return;
    }
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                                               static_cast<float>(texture->Height())),
                                         engine::Vector2(0.0f, 0.0f));
    sprites_[address] = sprite;
    image(sprite);
}

std::shared_ptr<engine::Sprite> AsyncImageDownload::Store(const std::string& address,
                                                          std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<engine::Texture2D>();
    // An empty answer is turned away before decoding.
    if (bytes.empty() || !texture->LoadImage(bytes)) {
        QVDebug::Error("The fetched picture is not an image; nothing is cached.");
        return nullptr;
    }
    // Encoding again makes the file's content match its ".png" name, whatever image format
    // arrived.
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // A failed write is only logged: the picture is still shown and held in memory for this run.
    if (png.empty() || !engine::Files::WriteAllBytesAtomic(CacheFile(address), png)) {
        QVDebug::Error("The picture cannot be written to the image cache.");
    }
    // The rectangle covers the whole texture, so a picture of 256 by 128 pixels gives a sprite of
    // that size.
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                                               static_cast<float>(texture->Height())),
                                         engine::Vector2(0.0f, 0.0f));
    sprites_[address] = sprite;
    return sprite;
}

}  // namespace QV
