// Resource module: asynchronous cached asset loads through pluggable loaders, and the updatable-resource
// path.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "appfw/base/FrameworkComponent.h"
#include "appfw/resource/ResourceTypes.h"

namespace appfw {

class ResourceUpdater;

// Loads complete in the module's update (the frame's asset-completion phase) LatencyFrames() frames after the
// request, in request order; a callback never runs inside the call that asked for it. Main thread only.
class ResourceComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(ResourceComponent)
public:
    // Asset names start with this; the rest is the path under the asset root.
    static constexpr std::string_view kAssetPrefix = "Assets/GameMain/NResources/";
    static constexpr int kDefaultUpdateRetryCount = 3;

    // Builds an asset from the file at path; null (with a reason in error) when it can not.
    using Loader = std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>;
    template <class T>
    using TypedLoader = std::function<std::shared_ptr<T>(const std::string& path, std::string& error)>;

    ResourceComponent();
    ~ResourceComponent() override;
    ResourceComponent(const ResourceComponent&) = delete;
    ResourceComponent& operator=(const ResourceComponent&) = delete;

    int FrameworkUpdateOrder() const override { return FrameworkOrder::Resource; }
    void FrameworkUpdate(float elapse, float realElapse) override { Update(elapse, realElapse); }
    void FrameworkShutdown() override { Shutdown(); }
    using engine::Behaviour::Update;
    // Runs the completions that are due.
    void Update(float elapse, float realElapse);
    // Drops every pending request unanswered and the cache.
    void Shutdown();

    ResourceMode Mode() const { return mode_; }
    void SetResourceMode(ResourceMode mode);

    // Empty (the default) follows engine::Paths::AssetRoot() / ReadWritePath().
    std::string AssetRoot() const;
    void SetAssetRoot(std::string folder) { assetRoot_ = std::move(folder); }
    std::string ReadWritePath() const;
    void SetReadWritePath(std::string folder) { readWritePath_ = std::move(folder); }
    // "Assets/GameMain/NResources/UI/A.png" → "UI/A.png" (backslashes read as slashes); other names
    // unchanged.
    static std::string ResourceNameOf(std::string_view assetName);
    // The file an asset name reads from (an update in the read-write folder first, in updatable mode);
    // nullopt (logged) for a name that is absolute or climbs out of the root.
    std::optional<std::string> AssetPath(std::string_view assetName) const;

    // Package and editor modes are ready at once; updatable mode reads what earlier updates left. onComplete
    // runs in the next update.
    void InitResources(std::function<void()> onComplete);
    // Loads in updatable mode fail with NotReady until InitResources or CheckResources has run.
    bool IsReady() const;

    // One loader per kind, replacing any earlier one. Text, DataTable and Dictionary are built in
    // (std::string, the whole file); Bytes is built in (std::vector<std::uint8_t>). A SpriteOrTexture load
    // falls back to the Texture loader. The typed form lets LoadedAsset::As<T> check the type.
    void RegisterLoader(AssetKind kind, Loader loader);
    template <class T>
    void RegisterLoader(AssetKind kind, TypedLoader<T> loader) {
        if (!loader) return RegisterLoader(kind, Loader{});
        AddLoader(
            kind,
            [loader](const std::string& path, std::string& error) -> std::shared_ptr<void> {
                return loader(path, error);
            },
            typeid(T));
    }
    bool HasLoader(AssetKind kind) const;

