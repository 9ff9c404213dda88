// Saved-game answers of the platform side: one save, a list of saves, and the result of a write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/QVModelBase.h"

namespace QV {

// Each record reads its members by name; a text that is not a JSON object gives a default record (logged).
class SnapshotData : public QVModelBase {
public:
    static SnapshotData FromJson(std::string_view json);
    static SnapshotData FromObject(const nlohmann::json& object);

    int status = 0;
    bool isConflict = false;
    std::string playerId;
    std::string snapshotData;
    std::string conflictSnapshotData;
    std::string conflictId;
    std::string saveName;
    std::int64_t snapshotSaveTime = 0;
    std::int64_t conflictSnapshotSaveTime = 0;
};

class SnapshotDataList : public QVModelBase {
public:
    static SnapshotDataList FromJson(std::string_view json);

    std::vector<SnapshotData> snapshotDatas;
};

class SnapshotResult : public QVModelBase {
public:
    static SnapshotResult FromJson(std::string_view json);

    int status = 0;
    std::string callBackName;
    std::string snapshotData;
};

}  // namespace QV
