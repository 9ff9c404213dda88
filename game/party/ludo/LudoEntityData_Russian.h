// Ludo's pooled entity data (board and piece), the per-team record of a match and the board asset's square
// and base components.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "game/party/ludo/LudoRules.h"

namespace QV::Main {

class LudoChassEntity_Russian;
class LudoChassMapEntity_Russian;

// One square of the board asset.
class MapPointData_Russian : public engine::Component {
    ENGINE_COMPONENT(MapPointData_Russian)
public:
    bool IsStarPoint = false;
    int MapPointIndex = 0;
};

// One base of the board asset: its four slots are its children, in order.
class LudoBaseData_Russian : public engine::Component {
    ENGINE_COMPONENT(LudoBaseData_Russian)
public:
    std::vector<engine::Transform*> BaseStartPos() const;
    ChessTeam team = ChessTeam::Blue;
};

struct ChessTeamData {
    ChessTeam chessTeam = ChessTeam::Blue;
};

class LudoChassMapEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 200002;
    LudoChassMapEntityData_Russian() : EntityData(kTypeId) {}
    // The shown board, or null.
    LudoChassMapEntity_Russian* Entity() const;
    void ClearLists();

    engine::Handle<engine::GameObject> EntityObject;
    std::vector<LudoBaseData_Russian*> LudoBaseDatas;
    std::vector<MapPointData_Russian*> AllMapPoints;
    std::vector<MapPointData_Russian*> MapPoints;
    std::vector<MapPointData_Russian*> BlueDestinationPoints;
    std::vector<MapPointData_Russian*> RedDestinationPoints;
    std::vector<MapPointData_Russian*> GreenDestinationPoints;
    std::vector<MapPointData_Russian*> YellowDestinationPoints;
};

class LudoChassEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 200001;
    LudoChassEntityData_Russian() : EntityData(kTypeId) {}
    // The shown piece, or null.
    LudoChassEntity_Russian* Entity() const;
    LudoPieceState State() const { return {team, StepNum, CurMapPosIndex, IsFinish}; }

    engine::Handle<engine::GameObject> EntityObject;
    ChessTeam team = ChessTeam::Blue;
    int StepNum = 0;
    int CurMapPosIndex = -1;
    bool IsFinish = false;
};

// Registers the two board components with the prefab reader ("MapPointData_Russian" with "isStarPoint" and
// "mapPointIndex"; "LudoBaseData_Russian" with "team").
void RegisterLudoBoardComponents();

}  // namespace QV::Main
