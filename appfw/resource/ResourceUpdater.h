// The updatable-resource path of the resource module: version lists, the resource check and verified
// downloads.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "appfw/resource/ResourceTypes.h"
#include "appfw/resource/VersionList.h"

namespace appfw {

class ResourceComponent;
class EventComponent;
class GameEventArgs;

// Keeps, in the read-write folder, "ResourceVersion.json" (the server's list) and "ResourceList.json" (what
// has been downloaded there). Downloads go through the download component and come back as its events.
class ResourceUpdater {
public:
    static constexpr const char* kVersionListFile = "ResourceVersion.json";
    static constexpr const char* kLocalListFile = "ResourceList.json";

    explicit ResourceUpdater(ResourceComponent& owner);
    ~ResourceUpdater();
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    std::string prefixUri;
    int retryCount = 3;
    std::string variant;

    // Reads the local list (missing: empty; corrupt: logged, set aside, empty).
    void LoadLocalList();
    // The read-write file of a downloaded resource, current variant first.
    std::optional<std::string> LocalFile(const std::string& resourceName) const;

    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    void UpdateVersionList(std::int64_t length, std::uint32_t hashCode, std::int64_t zipLength,
                           std::uint32_t zipHashCode, UpdateVersionListCallbacks callbacks);
    void CheckResources(CheckResourcesCallback callback);
    void UpdateResources(const std::string& groupName, UpdateResourcesCallback callback);
    int WaitingCount() const { return static_cast<int>(outdated_.size()); }
    bool IsUpdating() const { return !jobs_.empty(); }
    // Forgets running work without answering it and stops listening to download events.
    void Shutdown();

private:
    struct Job {
        bool versionList = false;
        ResourceInfo info;   // for the version list: its lengths and CRC32s
        std::string target;  // absolute download path
        std::string uri;
        int retry = 0;
        int serialId = 0;
    };
    struct Batch {
        std::string group;
        UpdateResourcesCallback callback;
        int remaining = 0;
        bool ok = true;
    };

    bool InUpdatableMode(const char* what) const;
    std::string Folder() const;
    std::string UriOf(const std::string& fileName) const;
    bool Listen();
    void OnDownloadEvent(GameEventArgs& e);
    int StartJob(Job job);
    void Finish(int ticket, bool success, const std::string& errorMessage);
    // Checks the downloaded file and puts the verified content in place; false with the reason in error.
    bool Install(const Job& job, std::string& error);
    void SaveLocalList();
    void Fire(GameEventArgs* e);

    ResourceComponent& owner_;
    EventComponent* listening_ = nullptr;
    VersionList local_;
    bool localLoaded_ = false;
    std::vector<ResourceInfo> outdated_;
    std::map<int, Job> jobs_;  // by ticket
    int nextTicket_ = 1;
    UpdateVersionListCallbacks versionCallbacks_;
    bool versionUpdating_ = false;
    std::optional<Batch> batch_;
};

}  // namespace appfw
