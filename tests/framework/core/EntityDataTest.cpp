// Entity data: serial ids count down, the pool's reset keeps the info id and order.
#include "framework/core/EntityData.h"

#include <gtest/gtest.h>

#include "framework/core/ScriptShells.h"

namespace QV {
namespace {

// Checks the plain data records that are handed to an entity when it is shown: how they get their
// ids, what a reset clears and what it keeps, and how a record of a derived type travels through
// std::any and comes back as the base pointer. Serial ids come from one counter shared by all
// record types, so they are compared with each other and not with fixed numbers.
struct BallData : EntityData {
    using EntityData::EntityData;
};
struct EffectData : EntityDataAutoId {
    explicit EffectData(int typeId) : EntityDataAutoId(typeId) {}
};

TEST(EntityDataTest, TypeIdOnlyDataDrawsTheNextSerialIdsDownwards) {
    // This call uses up an id itself, so the next record gets before - 1. The three records must
    // stay in this order, because each one draws from the counter as it is constructed.
    const int before = EntityExtensionBase::GenerateSerialId();
    const BallData a(100);
    const BallData b(100);
    const EffectData c(200);
    EXPECT_EQ(a.Id(), before - 1);
    EXPECT_EQ(b.Id(), before - 2);
    EXPECT_EQ(c.Id(), before - 3);
    EXPECT_EQ(c.TypeId(), 200);
    EXPECT_LT(before, 0) << "the first id drawn is -1 or lower";
}

TEST(EntityDataTest, ConstructorsStartAtRest) {
    // With two arguments the first is the id and the second the type id, and no serial id is
    // drawn.
    const BallData data(7, 100);
    EXPECT_EQ(data.Id(), 7);
    EXPECT_EQ(data.Position().x, 0.0f);
    EXPECT_EQ(data.Rotation().w, 1.0f);
    EXPECT_EQ(data.ParentTransform(), nullptr);
}

TEST(EntityDataTest, ClearKeepsInfoIdAndOrder) {
    BallData data(7, 100);
    data.SetInfoId(30);
    data.m_order = 4;
    data.SetParentEntityId(9);
    data.SetPosition({1, 2, 3});
    data.Clear();
    EXPECT_EQ(data.Id(), 0);
    EXPECT_EQ(data.TypeId(), 0);
    EXPECT_EQ(data.ParentEntityId(), 0);
    EXPECT_EQ(data.Position().y, 0.0f);
    // After a reset the rotation's w is 0, while a newly constructed record has 1.
    EXPECT_EQ(data.Rotation().w, 0.0f);
    EXPECT_EQ(data.InfoId(), 30);
    EXPECT_EQ(data.m_order, 4);
    data.Fill(5, 6);
    EXPECT_EQ(data.Id(), 5);
    EXPECT_EQ(data.TypeId(), 6);
}

TEST(EntityDataTest, UserDataOfAnyDerivedTypeReadsAsTheBase) {
    KRXEntityData script;
    EntityDataAutoId automatic(3);
    EXPECT_EQ(EntityData::FromUserData(EntityData::AsUserData(&script)), &script);
    EXPECT_EQ(EntityData::FromUserData(EntityData::AsUserData(&automatic)), &automatic);
    // std::any matches only the exact stored type, so a pointer stored as appfw::IReference* is a
    // case of its own beside EntityData*. A null pointer, a foreign type and an empty any all read
    // as null.
    EXPECT_EQ(EntityData::FromUserData(std::any(static_cast<appfw::IReference*>(&script))), &script);
    EXPECT_EQ(EntityData::FromUserData(std::any(static_cast<EntityData*>(nullptr))), nullptr);
    EXPECT_EQ(EntityData::FromUserData(std::any(5)), nullptr);
    EXPECT_EQ(EntityData::FromUserData(std::any()), nullptr);
}

TEST(ScriptShellsTest, ScriptEntityDataFillsAndClears) {
    KRXEntityData data;
    data.Fill(3, 4, "Logic", 12);
    EXPECT_EQ(data.Id(), 3);
    EXPECT_EQ(data.HotfixEntityName, "Logic");
    // The cast must name the exact type that was stored; asking for a long here would throw.
    EXPECT_EQ(std::any_cast<int>(data.UserData), 12);
    data.Clear();
    EXPECT_TRUE(data.HotfixEntityName.empty());
    EXPECT_FALSE(data.UserData.has_value());
    const PredicateInt<int> twice = [](int v) { return 2 * v; };
    EXPECT_EQ(twice(4), 8);
}

}  // namespace
}  // namespace QV
