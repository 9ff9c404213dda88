// Every downloaded byte is checked against the version list (length and CRC32 before and after gunzip) before
// it replaces anything; the local list is saved after each installed resource so an interrupted update
// resumes.
#include "appfw/resource/ResourceUpdater.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include <curl/curl.h>

#include "appfw/base/GameFramework.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/ResourceUpdateEventArgs.h"
#include "appfw/referencepool/ReferencePool.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/utility/Gzip.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace appfw {
namespace fs = std::filesystem;

namespace {

// Rides in a download's user data so only this updater's downloads are taken from the shared events.
struct DownloadTicket {
    // Compared by address with the updater that receives the event, so two updaters never take
    // each other's downloads.
    const ResourceUpdater* owner = nullptr;
    // Key into jobs_, issued by StartJob.
    int ticket = 0;
};

// Listen and Shutdown both walk this list, which keeps subscribing and unsubscribing in step. A
// new id also needs its cases in OnDownloadEvent, which ignores ids it does not know.
constexpr int kDownloadEvents[] = {DownloadStartEventArgs::EventId, DownloadUpdateEventArgs::EventId,
                                   DownloadSuccessEventArgs::EventId, DownloadFailureEventArgs::EventId};

// Eight hex digits are the most a 32-bit value needs, so the buffer can not overflow. Shorter
// results are padded on the left: 0x1A2B becomes "00001a2b".
std::string Hex8(std::uint32_t value) {
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    const std::string digits(buffer, result.ptr);
    return std::string(8 - digits.size(), '0') + digits;
}

std::string Join(const std::string& folder, const std::string& file) {
    if (folder.empty()) return file;
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}

// Normalising is purely lexical, so the file need not exist yet. The given path comes back
// unchanged when it can not be made absolute.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().generic_string();
}

// The error_code overloads turn a missing or unreadable file into false instead of an exception.
bool HasLength(const std::string& path, std::int64_t length) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const auto size = fs::file_size(path, ec);
    return !ec && static_cast<std::int64_t>(size) == length;
}

// Length is compared first, so a file of the wrong size is rejected without being read and hashed.
bool Matches(const std::string& path, const ResourceInfo& info) {
    if (!HasLength(path, info.length)) return false;
    const auto bytes = engine::Files::ReadAllBytes(path);
    return bytes && VersionList::Crc32(*bytes) == info.crc32;
}

template <class Args>
const DownloadTicket* TicketOf(GameEventArgs& e) {
    // The pointer form of any_cast gives null instead of throwing when the user data holds another
    // type, which is how downloads started by others are told apart. Args must be the class that
    // belongs to the event's id, since the static_cast is unchecked.
    return std::any_cast<DownloadTicket>(&static_cast<Args&>(e).userData);
}

}  // namespace

ResourceUpdater::ResourceUpdater(ResourceComponent& owner) : owner_(owner) {}

// The subscribed handlers capture this, so they have to be removed before the object goes away.
ResourceUpdater::~ResourceUpdater() {
    Shutdown();
}

// Forgets running jobs and pending callbacks without calling them, so a batch cut off here never
// reports a result. Calling it twice is harmless: the second pass finds listening_ null and
// nothing to clear.
void ResourceUpdater::Shutdown() {
    // The event component may be gone already; only a registered one is still safe to call.
    if (listening_ && GameFramework::Get<EventComponent>() == listening_) {
        // The handler is identified by the same owner and id that Listen used; the callback is
        // left empty because it is not needed for removal.
        for (int id : kDownloadEvents) listening_->Unsubscribe(id, EventHandler(this, id, {}));
    }
    listening_ = nullptr;
    jobs_.clear();
    batch_.reset();
    versionCallbacks_ = {};
    versionUpdating_ = false;
}

// Logs the refusal only. The caller still has to answer its own callback or pick a return value.
bool ResourceUpdater::InUpdatableMode(const char* what) const {
    if (owner_.Mode() == ResourceMode::Updatable) return true;
    engine::Log::Error(std::string("You can not use ") + what + " without updatable resource mode.");
    return false;
}

std::string ResourceUpdater::Folder() const {
    return owner_.ReadWritePath();
}

