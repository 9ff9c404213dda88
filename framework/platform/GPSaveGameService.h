// Typed access to the platform side's saved games: write, resolve a conflict, load, list, and its own screen.
#pragma once

#include <functional>
#include <string_view>

#include "framework/core/QVInstance.h"
#include "framework/platform/SnapshotRecords.h"

namespace QV {

class GPSaveGameService : public QVInstance<GPSaveGameService> {
public:
    // Load answers, delivered through the facade's entry points of the same names; the last one is kept.
    virtual void OnGetSnapshot(std::string_view jsonData);
    virtual void OnGetMultipleSnapshots(std::string_view jsonData);
    // The answer is parsed and handed to the callback, if any.
    virtual void WriteSnapshot(std::string_view saveData,
                               std::function<void(const SnapshotResult&)> callBack);
    virtual void ResolvedSnapshot(bool isSaveConflict, std::function<void(const SnapshotResult&)> callBack);
    // A load is answered through OnGetSnapshot.
    virtual void LoadSnapshot(std::string_view saveName);
    virtual void LoadSnapshotByPlayerId();
    virtual void ShowSavedGamesUI();

    std::function<void(const SnapshotData&)> OnGetSnapshotCallBack;
    std::function<void(const SnapshotDataList&)> OnGetMultipleSnapshotsCallBack;
    SnapshotData LastSnapshotData;
    SnapshotDataList LastSnapshotDataList;
};

}  // namespace QV
