// Entity data of the tic-tac-toe board and its nine cells.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

class TictacBoardEntity_Russian;
class TictacPieceEntity_Russian;

class TictacBoardEntityData_Russian : public EntityData {
public:
    explicit TictacBoardEntityData_Russian(int typeId) : EntityData(typeId) {}
    // The shown board, or null.
    TictacBoardEntity_Russian* Entity() const;
    engine::Handle<engine::GameObject> EntityObject;
};

class TictacPieceEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 120002;
    TictacPieceEntityData_Russian() : EntityData(kTypeId) {}
    // The shown piece, or null.
    TictacPieceEntity_Russian* Entity() const;
    engine::Handle<engine::GameObject> EntityObject;
    bool IsRed = false;
    bool IsSelected = false;
    // Row, column.
    engine::Vector2 PosIndex;
};

}  // namespace QV::Main
