// Reading the saved-game answers.
#include "framework/platform/SnapshotRecords.h"

#include "framework/platform/PlatformJson.h"

namespace QV {

using PlatformJson::Read;

// Turns JSON texts into records: each FromJson parses the text first and copies members only when
// an object came back. A single save and the elements of a list go through the same FromObject, so
// both read the same keys.
SnapshotData SnapshotData::FromObject(const nlohmann::json& object) {
    SnapshotData data;
    Read(object, "status", data.status);
    Read(object, "isConflict", data.isConflict);
    Read(object, "playerId", data.playerId);
    Read(object, "snapshotData", data.snapshotData);
    Read(object, "conflictSnapshotData", data.conflictSnapshotData);
    Read(object, "conflictId", data.conflictId);
    Read(object, "saveName", data.saveName);
    Read(object, "snapshotSaveTime", data.snapshotSaveTime);
    Read(object, "conflictSnapshotSaveTime", data.conflictSnapshotSaveTime);
    return data;
}

SnapshotData SnapshotData::FromJson(std::string_view json) {
    const auto parsed = PlatformJson::ParseObject(json, "SnapshotData");
    // The default record has status 0, so status alone does not tell unusable text from an answer
    // whose status is 0.
    return parsed ? FromObject(*parsed) : SnapshotData{};
}

SnapshotDataList SnapshotDataList::FromJson(std::string_view json) {
    SnapshotDataList list;
    const auto parsed = PlatformJson::ParseObject(json, "SnapshotDataList");
    if (!parsed) return list;
    if (const auto items = parsed->find("snapshotDatas"); items != parsed->end() && items->is_array()) {
        for (const auto& item : *items) {
            // Elements that are not objects are skipped, so positions can shift: [{}, 5, {}] gives
            // two records.
            if (item.is_object()) list.snapshotDatas.push_back(SnapshotData::FromObject(item));
        }
    }
    return list;
}

SnapshotResult SnapshotResult::FromJson(std::string_view json) {
    SnapshotResult result;
    const auto parsed = PlatformJson::ParseObject(json, "SnapshotResult");
    if (!parsed) return result;
    Read(*parsed, "status", result.status);
    Read(*parsed, "callBackName", result.callBackName);
    Read(*parsed, "snapshotData", result.snapshotData);
    return result;
}

}  // namespace QV
