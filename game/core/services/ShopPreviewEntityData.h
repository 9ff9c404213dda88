// Entity data of the shop's preview models, one per item type 0 to 6: the goods row and the seat to draw.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"

namespace QV {
// A declaration is enough, since the data below holds only pointers to it.
class Entity;
}

namespace QV::Main {

class QVShopInfo;

// The row is borrowed: nothing here deletes it, so it has to outlive this data. Scale stays at 1
// on all axes unless it is assigned after construction.
class ShopRaceCarEntityData_Russian : public EntityData {
public:
    ShopRaceCarEntityData_Russian(int typeId, engine::Vector3 position, int seat, const QVShopInfo* row)
        : EntityData(typeId), PlayerID(seat), ShopInfo(row) {
        // The position is kept by the base, whose constructor is given the type id alone, so it is
        // set in the body.
        SetPosition(position);
    }
    int PlayerID = 0;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    const QVShopInfo* ShopInfo = nullptr;
    // Starts null; the constructor does not fill it.
    Entity* ShopRaceCarEntity = nullptr;
};

class ShopTankEntityData : public EntityData {
public:
    // Leaves ShopInfo null and PlayerId 0, so code reading this data must allow for a missing row.
    ShopTankEntityData(int typeId, engine::Vector3 position) : EntityData(typeId) { SetPosition(position); }
    ShopTankEntityData(int typeId, engine::Vector3 position, int seat, const QVShopInfo* row)
        : EntityData(typeId), ShopInfo(row), PlayerId(seat) {
        SetPosition(position);
    }
    Entity* m_tankEntity = nullptr;
    const QVShopInfo* ShopInfo = nullptr;
    int PlayerId = 0;
};

class ShopCutFruitBladeEntityData_Russian : public EntityData {
public:
    // Passes no position, scale or row: Scale stays at 1 and ShopInfo stays null.
    ShopCutFruitBladeEntityData_Russian(int typeId, int seat) : EntityData(typeId), PlayerId(seat) {}
    ShopCutFruitBladeEntityData_Russian(int typeId, engine::Vector3 position, engine::Vector3 scale, int seat,
                                        const QVShopInfo* row)
        : EntityData(typeId), PlayerId(seat), Scale(scale), ShopInfo(row) {
        SetPosition(position);
    }
    // Qualified because the field shares the type's name: inside this class a plain Entity means
    // the field.
    QV::Entity* Entity = nullptr;
    int PlayerId = 0;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    const QVShopInfo* ShopInfo = nullptr;
};

// Carries no goods row, unlike the car, tank and blade data; the seat is what tells one preview
// from another of the same type.
class ShopTictacPieceEntityData_Russian : public EntityData {
public:
    ShopTictacPieceEntityData_Russian(int typeId, engine::Vector3 position, int seat)
        : EntityData(typeId), PlayerID(seat) {
        SetPosition(position);
    }
    QV::Entity* Entity = nullptr;
    // Not a constructor argument: a new piece starts neither red nor selected.
    bool IsRed = false;
    bool IsSelected = false;
    engine::Vector2 PosIndex{};
    int PlayerID = 0;
};

// Also without a row: type id, position and seat are all it is given.
class ShopBallarmEntityData_Russian : public EntityData {
public:
    ShopBallarmEntityData_Russian(int typeId, engine::Vector3 position, int seat)
        : EntityData(typeId), PlayerID(seat) {
        SetPosition(position);
    }
    QV::Entity* Entity = nullptr;
    int PlayerID = 0;
};

// Fields are initialised in the order they are declared, whatever the initialiser list says, so
// keep the two in step.
class ShopHatEntityData_Russian : public EntityData {
public:
    ShopHatEntityData_Russian(int typeId, engine::Vector3 position, int seat, const QVShopInfo* row)
        : EntityData(typeId), ShopInfo(row), PlayerID(seat) {
        SetPosition(position);
    }
    QV::Entity* Entity = nullptr;
    const QVShopInfo* ShopInfo = nullptr;
    int PlayerID = 0;
};

// Row and seat are stored as given, so a null row reaches whoever reads ShopInfo.
class ShopStarShipEntityData_Russian : public EntityData {
public:
    ShopStarShipEntityData_Russian(int typeId, engine::Vector3 position, int seat, const QVShopInfo* row)
        : EntityData(typeId), ShopInfo(row), PlayerId(seat) {
        SetPosition(position);
    }
    QV::Entity* Entity = nullptr;
    const QVShopInfo* ShopInfo = nullptr;
    int PlayerId = 0;
};

}  // namespace QV::Main
