// Saved-game requests through the facade and their parsed answers.
#include "framework/platform/GPSaveGameService.h"

#include <utility>

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/PlatformComponentBase.h"

namespace QV {
namespace {

// Forwards saved-game requests to the registered platform facade and receives snapshots as JSON.
// Writing and resolving carry a callback for their own result, wrapped by Parsed. Loading takes no
// callback; snapshot data enters through OnGetSnapshot and OnGetMultipleSnapshots, which keep the
// latest answer and then notify a handler if one is set. Without a facade a request logs an error
// and does nothing more.
PlatformComponentBase* Facade() {
    PlatformComponentBase* facade = GameEntryBase::Platform();
    if (facade == nullptr)
        QVDebug::Error("Saved games: no platform facade is registered; the request is dropped.");
    return facade;
}

PlatformComponentBase::TextCallBack Parsed(std::function<void(const SnapshotResult&)> callBack) {
    return [callBack = std::move(callBack)](std::string_view json) {
        const SnapshotResult result = SnapshotResult::FromJson(json);
        if (callBack) callBack(result);
    };
}

}  // namespace

void GPSaveGameService::OnGetSnapshot(std::string_view jsonData) {
    // The member is replaced before the handler runs, so code called from the handler already sees
    // the new snapshot there. The handler gets this same member, which the next answer overwrites.
    LastSnapshotData = SnapshotData::FromJson(jsonData);
    if (OnGetSnapshotCallBack) OnGetSnapshotCallBack(LastSnapshotData);
}

void GPSaveGameService::OnGetMultipleSnapshots(std::string_view jsonData) {
    // The whole list is replaced, not merged with the one before.
    LastSnapshotDataList = SnapshotDataList::FromJson(jsonData);
    if (OnGetMultipleSnapshotsCallBack) OnGetMultipleSnapshotsCallBack(LastSnapshotDataList);
}

void GPSaveGameService::WriteSnapshot(std::string_view saveData,
                                      std::function<void(const SnapshotResult&)> callBack) {
    // Without a facade the callback is not called, so the caller gets no result.
    if (PlatformComponentBase* facade = Facade())
        facade->WriteSnapshot(saveData, Parsed(std::move(callBack)));
}

void GPSaveGameService::ResolvedSnapshot(bool isSaveConflict,
                                         std::function<void(const SnapshotResult&)> callBack) {
    if (PlatformComponentBase* facade = Facade())
        facade->ResolvedSnapshot(isSaveConflict, Parsed(std::move(callBack)));
}

void GPSaveGameService::LoadSnapshot(std::string_view saveName) {
    if (PlatformComponentBase* facade = Facade()) facade->LoadSnapshot(saveName);
}

void GPSaveGameService::LoadSnapshotByPlayerId() {
    if (PlatformComponentBase* facade = Facade()) facade->LoadSnapshotByPlayerId();
}

void GPSaveGameService::ShowSavedGamesUI() {
    if (PlatformComponentBase* facade = Facade()) facade->ShowSavedGamesUI();
}

}  // namespace QV
