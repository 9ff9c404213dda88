// Value types of the resource module: modes, asset kinds, load statuses, a loaded asset and the callback
// sets.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace appfw {

// Package: assets from the read-only asset root. Updatable: the read-write folder holds downloaded updates
// that shadow the package. Editor: like Package, for runs straight from the source tree.
enum class ResourceMode { Package, Updatable, Editor };

// Any: take the kind from the name's extension.
enum class AssetKind {
    Any,
    Prefab,
    SpriteAtlas,
    SpriteOrTexture,
    Texture,
    Material,
    Font,
    Text,
    Bytes,
    AudioClip,
    DataTable,
    Dictionary,
    Scene,
};

enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyAsset, TypeError, AssetError };

enum class HasAssetResult { NotExist, NotReady, AssetOnDisk };

enum class CheckVersionListResult { Updated, NeedUpdateVersionList };

std::string_view AssetKindName(AssetKind kind);
std::string_view LoadResourceStatusName(LoadResourceStatus status);
// Kind a name's extension stands for: ".prefab", ".png", ".txt", ".bytes", ".mp3", ".scene"...; Bytes when
// unknown.
AssetKind AssetKindFromName(std::string_view assetName);

// One loaded asset, shared by every caller that asked for its name. As<T> gives null when a typed loader made
// something else; for an untyped loader the cast is the caller's word.
class LoadedAsset {
public:
    LoadedAsset() = default;
    LoadedAsset(AssetKind kind, std::shared_ptr<void> data, std::type_index type)
        : kind_(kind), data_(std::move(data)), type_(type) {}

    AssetKind Kind() const { return kind_; }
    const std::shared_ptr<void>& Data() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

    template <class T>
    std::shared_ptr<T> As() const {
        if (type_ != typeid(void) && type_ != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(data_);
    }

private:
    AssetKind kind_ = AssetKind::Any;
    std::shared_ptr<void> data_;
    std::type_index type_ = typeid(void);
};

struct LoadAssetCallbacks {
    // (asset name, asset, seconds of unscaled time since the request, user data)
    std::function<void(const std::string& assetName, const LoadedAsset& asset, float duration,
                       const std::any& userData)>
        success;
    std::function<void(const std::string& assetName, LoadResourceStatus status,
                       const std::string& errorMessage, const std::any& userData)>
        failure;
};

struct UpdateVersionListCallbacks {
    std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
};

using CheckResourcesCallback =
    std::function<void(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                       std::int64_t updateTotalZipLength)>;
using UpdateResourcesCallback = std::function<void(const std::string& groupName, bool result)>;

}  // namespace appfw
