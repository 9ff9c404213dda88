// Pictures from web addresses for UI images: a placeholder at once, the picture once fetched, and a PNG copy
// per address in a cache folder so the next request reads the file instead of the network.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace QV {

class AsyncImageDownload : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(AsyncImageDownload)
public:
    // Receives the sprite to show: the placeholder first, then the picture.
    using ImageTarget = std::function<void(const std::shared_ptr<engine::Sprite>&)>;

    // The one instance, on its own object "AsyncImageLoad" that survives scene loads.
    static AsyncImageDownload& Instance();
    static AsyncImageDownload& GetInstance() { return Instance(); }

    // Creates the cache folder when missing and the placeholder when unset.
    bool Init();
    void Start() override;

    // Shows the placeholder, then this address's picture from memory, the cache file or the network.
    void SetAsyncImage(const std::string& url, ImageTarget image);
    // Fills the cache file only.
    void DownloadImage(const std::string& url);

    // "{persistent}/ImageCache/"
    static std::string CacheFolder();
    // CacheFolder() + the address's 32-bit hash in signed decimal + ".png".
    static std::string CacheFile(std::string_view url);

    std::shared_ptr<engine::Sprite> placeholder;
    std::string url;

private:
    void LoadNetworkImage(const std::string& url, ImageTarget image);
    void LoadLocalImage(const std::string& url, const ImageTarget& image);
    // The picture of fetched bytes, or null (logged) when they are not an image; the cache file is written
    // only for a picture.
    std::shared_ptr<engine::Sprite> Store(const std::string& url, std::span<const std::uint8_t> bytes);

    // One picture per address: a request never shows another address's picture.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites_;
};

}  // namespace QV
