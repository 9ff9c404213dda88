// Entity data of the fruit duel: the two blades, the target with its fruit faces, and the three pooled
// effects (juice splash, knock-back sparks, bomb explosion).
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityData.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

// Carries what the duel's entities need when they are shown. Blade and target data also hold a
// handle to the shown object, which Entity resolves to its component; effect data comes from the
// pool through Create and goes back when its entity hides. Values mostly flow from data to entity,
// but the target writes its present juice colour back so that a cut can pass it to the splash.
class QVShopInfo;
class CutFruitBladeEntity_Russian;
class CutFruitFruitEntity_Russian;

// A fruit's two halves and its juice colour.
struct DoubleFaceFruit {
    // The strings are taken by value and moved into place, which saves a copy for temporaries.
    DoubleFaceFruit(std::string up, std::string down, engine::Color colour)
        : upImgPath(std::move(up)), downImgPath(std::move(down)), warterColor(colour) {}
    std::string upImgPath;
    std::string downImgPath;
    engine::Color warterColor;
};

class CutFruitBladeEntityData_Russian : public EntityData {
public:
    explicit CutFruitBladeEntityData_Russian(int typeId) : EntityData(typeId) {}
    CutFruitBladeEntityData_Russian(int typeId, PlayerId player) : EntityData(typeId), m_PlayerId(player) {}
    CutFruitBladeEntityData_Russian(int typeId, PlayerId player, const QVShopInfo* shopInfo)
        : EntityData(typeId), m_PlayerId(player), ShopInfo(shopInfo) {}

    // The shown blade, or null.
    CutFruitBladeEntity_Russian* Entity() const;
    engine::Handle<engine::GameObject> EntityObject;
    // Player0 belongs to neither side: such a blade is not dressed or placed, and its cuts make no
    // splash.
    PlayerId m_PlayerId = PlayerId::Player0;
    // Borrowed, not owned. The blade keeps the same pointer while shown, so the item must live at
    // least that long; null selects the default sprite.
    const QVShopInfo* ShopInfo = nullptr;
};

class CutFruitFruitEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 190002;
    explicit CutFruitFruitEntityData_Russian(int typeId = kTypeId) : EntityData(typeId) {}

    CutFruitFruitEntity_Russian* Entity() const;
    engine::Handle<engine::GameObject> EntityObject;
    // Chance that a change brings something that must not be cut. At 0.5, a draw of 0.3 gives such
    // a target and 0.7 gives a fruit.
    float unfuPercent = 0.5f;
    // Set at each change to a fruit; other targets leave the previous colour here.
    engine::Color warterColor = engine::Color::white();
};

class CutFruitWoarterEffEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 190003;
    static CutFruitWoarterEffEntityData_Russian* Create(int typeId, engine::Vector3 pos,
                                                        engine::Color startColor, engine::Color color2);
    static void RemoveAll();

    PlayerId m_PlayerId = PlayerId::Player0;
    int OwnerId = 0;
    engine::Color startColor = engine::Color::white();
    engine::Color bladeLightColor = engine::Color::white();
};

class CutFruitShakeEffEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 190004;
    // Rotated by the Euler angles in degrees, at the origin.
    static CutFruitShakeEffEntityData_Russian* Create(int typeId, engine::Vector3 rota);
    static void RemoveAll();

    PlayerId m_PlayerId = PlayerId::Player0;
    int OwnerId = 0;
    engine::Color startColor = engine::Color::white();
};

class CutFruitBombBoomEffectEntityData_Russian : public EntityData {
public:
    static constexpr int kTypeId = 190009;
    static CutFruitBombBoomEffectEntityData_Russian* Create(int typeId, engine::Vector3 pos);
    static void RemoveAll();
};

}  // namespace QV::Main