// Each path segment is escaped separately, so the slashes survive as separators while other
// special characters are percent-encoded. With prefix "base/" and file "ui/main menu.dat" the
// result is "base/ui/main%20menu.dat".
std::string ResourceUpdater::UriOf(const std::string& fileName) const {
    std::string uri = prefixUri;
    while (!uri.empty() && uri.back() == '/') uri.pop_back();
    std::size_t start = 0;
    // The <= admits one last empty segment when the name ends in a slash, which keeps that slash
    // in the result. For "ui/a" the starts are 0 and 3; the next one, 5, lies past the size of 4
    // and ends the loop.
    while (start <= fileName.size()) {
        std::size_t end = fileName.find('/', start);
        if (end == std::string::npos) end = fileName.size();
        const std::string segment = fileName.substr(start, end - start);
        char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
        uri += '/';
        if (escaped) {
            uri += escaped;
            // The escaped text was allocated by libcurl and has to be released by it.
            curl_free(escaped);
        }
        start = end + 1;
    }
    return uri;
}

// Resets the list and marks it loaded before looking at the disk, so a missing or corrupt file
// leaves a usable empty list, meaning that nothing is recorded as installed.
void ResourceUpdater::LoadLocalList() {
    local_ = VersionList{};
    localLoaded_ = true;
    const std::string path = Join(Folder(), kLocalListFile);
    if (!engine::Files::Exists(path)) return;
    const auto text = engine::Files::ReadAllText(path);
    std::string error;
    auto list = text ? VersionList::Parse(*text, error) : std::nullopt;
    if (!list) {
        engine::Log::Error("Local resource list '" + path + "' is corrupt (" + error + "); starting empty.");
        engine::Files::MoveAside(path);
        return;
    }
    local_ = std::move(*list);
}

// Answers from the recorded list alone, without touching the disk, and gives nothing until the
// list has been loaded. An entry for the current variant wins over the plain one: with variant
// "hd" the "hd" entry is tried first, then the entry without a variant.
std::optional<std::string> ResourceUpdater::LocalFile(const std::string& resourceName) const {
    if (!localLoaded_) return std::nullopt;
    const ResourceInfo* info = variant.empty() ? nullptr : local_.Find(resourceName, variant);
    if (!info) info = local_.Find(resourceName, {});
    if (!info) return std::nullopt;
    return Join(Folder(), info->FileName());
}

void ResourceUpdater::SaveLocalList() {
    engine::Files::WriteAllTextAtomic(Join(Folder(), kLocalListFile), local_.Serialize());
}

// Compares only the stored list's internal version with the wanted one. The test is for equality,
// so a stored 12 against a wanted 11 also asks for a download. In other modes the answer is
// Updated, so the caller has nothing to fetch.
CheckVersionListResult ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) {
    if (!InUpdatableMode("CheckVersionList")) return CheckVersionListResult::Updated;
    const std::string path = Join(Folder(), kVersionListFile);
    if (!engine::Files::Exists(path)) return CheckVersionListResult::NeedUpdateVersionList;
    const auto text = engine::Files::ReadAllText(path);
    std::string error;
    const auto list = text ? VersionList::Parse(*text, error) : std::nullopt;
    if (!list) {
        engine::Log::Error("Version list '" + path + "' is corrupt (" + error +
                           "); it will be downloaded again.");
        return CheckVersionListResult::NeedUpdateVersionList;
    }
    return list->internalResourceVersion == latestInternalResourceVersion
               ? CheckVersionListResult::Updated
               : CheckVersionListResult::NeedUpdateVersionList;
}

// Has to succeed before StartJob, which uses the download component without a null check.
bool ResourceUpdater::Listen() {
    auto* events = GameFramework::Get<EventComponent>();
    if (!events || !GameFramework::Get<DownloadComponent>()) {
        engine::Log::Error("Resource update needs the download and event components.");
        return false;
    }
    // A repeated call with the same event component stops here, so each handler is subscribed once
    // and no download event is handled twice.
    if (listening_ == events) return true;
    listening_ = events;
    for (int id : kDownloadEvents) {
        events->Subscribe(
            id, EventHandler(this, id, [this](const void*, GameEventArgs& e) { OnDownloadEvent(e); }));
    }
    return true;
}

