// Asset requests wait in one queue in request order; a load shared by several requests runs once, when its
// first request is due, and every waiter is answered from it in the same update.
#include "appfw/resource/ResourceComponent.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "appfw/resource/ResourceUpdater.h"
#include "appfw/utility/PathUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace appfw {

namespace {

// Links three stores: requests_ holds callers waiting for an answer, loads_ holds one entry per
// asset name still to be read, and cache_ holds what loaded. LoadAsset either fixes an answer on
// the request or ties it by name to an entry in loads_; Update then runs due entries through
// RunLoad, stores successes and calls back. Deferred calls travel in the same queue. A path is
// resolved when its load is created, so the root and mode of that moment decide which file is
// read. Version checks and downloads are handed to updater_.
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length test must come first: sizes are unsigned, so a suffix longer than the text would
    // wrap the subtraction to a huge offset and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Data tables and dictionaries in byte form are read unchanged; text drops a byte-order mark.
std::shared_ptr<void> ReadTextAsset(const std::string& path, std::string& error) {
    if (EndsWith(path, ".bytes")) {
        auto bytes = engine::Files::ReadAllBytes(path);
        if (!bytes) {
            error = "Can not read '" + path + "'.";
            return nullptr;
        }
        // Built from the iterator range rather than a C string, so zero bytes inside the file are
        // kept. Both branches give a std::string, which lets one type id serve either form.
        return std::make_shared<std::string>(bytes->begin(), bytes->end());
    }
    auto text = engine::Files::ReadAllText(path);
    if (!text) {
        error = "Can not read '" + path + "'.";
        return nullptr;
    }
    return std::make_shared<std::string>(std::move(*text));
}

std::shared_ptr<void> ReadBytesAsset(const std::string& path, std::string& error) {
    auto bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) {
        error = "Can not read '" + path + "'.";
        return nullptr;
    }
    return std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes));
}

