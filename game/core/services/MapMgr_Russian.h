// Maps of the games that have several: the rows of "MapsInfo" by game type and the map chosen per game for
// this run (none chosen: the game's first map).
#pragma once

#include <map>
#include <vector>

#include "framework/core/QVEnums.h"
#include "framework/core/QVInstance.h"
#include "game/core/data/QVMapsInfo.h"

namespace QV::Main {

class MapMgr_Russian : public QVInstance<MapMgr_Russian> {
public:
    void Init();
    void ResetState();

    bool GameCanSelectMap(int gameType) const;
    // The game's maps, or null (logged) for a game without maps.
    const std::vector<const QVMapsInfo*>* GetMapList(int gameType) const;
    // False (logged) and no change for an index outside the game's maps.
    bool SelectNowMap(int gameType, int i);
    // The chosen map, else the first; null (logged) for a game without maps.
    const QVMapsInfo* GetNowMap(int gameType) const;
    // The chosen map's MapID, else 0.
    int GetNowMapID(int gameType) const;

    std::map<QVGameType, std::vector<const QVMapsInfo*>> mapsDic;
    std::map<QVGameType, const QVMapsInfo*> nowSelectedMap;

private:
    friend class QVInstance<MapMgr_Russian>;
    MapMgr_Russian() = default;
};

}  // namespace QV::Main