// Registers one download attempt. Tickets only count up, so a retry runs under a new number and a
// late event from the earlier attempt no longer finds a job.
int ResourceUpdater::StartJob(Job job) {
    const int ticket = nextTicket_++;
    auto* download = GameFramework::Get<DownloadComponent>();
    // The ticket is drawn before this call because it travels in the user data; the job is moved
    // into the map afterwards, as its target and uri are still read here.
    job.serialId = download->AddDownload(job.target, job.uri, std::any(DownloadTicket{this, ticket}));
    jobs_.emplace(ticket, std::move(job));
    return ticket;
}

// Starts the download of the version list as a job like any other, marked by its versionList flag.
// One such update runs at a time. Once it is accepted, the outcome arrives through Finish; a
// refusal reports through the failure callback with an empty uri.
void ResourceUpdater::UpdateVersionList(std::int64_t length, std::uint32_t hashCode, std::int64_t zipLength,
                                        std::uint32_t zipHashCode, UpdateVersionListCallbacks callbacks) {
    // Moves the failure callback out, so it may run only once and each use has to be followed by a
    // return. The owner's Defer gets the call instead of it being made inside UpdateVersionList.
    auto refuse = [this, &callbacks](std::string error) {
        if (callbacks.failure) {
            owner_.Defer([failure = std::move(callbacks.failure), error] { failure({}, error); });
        }
    };
    if (!InUpdatableMode("UpdateVersionList")) return refuse("Not in updatable resource mode.");
    if (versionUpdating_) {
        engine::Log::Error("The version list is being updated already.");
        return refuse("The version list is being updated already.");
    }
    if (length < 0 || zipLength < 0) {
        engine::Log::Error("Version list lengths are invalid.");
        return refuse("Version list lengths are invalid.");
    }
    if (!Listen()) return refuse("Resource update needs the download and event components.");
    Job job;
    job.versionList = true;
    job.info.name = kVersionListFile;
    job.info.length = length;
    job.info.crc32 = hashCode;
    job.info.zipLength = zipLength;
    job.info.zipCrc32 = zipHashCode;
    // Downloads land beside the real file under a temporary name. The current list stays in place
    // until Install has checked the new one.
    job.target = Absolute(Join(Folder(), std::string(kVersionListFile) + ".update"));
    // The content hash is part of the name, so 0x1A2B asks for "ResourceVersion.00001a2b.json" and
    // a list with another hash has another address.
    job.uri = UriOf("ResourceVersion." + Hex8(hashCode) + ".json");
    versionCallbacks_ = std::move(callbacks);
    versionUpdating_ = true;
    StartJob(std::move(job));
}

