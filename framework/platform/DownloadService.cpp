// Download callbacks by serial id; records leave the table when their download ends.
#include "framework/platform/DownloadService.h"

#include <filesystem>

#include "appfw/base/GameFramework.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"

namespace QV {
namespace {

// Checks a requested download target, starts the download, and passes framework download events on
// to the caller's callback. AddDownload subscribes the four handlers before it starts the
// download, then files a record in mDictionary under the serial id the component returned. Each
// handler casts the event to its own type and looks that id up, so events for unknown ids are
// dropped. Start and update leave the record in the table; success and failure take it out before
// its callback runs. Both component getters ask GameEntryBase first and fall back to the framework
// lookup when it has none.
appfw::DownloadComponent* Downloads() {
    appfw::DownloadComponent* download = GameEntryBase::Download();
    return download != nullptr ? download : appfw::GameFramework::Get<appfw::DownloadComponent>();
}

appfw::EventComponent* Events() {
    appfw::EventComponent* events = GameEntryBase::Event();
    return events != nullptr ? events : appfw::GameFramework::Get<appfw::EventComponent>();
}

// The target relative to the download folder, or "" when it would leave the folder.
std::string ContainedTarget(const std::string& downloadPath, const std::string& fileName) {
    namespace fs = std::filesystem;
    // The name has to be one plain path element, so separators of either style are refused along
    // with the two dot names. "a/b.bin" and "..\b.bin" both yield an empty string.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." ||
        fileName == "..") {
        return {};
    }
    const fs::path folder(downloadPath);
    // A root name is tested apart from absoluteness because a Windows path such as "C:data" is
    // relative and yet names a drive.
    if (folder.is_absolute() || folder.has_root_name()) return {};
    // Normalizing comes before the scan so that harmless dots cancel out: "a/../b" with "f.bin"
    // becomes "b/f.bin" and passes, while "a/../../b" becomes "../b/f.bin" and is refused.
    const fs::path target = (folder / fileName).lexically_normal();
    for (const auto& part : target) {
        if (part == "..") return {};
    }
    return target.generic_string();
}

}  // namespace

void DownloadService::EnsureSubscribed() {
    appfw::EventComponent* events = Events();
    if (events == nullptr) return;
    const auto subscribe = [events](int id, appfw::EventHandler handler) {
        // AddDownload comes through here each time, so Check keeps an already subscribed handler
        // from being added again and answering one event twice.
        if (!events->Check(id, handler)) events->Subscribe(id, std::move(handler));
    };
    subscribe(appfw::DownloadStartEventArgs::EventId,
              appfw::EventHandler::Member<&DownloadService::OnDownloadStart>(this));
    subscribe(appfw::DownloadUpdateEventArgs::EventId,
              appfw::EventHandler::Member<&DownloadService::OnDownloadUpdate>(this));
    subscribe(appfw::DownloadSuccessEventArgs::EventId,
              appfw::EventHandler::Member<&DownloadService::OnDownloadSuccess>(this));
    subscribe(appfw::DownloadFailureEventArgs::EventId,
              appfw::EventHandler::Member<&DownloadService::OnDownloadFailure>(this));
}

int DownloadService::AddDownload(const std::string& downloadPath, const std::string& fileName,
                                 const std::string& downloadUri, std::any userData, Callback action) {
    auto data = std::make_shared<DownloadData>();
    data->DownloadUri = downloadUri;
    data->Action = std::move(action);
    const std::string target = ContainedTarget(downloadPath, fileName);
    appfw::DownloadComponent* download = Downloads();
    if (target.empty() || download == nullptr) {
        QVDebug::Error(download == nullptr ? "Download refused: there is no download component."
                                           : "Download refused: its target leaves the download folder.");
        // The refused record was never stored and still has serial id 0 and an empty DownloadPath.
        // The callback runs before AddDownload returns.
        if (data->Action) data->Action(CallBackStatus::CALL_FALIED, *data);
        return 0;
    }
    data->DownloadPath = target;
    QVDebug::Log("path=" + target);
    EnsureSubscribed();
    data->SerialId = download->AddDownload(target, downloadUri, std::move(userData));
    // The table and this function share the record, and the serial id is the key by which the
    // handlers find it.
    mDictionary[data->SerialId] = data;
    return data->SerialId;
}

// The pointer is borrowed from the table and is valid only while the entry stays there.
DownloadData* DownloadService::Find(int serialId) {
    const auto it = mDictionary.find(serialId);
    return it == mDictionary.end() ? nullptr : it->second.get();
}

void DownloadService::OnDownloadStart(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::DownloadStartEventArgs*>(&e);
    DownloadData* data = args != nullptr ? Find(args->serialId) : nullptr;
    if (data == nullptr) return;
    data->TotalLength = args->currentLength;
    if (data->Action) data->Action(CallBackStatus::CALL_START, *data);
}

void DownloadService::OnDownloadUpdate(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::DownloadUpdateEventArgs*>(&e);
    DownloadData* data = args != nullptr ? Find(args->serialId) : nullptr;
    if (data == nullptr) return;
    data->CurrentLength = args->currentLength;
    if (data->Action) data->Action(CallBackStatus::CALL_UPDATE, *data);
}

void DownloadService::OnDownloadSuccess(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::DownloadSuccessEventArgs*>(&e);
    if (args == nullptr) return;
    const auto it = mDictionary.find(args->serialId);
    if (it == mDictionary.end()) return;
    // This second owner keeps the record alive once the entry is erased, since the callback and
    // the log line still use it.
    const std::shared_ptr<DownloadData> data = it->second;
    // Erasing first means that a callback asking for ActiveCount no longer finds this download
    // counted, and one that starts another download works on a table already up to date.
    mDictionary.erase(it);
    data->CurrentLength = args->currentLength;
    if (data->Action) data->Action(CallBackStatus::CALL_SUCCESS, *data);
    QVDebug::Log("DownloadSuccess=" + data->DownloadUri);
}

void DownloadService::OnDownloadFailure(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::DownloadFailureEventArgs*>(&e);
    if (args == nullptr) return;
    const auto it = mDictionary.find(args->serialId);
    if (it == mDictionary.end()) return;
    const std::shared_ptr<DownloadData> data = it->second;
    // The order is the same as on success: the entry goes first, and the local owner carries the
    // record through to the callback.
    mDictionary.erase(it);
    QVDebug::Log("Download failure, download serial id '" + std::to_string(args->serialId) + "', download path '" +
                 args->downloadPath + "', download uri '" + args->downloadUri + "', error message '" +
                 args->errorMessage + "'.");
    if (data->Action) data->Action(CallBackStatus::CALL_FALIED, *data);
}

}  // namespace QV
