// Map rows by game and the chosen map, with every index checked.
#include "game/core/services/MapMgr_Russian.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "framework/core/EnumNames.h"
#include "game/core/data/GameDataTables.h"

namespace QV::Main {
namespace {

// Groups the map rows by game and remembers one chosen row per game. Init fills mapsDic from the
// loaded tables, and the list, selection and default lookups read it. SelectNowMap records a
// choice in nowSelectedMap, which GetNowMap consults before it falls back to the game's first row.
// Both maps hold pointers to table rows, so ResetState empties them together.
std::string GameName(int gameType) {
    const std::string_view name = EnumName(static_cast<QVGameType>(gameType));
    return name.empty() ? std::to_string(gameType) : std::string(name);
}

}  // namespace

void MapMgr_Russian::Init() {
    // The rows belong to the loaded tables: a process reset (between tests) takes them away with the tables.
    engine::ProcessReset::Register(this, [this] { ResetState(); });
    // Without the clear, a second Init would append each row again.
    mapsDic.clear();
    for (const QVMapsInfo* row : GameDataTables::Rows<QVMapsInfo>()) {
        // Table order is kept, which decides the default map in GetNowMap.
        mapsDic[static_cast<QVGameType>(row->GameID)].push_back(row);
    }
}

void MapMgr_Russian::ResetState() {
    *this = MapMgr_Russian();
}

bool MapMgr_Russian::GameCanSelectMap(int gameType) const {
    const auto it = mapsDic.find(static_cast<QVGameType>(gameType));
    return it != mapsDic.end() && !it->second.empty();
}

const std::vector<const QVMapsInfo*>* MapMgr_Russian::GetMapList(int gameType) const {
    if (!GameCanSelectMap(gameType)) {
        engine::Log::Error(GameName(gameType) + "  没有地图");
        return nullptr;
    }
    // The key was proved just above, so at() does not throw. The pointer leads into mapsDic and
    // ends with the next Init or reset.
    return &mapsDic.at(static_cast<QVGameType>(gameType));
}

bool MapMgr_Russian::SelectNowMap(int gameType, int i) {
    const auto it = mapsDic.find(static_cast<QVGameType>(gameType));
    // The sign is tested before the cast to size_t. With three maps, 0 to 2 pass.
    if (it == mapsDic.end() || i < 0 || i >= static_cast<int>(it->second.size())) {
        engine::Log::Error("SelectNowMap: " + GameName(gameType) + " has no map " + std::to_string(i));
        return false;
    }
    nowSelectedMap[static_cast<QVGameType>(gameType)] = it->second[static_cast<std::size_t>(i)];
    return true;
}

const QVMapsInfo* MapMgr_Russian::GetNowMap(int gameType) const {
    const auto chosen = nowSelectedMap.find(static_cast<QVGameType>(gameType));
    if (chosen != nowSelectedMap.end()) return chosen->second;
    if (!GameCanSelectMap(gameType)) {
        engine::Log::Error("GetNowMap: " + GameName(gameType) + "  没有地图");
        return nullptr;
    }
    return mapsDic.at(static_cast<QVGameType>(gameType)).front();
}

int MapMgr_Russian::GetNowMapID(int gameType) const {
    const auto chosen = nowSelectedMap.find(static_cast<QVGameType>(gameType));
    // Unlike GetNowMap there is no fallback to the first map here.
    return chosen != nowSelectedMap.end() ? chosen->second->MapID : 0;
}

}  // namespace QV::Main