// Compares the version list on disk with the local list, the read-write folder and the package,
// and rebuilds outdated_, which UpdateResources then works from. It therefore belongs after the
// version list is up to date and before UpdateResources. Each path through it answers the callback
// once.
void ResourceUpdater::CheckResources(CheckResourcesCallback callback) {
    auto answer = [this, &callback](int moved, int removed, int update, std::int64_t length,
                                    std::int64_t zip) {
        if (callback) {
            owner_.Defer([cb = std::move(callback), moved, removed, update, length, zip] {
                cb(moved, removed, update, length, zip);
            });
        }
    };
    if (!InUpdatableMode("CheckResources")) return answer(0, 0, 0, 0, 0);
    // A running batch changes local_ and outdated_ through Install and Finish, so both must not be
    // rebuilt under it.
    if (batch_) {
        engine::Log::Error("Can not check resources while they are being updated.");
        return answer(0, 0, 0, 0, 0);
    }
    LoadLocalList();
    outdated_.clear();
    // Comes after LoadLocalList, because LocalFile finds nothing before that, and ahead of reading
    // the version list, so a missing or corrupt one does not hold it back.
    owner_.MarkReady();
    const std::string folder = Folder();
    const std::string versionPath = Join(folder, kVersionListFile);
    const auto text =
        engine::Files::Exists(versionPath) ? engine::Files::ReadAllText(versionPath) : std::nullopt;
    // Used in the log when there is no text and Parse never runs.
    std::string error = "missing";
    const auto remote = text ? VersionList::Parse(*text, error) : std::nullopt;
    if (!remote) {
        engine::Log::Error("Can not check resources: version list '" + versionPath + "' is " + error + ".");
        return answer(0, 0, 0, 0, 0);
    }

    int moved = 0;
    int removed = 0;
    std::int64_t totalLength = 0;
    std::int64_t totalZipLength = 0;
    bool changed = false;
    // Deletes a recorded file together with its entry; files without an entry are left alone. The
    // pointer leads into local_, so the file name has to be taken before Remove.
    auto drop = [&](const std::string& name, const std::string& variantName) {
        const ResourceInfo* info = local_.Find(name, variantName);
        if (!info) return;
        engine::Files::Delete(Join(folder, info->FileName()));
        local_.Remove(name, variantName);
        changed = true;
        ++removed;
    };

    // What the folder holds that the new list no longer names goes first.
    const std::vector<ResourceInfo> recorded = local_.Resources();
    // Walks a copy, since drop removes entries from local_ during the loop.
    for (const ResourceInfo& info : recorded) {
        if (!remote->Find(info.name, info.variant)) drop(info.name, info.variant);
    }
    const std::string assetRoot = owner_.AssetRoot();
    for (const ResourceInfo& info : remote->Resources()) {
        // Entries of other variants are skipped entirely: with variant "hd", plain and "hd"
        // entries are compared, while "sd" ones are neither counted nor dropped.
        if (!info.variant.empty() && info.variant != variant) continue;
        const std::string file = Join(folder, info.FileName());
        const ResourceInfo* have = local_.Find(info.name, info.variant);
        // The recorded CRC32 stands for the contents here and only the size is looked up on disk,
        // which spares hashing every installed file on each check.
        if (have && have->length == info.length && have->crc32 == info.crc32 &&
            HasLength(file, info.length)) {
            continue;
        }
        // The right bytes are there but the record is absent or differs, for example when a run
        // ended after Install wrote the file and before it saved the list. The file stays where it
        // is and only the record is set; this is what the moved count reports.
        if (Matches(file, info)) {
            local_.Set(info);
            changed = true;
            ++moved;
            continue;
        }
        // The package is searched by plain name, so only entries without a variant can be
        // satisfied from it.
        if (info.variant.empty() && Matches(Join(assetRoot, info.name), info)) {
            drop(info.name, info.variant);  // the package copy is current: a stale update must not shadow it
            continue;
        }
        // Neither the folder nor the package has current bytes. The totals keep installed size and
        // download size apart: entries of 100 bytes (40 zipped) and 50 bytes (50 zipped) report
        // 150 and 90.
        outdated_.push_back(info);
        totalLength += info.length;
        totalZipLength += info.zipLength;
    }
    if (changed) SaveLocalList();
    answer(moved, removed, static_cast<int>(outdated_.size()), totalLength, totalZipLength);
}

// Queues a download for each outdated resource of the group, or for all of them when the name is
// empty. It knows only what the last CheckResources found. The callback comes once, after the last
// job has succeeded or used up its retries.
void ResourceUpdater::UpdateResources(const std::string& groupName, UpdateResourcesCallback callback) {
    auto answer = [this, &callback, &groupName](bool ok) {
        if (callback) owner_.Defer([cb = std::move(callback), groupName, ok] { cb(groupName, ok); });
    };
    if (!InUpdatableMode("UpdateResources")) return answer(false);
    if (batch_) {
        engine::Log::Error("Resources are being updated already; '" + groupName + "' refused.");
        return answer(false);
    }
    std::vector<ResourceInfo> selected;
    for (const ResourceInfo& info : outdated_) {
        // Copies the entries, because Finish erases from outdated_ while other jobs are still
        // running.
        if (groupName.empty() || info.InGroup(groupName)) selected.push_back(info);
    }
    // Nothing to do counts as success, also for a group that no outdated resource belongs to.
    if (selected.empty()) return answer(true);
    if (!Listen()) return answer(false);
    // Set before the first job starts, since event handling and Finish read it. The remaining
    // count is one per resource, not per attempt. The callback moves in here, so answer must not
    // be used beyond this point.
    batch_ = Batch{groupName, std::move(callback), static_cast<int>(selected.size()), true};
    const std::string folder = Folder();
    for (ResourceInfo& info : selected) {
        Job job;
        job.target = Absolute(Join(folder, info.FileName() + ".update"));
        job.uri = UriOf(info.FileName());
        // Moved last, because the target and uri above are built from info.
        job.info = std::move(info);
        StartJob(std::move(job));
    }
}