// Groups kinds whose loaded form can stand in for one another. Zero means no group, so such a
// kind, Bytes for example, matches only itself.
int Family(AssetKind kind) {
    switch (kind) {
        case AssetKind::SpriteOrTexture:
        case AssetKind::Texture:
            return 1;
        case AssetKind::Text:
        case AssetKind::DataTable:
        case AssetKind::Dictionary:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// updater_ is the last member declared, so the other members are already initialised when the
// updater is handed this component, and they outlive it on destruction.
ResourceComponent::ResourceComponent() : updater_(std::make_unique<ResourceUpdater>(*this)) {
    // A shared_ptr<void> carries no type, so the typeid given here has to name exactly what the
    // reader creates.
    AddLoader(AssetKind::Text, ReadTextAsset, typeid(std::string));
    AddLoader(AssetKind::DataTable, ReadTextAsset, typeid(std::string));
    AddLoader(AssetKind::Dictionary, ReadTextAsset, typeid(std::string));
    AddLoader(AssetKind::Bytes, ReadBytesAsset, typeid(std::vector<std::uint8_t>));
}

// Defined here because the header only forward-declares ResourceUpdater, and unique_ptr needs the
// complete type to delete it.
ResourceComponent::~ResourceComponent() = default;

void ResourceComponent::SetResourceMode(ResourceMode mode) {
    if (mode == mode_) return;
    if (!requests_.empty() || !cache_.empty()) {
        engine::Log::Warning("Resource mode changed while assets are loading or loaded.");
    }
    // The switch goes ahead even after the warning. Cached assets stay, and pending loads keep the
    // path they resolved under the former mode.
    mode_ = mode;
}

std::string ResourceComponent::AssetRoot() const {
    return assetRoot_.empty() ? engine::Paths::AssetRoot() : assetRoot_;
}

std::string ResourceComponent::ReadWritePath() const {
    return readWritePath_.empty() ? engine::Paths::ReadWritePath() : readWritePath_;
}

std::string ResourceComponent::ResourceNameOf(std::string_view assetName) {
    std::string name = PathUtility::GetRegularPath(assetName);
    // The prefix test runs after the path is regularised, so a name written with backslashes loses
    // its prefix too. A name that is just the prefix becomes empty, which AssetPath refuses.
    if (name.compare(0, kAssetPrefix.size(), kAssetPrefix) == 0) name.erase(0, kAssetPrefix.size());
    return name;
}

std::optional<std::string> ResourceComponent::AssetPath(std::string_view assetName) const {
    const std::string resource = ResourceNameOf(assetName);
    if (resource.empty()) {
        engine::Log::Error("Asset name '" + std::string(assetName) + "' names no file.");
        return std::nullopt;
    }
    // Resolved against the asset root even in updatable mode, where the result may go unused: a
    // name that leaves the root is refused before the updater is asked for a local file.
    auto path = engine::Paths::ResolveUnder(AssetRoot(), resource);
    if (!path) {
        engine::Log::Error("Asset name '" + std::string(assetName) + "' leaves the asset folder; refused.");
        return std::nullopt;
    }
    if (mode_ == ResourceMode::Updatable) {
        if (auto updated = updater_->LocalFile(resource)) return updated;
    }
    return path;
}

void ResourceComponent::InitResources(std::function<void()> onComplete) {
    if (mode_ == ResourceMode::Updatable) updater_->LoadLocalList();
    ready_ = true;
    // The local list has been read and ready_ set by now; only the notification waits, so a caller
    // may start loading straight after InitResources returns.
    if (onComplete) Defer(std::move(onComplete));
}

bool ResourceComponent::IsReady() const {
    return mode_ != ResourceMode::Updatable || ready_;
}

void ResourceComponent::RegisterLoader(AssetKind kind, Loader loader) {
    AddLoader(kind, std::move(loader), typeid(void));
}

// Both forms of RegisterLoader end here. An empty loader removes the kind's entry, built-in ones
// included, and typeid(void) marks a loader registered without a type.
void ResourceComponent::AddLoader(AssetKind kind, Loader loader, std::type_index type) {
    if (kind == AssetKind::Any) {
        engine::Log::Error("A loader needs a concrete asset kind.");
        return;
    }
    if (!loader) {
        loaders_.erase(kind);
        return;
    }
    loaders_[kind] = LoaderEntry{std::move(loader), type};
}

bool ResourceComponent::HasLoader(AssetKind kind) const {
    if (loaders_.count(kind)) return true;
    return kind == AssetKind::SpriteOrTexture && loaders_.count(AssetKind::Texture);
}

// A request of kind Any accepts whatever is there. Otherwise the kinds must be equal or share a
// nonzero family: Text may take an asset loaded as DataTable (2 and 2), but Bytes may not take
// Text (0 and 2).
bool ResourceComponent::Compatible(AssetKind requested, AssetKind actual) {
    if (requested == AssetKind::Any || requested == actual) return true;
    const int family = Family(requested);
    return family != 0 && family == Family(actual);
}

void ResourceComponent::Defer(std::function<void()> fn) {
    Request request;
    // Deferred calls use a fixed delay of one frame and ignore latencyFrames_, which applies to
    // asset loads only.
    request.dueFrame = engine::Time::FrameCount() + 1;
    request.task = std::move(fn);
    requests_.push_back(std::move(request));
}

void ResourceComponent::LoadAsset(const std::string& assetName, AssetKind kind, int /*priority*/,
                                  LoadAssetCallbacks callbacks, std::any userData) {
    // With neither callback there is nobody to answer, so the call ends before anything is queued
    // or loaded. One callback alone is enough; Update tests each before calling it.
    if (!callbacks.success && !callbacks.failure) {
        engine::Log::Error("Load asset callbacks is invalid.");
        return;
    }
    Request request;
    request.assetName = assetName;
    request.kind = kind == AssetKind::Any ? AssetKindFromName(ResourceNameOf(assetName)) : kind;
    request.callbacks = std::move(callbacks);
    request.userData = std::move(userData);
    request.requestTime = engine::Time::UnscaledTime();
    request.dueFrame = engine::Time::FrameCount() + latencyFrames_;
    // Fixes a failed answer on the request instead of calling back, so refusals also arrive
    // through Update after the usual latency. NotExist is not logged here because the empty-name
    // branch and AssetPath have already logged it.
    auto refuse = [&request](LoadResourceStatus status, std::string error) {
        if (status == LoadResourceStatus::TypeError) engine::Log::Error(error);
        if (status == LoadResourceStatus::NotReady) engine::Log::Warning(error);
        request.answer = Outcome{status, {}, std::move(error)};
    };

    if (assetName.empty()) {
        engine::Log::Error("Asset name is invalid.");
        refuse(LoadResourceStatus::NotExist, "Asset name is invalid.");
    } else if (!IsReady()) {
        refuse(LoadResourceStatus::NotReady, "Resources are not ready; can not load '" + assetName + "'.");
    } else if (auto cached = cache_.find(assetName); cached != cache_.end()) {
        if (Compatible(request.kind, cached->second.Kind())) {
            // The request carries its own copy of the outcome, so unloading the name before the
            // due frame does not turn this hit into a failure.
            request.answer = Outcome{LoadResourceStatus::Success, cached->second, {}};
        } else {
            refuse(LoadResourceStatus::TypeError, "Asset '" + assetName + "' is loaded as " +
                                                      std::string(AssetKindName(cached->second.Kind())) +
                                                      ", not " + std::string(AssetKindName(request.kind)) +
                                                      ".");
        }
    } else if (auto pending = loads_.find(assetName); pending != loads_.end()) {
        // A compatible request gets no answer and no new load; it waits for the existing entry.
        // Its own due frame is then ignored: with a latency of 3, a load asked for in frame 10 and
        // joined in frame 12 answers both in frame 13.
        if (!Compatible(request.kind, pending->second.kind)) {
            refuse(LoadResourceStatus::TypeError, "Asset '" + assetName + "' is loading as " +
                                                      std::string(AssetKindName(pending->second.kind)) +
                                                      ", not " + std::string(AssetKindName(request.kind)) +
                                                      ".");
        }
    } else if (auto path = AssetPath(assetName); !path) {
        refuse(LoadResourceStatus::NotExist, "Asset '" + assetName + "' is outside the asset folder.");
    } else if (!HasLoader(request.kind)) {
        refuse(LoadResourceStatus::TypeError, "No loader for asset kind " +
                                                  std::string(AssetKindName(request.kind)) + " ('" +
                                                  assetName + "').");
    } else {
        // Reached only when the name is neither cached nor loading, so emplace adds a new entry.
        // From here on, a request without an answer or task has an entry in loads_ under its name,
        // which Update relies on.
        PendingLoad load;
        load.path = std::move(*path);
        load.kind = request.kind;
        load.dueFrame = request.dueFrame;
        load.held = holdLoads_;
        load.order = nextLoadOrder_++;
        loads_.emplace(assetName, std::move(load));
    }
    requests_.push_back(std::move(request));
}

ResourceComponent::Outcome ResourceComponent::RunLoad(const std::string& assetName,
                                                      const PendingLoad& load) const {
    // A forced outcome wins before the disk is touched, so FailPendingLoad works for files that do
    // not exist.
    if (load.forced) return *load.forced;
    if (!engine::Files::Exists(load.path)) {
        return Outcome{LoadResourceStatus::NotExist,
                       {},
                       "Asset '" + assetName + "' does not exist at '" + load.path + "'."};
    }
    AssetKind answered = load.kind;
    auto it = loaders_.find(load.kind);
    if (it == loaders_.end() && load.kind == AssetKind::SpriteOrTexture) {
        // The asset is recorded as Texture, the kind that really built it. Later SpriteOrTexture
        // and Texture requests both still match it through their shared family.
        answered = AssetKind::Texture;
        it = loaders_.find(AssetKind::Texture);
    }
    if (it == loaders_.end()) {
        return Outcome{
            LoadResourceStatus::TypeError,
            {},
            "No loader for asset kind " + std::string(AssetKindName(load.kind)) + " ('" + assetName + "')."};
    }
    std::string error;
    std::shared_ptr<void> data;
    // An exception from a loader becomes an ordinary AssetError carrying its message, so the other
    // loads due in this update still run.
    try {
        data = it->second.loader(load.path, error);
    } catch (const std::exception& e) {
        data = nullptr;
        error = e.what();
    }
    if (!data) {
        if (error.empty()) error = "The loader gave no asset.";
        return Outcome{
            LoadResourceStatus::AssetError, {}, "Can not load asset '" + assetName + "': " + error};
    }
    return Outcome{LoadResourceStatus::Success, LoadedAsset(answered, std::move(data), it->second.type), {}};
}

void ResourceComponent::Update(float /*elapse*/, float /*realElapse*/) {
    const int now = engine::Time::FrameCount();
    // Settle every load that is due before any callback runs, so callbacks that ask again see the cache.
    std::vector<std::pair<std::uint64_t, std::string>> settling;
    // loads_ is ordered by name, so the order number is stored first in each pair and sorting
    // restores first-request order. Copying the names also lets the loop below erase entries from
    // loads_.
    for (const auto& [name, load] : loads_) {
        if (!load.held && load.dueFrame <= now) settling.emplace_back(load.order, name);
    }
    std::sort(settling.begin(), settling.end());
    std::map<std::string, Outcome> settled;
    for (const auto& [order, name] : settling) {
        const auto it = loads_.find(name);
        Outcome outcome = RunLoad(name, it->second);
        // Only successes are cached. After a failure the name is in neither map, so the next
        // request starts a new load and tries the file again.
        if (outcome.status == LoadResourceStatus::Success) {
            cache_[name] = outcome.asset;
        } else if (it->second.forced) {
            engine::Log::Warning("Asset '" + name + "' failed on demand: " + outcome.error);
        } else {
            engine::Log::Error(outcome.error);
        }
        settled.emplace(name, std::move(outcome));
        loads_.erase(it);
    }

    std::vector<Request> due;
    std::vector<Request> waiting;
    for (Request& request : requests_) {
        // Tasks and fixed answers go by frame; requests tied to a load go by whether that load has
        // just settled. A held load therefore keeps its requests waiting however many frames pass.
        const bool ready =
            request.task || request.answer ? request.dueFrame <= now : settled.count(request.assetName) != 0;
        (ready ? due : waiting).push_back(std::move(request));
    }
    // The queue is replaced before any callback runs. Requests made inside a callback are appended
    // to the new queue and wait for a later update, without disturbing the loop over due.
    requests_ = std::move(waiting);

    for (Request& request : due) {
        if (request.task) {
            request.task();
            continue;
        }
        // at() finds its entry because a request without an answer became due only if its name was
        // in settled. Requests sharing a load read the same outcome.
        const Outcome& outcome = request.answer ? *request.answer : settled.at(request.assetName);
        if (outcome.status == LoadResourceStatus::Success) {
            if (request.callbacks.success) {
                // The duration is measured for each request from its own requestTime, so two
                // requests sharing one load can report different times.
                request.callbacks.success(request.assetName, outcome.asset,
                                          engine::Time::UnscaledTime() - request.requestTime,
                                          request.userData);
            }
        } else if (request.callbacks.failure) {
            request.callbacks.failure(request.assetName, outcome.status, outcome.error, request.userData);
        }
    }
}

void ResourceComponent::Shutdown() {
    requests_.clear();
    loads_.clear();
    cache_.clear();
    updater_->Shutdown();
}

std::vector<std::string> ResourceComponent::CachedNames() const {
    std::vector<std::string> names;
    names.reserve(cache_.size());
    for (const auto& [name, asset] : cache_) names.push_back(name);
    return names;
}

bool ResourceComponent::UnloadAsset(const std::string& assetName) {
    return cache_.erase(assetName) != 0;
}

bool ResourceComponent::UnloadAsset(const std::shared_ptr<void>& asset) {
    if (!asset) return false;
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        // Compares pointer identity, not content. The cache is indexed by name, so this form has
        // to scan it.
        if (it->second.Data() == asset) {
            cache_.erase(it);
            return true;
        }
    }
    return false;
}

// Cache keys are the names callers used, so "Assets/GameMain/NResources/UI/A.png" and "UI/A.png"
// can be separate entries for one file. Each key is reduced to its resource name and every match
// is dropped.
void ResourceComponent::ForgetResource(const std::string& resourceName) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        it = ResourceNameOf(it->first) == resourceName ? cache_.erase(it) : std::next(it);
    }
}

