// Entity data of the air-fighter race: records the manager keeps, one per rules slot, that name the rules' object they show: a fighter by
// seat (400001), an enemy plane (400002), bullets (400003, 400004), a power-up (400005), a cloud (400006),
// an island (400007) by slot and id, the crash effect (400008) and the sea that runs the steps (400012).
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/EntityData.h"

namespace QV::Main {

// A record of a rules object: its slot and the id it had when shown (a reused slot has another id).
class ZephraFightersItemData_Russian : public EntityData {
public:
    explicit ZephraFightersItemData_Russian(int typeId) : EntityData(typeId) {}
    void Clear() override {
        EntityData::Clear();
        Slot = -1;
        ItemId = 0;
        PlayerID = -1;
    }

    int Slot = -1;
    int ItemId = 0;
    int PlayerID = -1;
};

template <int Type>
class ZephraFightersRecord_Russian : public ZephraFightersItemData_Russian {
public:
    static constexpr int kTypeId = Type;
    ZephraFightersRecord_Russian() : ZephraFightersItemData_Russian(Type) {}
    // The record made ready for a new show: a fresh serial id, its place and what it shows.
    ZephraFightersRecord_Russian* Renew(engine::Vector3 position, int slot, int itemId, int seat) {
        Clear();
        Fill(EntityExtensionBase::GenerateSerialId(), Type);
        SetPosition(position);
        Slot = slot;
        ItemId = itemId;
        PlayerID = seat;
        return this;
    }
};

class ZephraFightersPlayerPlaneEntityData_Russian : public ZephraFightersRecord_Russian<400001> {};
class ZephraFightersEnemyPlaneEntityData_Russian : public ZephraFightersRecord_Russian<400002> {};
class ZephraFightersPlayerBulletEntityData_Russian : public ZephraFightersRecord_Russian<400003> {};
class ZephraFightersEnemyBulletEntityData_Russian : public ZephraFightersRecord_Russian<400004> {};
class ZephraFightersPropsEntityData_Russian : public ZephraFightersRecord_Russian<400005> {};
class ZephraFightersCloudEntityData_Russian : public ZephraFightersRecord_Russian<400006> {};
class ZephraFightersIslandEntityData_Russian : public ZephraFightersRecord_Russian<400007> {};
class ZephraFightersCrashEffectEntityData_Russian : public ZephraFightersRecord_Russian<400008> {};
class ZephraFightersSeaEntityData_Russian : public ZephraFightersRecord_Russian<400012> {};

}  // namespace QV::Main