// Receives the events of every download, including those of other users, and narrows them down by
// user data type, owner and ticket. The id picks the class for the cast, so both switches must
// pair ids and classes alike.
void ResourceUpdater::OnDownloadEvent(GameEventArgs& e) {
    const DownloadTicket* ticket = nullptr;
    switch (e.Id()) {
        case DownloadStartEventArgs::EventId:
            ticket = TicketOf<DownloadStartEventArgs>(e);
            break;
        case DownloadUpdateEventArgs::EventId:
            ticket = TicketOf<DownloadUpdateEventArgs>(e);
            break;
        case DownloadSuccessEventArgs::EventId:
            ticket = TicketOf<DownloadSuccessEventArgs>(e);
            break;
        case DownloadFailureEventArgs::EventId:
            ticket = TicketOf<DownloadFailureEventArgs>(e);
            break;
        default:
            return;
    }
    if (!ticket || ticket->owner != this) return;
    const auto it = jobs_.find(ticket->ticket);
    // The attempt is already finished, or Shutdown has dropped it.
    if (it == jobs_.end()) return;
    // Refers into jobs_, and Finish erases that entry, so nothing may read job after Finish is
    // called.
    const Job& job = it->second;
    const std::string group = batch_ ? batch_->group : std::string();
    switch (e.Id()) {
        case DownloadStartEventArgs::EventId:
            // The version list raises no resource events; its outcome is told through its
            // callbacks alone.
            if (!job.versionList) {
                const auto& args = static_cast<DownloadStartEventArgs&>(e);
                Fire(ResourceUpdateStartEventArgs::Create(job.info.FileName(), group, job.target, job.uri,
                                                          args.currentLength, job.info.zipLength, job.retry));
            }
            break;
        case DownloadUpdateEventArgs::EventId:
            if (!job.versionList) {
                const auto& args = static_cast<DownloadUpdateEventArgs&>(e);
                Fire(ResourceUpdateChangedEventArgs::Create(job.info.FileName(), job.target, job.uri,
                                                            args.currentLength, job.info.zipLength));
            }
            break;
        case DownloadSuccessEventArgs::EventId: {
            std::string error;
            // A download that arrives but fails its checks goes to Finish as a failure, so it is
            // retried just like a broken transfer.
            const bool installed = Install(job, error);
            Finish(ticket->ticket, installed, error);
            break;
        }
        case DownloadFailureEventArgs::EventId:
            Finish(ticket->ticket, false, static_cast<DownloadFailureEventArgs&>(e).errorMessage);
            break;
        default:
            break;
    }
}

// Takes the download through its checks in memory and writes the final file only after all have
// passed, so a rejected download leaves the installed one untouched. On failure it returns false
// with the reason in error; retrying is left to Finish.
bool ResourceUpdater::Install(const Job& job, std::string& error) {
    const ResourceInfo& info = job.info;
    const auto downloaded = engine::Files::ReadAllBytes(job.target);
    // Removed as soon as it has been read, whatever the checks say, so that a retry does not meet
    // the rejected bytes.
    engine::Files::Delete(job.target);
    if (!downloaded) {
        error = "Can not read the downloaded file '" + job.target + "'.";
        return false;
    }
    if (static_cast<std::int64_t>(downloaded->size()) != info.zipLength) {
        error = "Downloaded length " + std::to_string(downloaded->size()) + " is not the expected " +
                std::to_string(info.zipLength) + ".";
        return false;
    }
    if (VersionList::Crc32(*downloaded) != info.zipCrc32) {
        error = "Downloaded CRC32 " + Hex8(VersionList::Crc32(*downloaded)) + " is not the expected " +
                Hex8(info.zipCrc32) + ".";
        return false;
    }
    std::vector<std::uint8_t> content;
    if (info.IsZipped()) {
        std::string reason;
        // The expected size also caps the decompressor's output, so a stream that expands far
        // beyond it need not be unpacked in full. The cap is at least 1, even for an empty
        // resource.
        const std::size_t limit = static_cast<std::size_t>(std::max<std::int64_t>(info.length, 1));
        if (!Gzip::Decompress(*downloaded, content, &reason, limit)) {
            error = "Can not unzip the download: " + reason;
            return false;
        }
        // An intact archive may still hold the wrong content, so the unpacked bytes are held
        // against their own length and CRC32.
        if (static_cast<std::int64_t>(content.size()) != info.length ||
            VersionList::Crc32(content) != info.crc32) {
            error = "Unzipped content does not match its length and CRC32.";
            return false;
        }
    } else {
        content = std::move(*downloaded);
    }
    if (job.versionList) {
        std::string reason;
        // The parsed list is thrown away; the call only proves that the text can be read before it
        // replaces the list in use.
        if (!VersionList::Parse(
                std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), reason)) {
            error = "The downloaded version list is malformed: " + reason;
            return false;
        }
    }
    const std::string final =
        Join(Folder(), job.versionList ? std::string(kVersionListFile) : info.FileName());
    if (!engine::Files::WriteAllBytesAtomic(final, content)) {
        error = "Can not write '" + final + "'.";
        return false;
    }
    // The file is written before its record. If the run ends in between, the next CheckResources
    // recognises the file by its contents and records it then.
    if (!job.versionList) {
        // Saving a list that was never loaded would overwrite the stored one with this single
        // entry.
        if (!localLoaded_) LoadLocalList();
        local_.Set(info);
        SaveLocalList();
        // Comes after the list has been updated, so LocalFile already answers with the new file.
        owner_.ForgetResource(info.name);
    }
    return true;
}