    // Asynchronous and cached per name: requests for a name that is loading share that load. Kind Any takes
    // it from the extension (AssetKindFromName). Priority does not reorder completions.
    void LoadAsset(const std::string& assetName, AssetKind kind, int priority, LoadAssetCallbacks callbacks,
                   std::any userData = {});
    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, std::any userData = {}) {
        LoadAsset(assetName, AssetKind::Any, 0, std::move(callbacks), std::move(userData));
    }
    // Forgets the cached asset (holders keep theirs); the next load reads the file again.
    bool UnloadAsset(const std::string& assetName);
    bool UnloadAsset(const std::shared_ptr<void>& asset);
    bool IsCached(const std::string& assetName) const { return cache_.count(assetName) != 0; }
    // Names of the cached assets, in name order.
    std::vector<std::string> CachedNames() const;
    bool IsLoading(const std::string& assetName) const { return loads_.count(assetName) != 0; }
    // Whether the asset's file exists (no load).
    HasAssetResult HasAsset(const std::string& assetName) const;

    // Test hooks. While held, new loads wait for CompletePendingLoad (then load for real in the next update)
    // or FailPendingLoad (then fail with that error). Releasing the hold lets every held load proceed.
    void HoldLoads(bool hold);
    bool LoadsHeld() const { return holdLoads_; }
    // False when no load of that name is pending.
    bool CompletePendingLoad(const std::string& assetName);
    bool FailPendingLoad(const std::string& assetName, std::string error,
                         LoadResourceStatus status = LoadResourceStatus::AssetError);
    // Names of the pending loads in first-request order.
    std::vector<std::string> PendingLoadNames() const;
    // Frames from a request to its answer; at least 1 (default).
    void SetLatencyFrames(int frames);
    int LatencyFrames() const { return latencyFrames_; }

    // Updatable mode: downloads come from UpdatePrefixUri() through the download component and are reported
    // through the event component (both must be on the framework root).
    const std::string& UpdatePrefixUri() const;
    void SetUpdatePrefixUri(std::string uri);
    int UpdateRetryCount() const;
    void SetUpdateRetryCount(int count);
    const std::string& CurrentVariant() const;
    // Resources of another variant are neither checked nor read.
    void SetCurrentVariant(std::string variant);
    // Compares the version list in the read-write folder with the server's internal version.
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    // Fetches "<prefix>/ResourceVersion.<hash as 8 hex digits>.json" (gzip when the zip figures differ) and
    // keeps it once its lengths and CRC32s match.
    void UpdateVersionList(std::int64_t length, std::uint32_t hashCode, std::int64_t zipLength,
                           std::uint32_t zipHashCode, UpdateVersionListCallbacks callbacks);
    // Compares the version list with what the read-write folder holds: adopts matching files left unrecorded
    // (moved), deletes files the list no longer names (removed), and counts what must be downloaded.
    void CheckResources(CheckResourcesCallback callback);
    // Downloads the group's outdated resources ("" for all), each from "<prefix>/<name>", retried up to
    // UpdateRetryCount() times, firing the resource-update events; callback(group, every one succeeded).
    void UpdateResources(const std::string& groupName, UpdateResourcesCallback callback);
    // Resources the last check found outdated and not yet updated.
    int UpdateWaitingCount() const;
    bool IsUpdating() const;

private:
    friend class ResourceUpdater;

    struct Outcome {
        LoadResourceStatus status = LoadResourceStatus::Success;
        LoadedAsset asset;
        std::string error;
    };
    struct Request {
        std::string assetName;
        AssetKind kind = AssetKind::Any;
        LoadAssetCallbacks callbacks;
        std::any userData;
        float requestTime = 0.0f;
        int dueFrame = 0;
        std::optional<Outcome> answer;  // fixed at request time: refusals and cache hits
        std::function<void()> task;     // a deferred call instead of a load
    };
    struct PendingLoad {
        std::string path;
        AssetKind kind = AssetKind::Any;
        int dueFrame = 0;
        bool held = false;
        std::uint64_t order = 0;
        std::optional<Outcome> forced;
    };
    struct LoaderEntry {
        Loader loader;
        std::type_index type = typeid(void);
    };

    void AddLoader(AssetKind kind, Loader loader, std::type_index type);
    // Runs fn in the next update.
    void Defer(std::function<void()> fn);
    void MarkReady() { ready_ = true; }
    // Drops cached assets read from a resource file that an update just replaced.
    void ForgetResource(const std::string& resourceName);
    Outcome RunLoad(const std::string& assetName, const PendingLoad& load) const;
    static bool Compatible(AssetKind requested, AssetKind actual);

    ResourceMode mode_ = ResourceMode::Package;
    std::string assetRoot_;
    std::string readWritePath_;
    bool ready_ = false;
    std::map<AssetKind, LoaderEntry> loaders_;
    std::vector<Request> requests_;
    std::map<std::string, PendingLoad> loads_;
    std::map<std::string, LoadedAsset> cache_;
    std::uint64_t nextLoadOrder_ = 0;
    bool holdLoads_ = false;
    int latencyFrames_ = 1;
    std::unique_ptr<ResourceUpdater> updater_;
};

}  // namespace appfw