HasAssetResult ResourceComponent::HasAsset(const std::string& assetName) const {
    if (!IsReady()) return HasAssetResult::NotReady;
    const auto path = AssetPath(assetName);
    return path && engine::Files::Exists(*path) ? HasAssetResult::AssetOnDisk : HasAssetResult::NotExist;
}

void ResourceComponent::HoldLoads(bool hold) {
    holdLoads_ = hold;
    // Turning the hold on affects only loads created afterwards; those already pending without a
    // hold still run when due.
    if (hold) return;
    const int next = engine::Time::FrameCount() + 1;
    for (auto& [name, load] : loads_) {
        if (!load.held) continue;
        load.held = false;
        // Releasing never shortens the latency and never completes in the current frame. Released
        // in frame 20, a load due in frame 11 moves to 21, while one due in frame 25 stays at 25.
        load.dueFrame = std::max(load.dueFrame, next);
    }
}

bool ResourceComponent::CompletePendingLoad(const std::string& assetName) {
    const auto it = loads_.find(assetName);
    if (it == loads_.end()) return false;
    it->second.held = false;
    it->second.dueFrame = std::max(it->second.dueFrame, engine::Time::FrameCount() + 1);
    return true;
}

bool ResourceComponent::FailPendingLoad(const std::string& assetName, std::string error,
                                        LoadResourceStatus status) {
    const auto it = loads_.find(assetName);
    if (it == loads_.end()) return false;
    // A forced Success would have no asset, yet Update would cache it and report it as loaded, so
    // it is turned into AssetError.
    if (status == LoadResourceStatus::Success) status = LoadResourceStatus::AssetError;
    it->second.forced = Outcome{status, {}, std::move(error)};
    it->second.held = false;
    it->second.dueFrame = std::max(it->second.dueFrame, engine::Time::FrameCount() + 1);
    return true;
}