// Ends one attempt and either starts the next or settles the job. The job leaves jobs_ before any
// callback or event, so code reached from those finds it gone.
void ResourceUpdater::Finish(int ticket, bool success, const std::string& errorMessage) {
    const auto it = jobs_.find(ticket);
    if (it == jobs_.end()) return;
    Job job = std::move(it->second);
    jobs_.erase(it);

    if (job.versionList) {
        // Callbacks and flag are cleared before the call, so a callback may itself start another
        // version list update.
        UpdateVersionListCallbacks callbacks = std::move(versionCallbacks_);
        versionCallbacks_ = {};
        versionUpdating_ = false;
        if (success) {
            if (callbacks.success) callbacks.success(Join(Folder(), kVersionListFile), job.uri);
        } else {
            engine::Log::Error("Version list update from '" + job.uri + "' failed: " + errorMessage);
            if (callbacks.failure) callbacks.failure(job.uri, errorMessage);
        }
        return;
    }
    if (!batch_) return;
    const std::string name = job.info.FileName();
    if (success) {
        // An installed resource leaves the list, so a later UpdateResources does not fetch it
        // again. Failed ones stay and can be picked up by another call.
        for (auto o = outdated_.begin(); o != outdated_.end(); ++o) {
            if (o->name == job.info.name && o->variant == job.info.variant) {
                outdated_.erase(o);
                break;
            }
        }
        Fire(ResourceUpdateSuccessEventArgs::Create(name, Join(Folder(), name), job.uri, job.info.length,
                                                    job.info.zipLength));
    } else {
        // Sent for each failed attempt, not just the last; listeners can compare the two counters
        // to see whether a retry follows.
        Fire(ResourceUpdateFailureEventArgs::Create(name, job.uri, job.retry, retryCount, errorMessage));
        // The first attempt has retry 0, so a retryCount of 3 allows four attempts. A retry
        // returns before the remaining count is lowered, because the resource is still open.
        if (job.retry < retryCount) {
            engine::Log::Warning("Resource '" + name + "' update failed (" + errorMessage + "); retrying.");
            ++job.retry;
            StartJob(std::move(job));
            return;
        }
        engine::Log::Error("Resource '" + name + "' update failed after " + std::to_string(job.retry + 1) +
                           " attempts: " + errorMessage);
        // One lost resource fails the batch as a whole, but the other downloads carry on.
        batch_->ok = false;
    }
    if (--batch_->remaining > 0) return;
    // The batch is taken out and reset before its callback runs, because CheckResources and
    // UpdateResources refuse to work while batch_ is set and the callback may call either.
    Batch done = std::move(*batch_);
    batch_.reset();
    if (done.callback) done.callback(done.group, done.ok);
}

// Takes over the event: it goes to the event component or, when there is none, back to the pool.
// Callers must not touch it afterwards.
void ResourceUpdater::Fire(GameEventArgs* e) {
    if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(&owner_, e);
    } else {
        ReferencePool::Release(e);
    }
}

}  // namespace appfw