std::vector<std::string> ResourceComponent::PendingLoadNames() const {
    std::vector<std::pair<std::uint64_t, std::string>> ordered;
    for (const auto& [name, load] : loads_) ordered.emplace_back(load.order, name);
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> names;
    for (auto& [order, name] : ordered) names.push_back(std::move(name));
    return names;
}

void ResourceComponent::SetLatencyFrames(int frames) {
    if (frames < 1) {
        engine::Log::Error("Load latency must be at least one frame; using 1.");
        frames = 1;
    }
    // Applies to later requests only, since each request and load stored its due frame when it was
    // made.
    latencyFrames_ = frames;
}

const std::string& ResourceComponent::UpdatePrefixUri() const {
    return updater_->prefixUri;
}
void ResourceComponent::SetUpdatePrefixUri(std::string uri) {
    updater_->prefixUri = std::move(uri);
}
int ResourceComponent::UpdateRetryCount() const {
    return updater_->retryCount;
}
void ResourceComponent::SetUpdateRetryCount(int count) {
    // Negative counts are stored as 0.
    updater_->retryCount = std::max(0, count);
}
const std::string& ResourceComponent::CurrentVariant() const {
    return updater_->variant;
}
void ResourceComponent::SetCurrentVariant(std::string variant) {
    updater_->variant = std::move(variant);
}

CheckVersionListResult ResourceComponent::CheckVersionList(int latestInternalResourceVersion) {
    return updater_->CheckVersionList(latestInternalResourceVersion);
}

void ResourceComponent::UpdateVersionList(std::int64_t length, std::uint32_t hashCode, std::int64_t zipLength,
                                          std::uint32_t zipHashCode, UpdateVersionListCallbacks callbacks) {
    updater_->UpdateVersionList(length, hashCode, zipLength, zipHashCode, std::move(callbacks));
}

void ResourceComponent::CheckResources(CheckResourcesCallback callback) {
    updater_->CheckResources(std::move(callback));
}

void ResourceComponent::UpdateResources(const std::string& groupName, UpdateResourcesCallback callback) {
    updater_->UpdateResources(groupName, std::move(callback));
}

int ResourceComponent::UpdateWaitingCount() const {
    return updater_->WaitingCount();
}
bool ResourceComponent::IsUpdating() const {
    return updater_->IsUpdating();
}

}  // namespace appfw
