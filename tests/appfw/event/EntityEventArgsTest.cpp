// EntityEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/EntityEventArgs.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace appfw {
namespace {

// Takes the three entity event records from creation to release: ids and fields are compared
// first, then the same pointers are read again to see the fields reset. Those late reads work
// because released records stay in the pool, which the fixture empties only in TearDown.
class EntityEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(EntityEventArgsTest, CreateFillsAndReleaseClears) {
    // Only the pointer value is compared, so any address will do, but it must not be null or the
    // reset check after release would prove nothing.
    auto* fakeEntity = reinterpret_cast<Entity*>(this);  // never dereferenced
    auto* shown = ShowEntitySuccessEventArgs::Create(fakeEntity, "Bullet", 3);
    auto* failed = ShowEntityFailureEventArgs::Create(-1, "Bullet", "Entity/Bullet", "Game", "no asset", {});
    // The ids -1 and -2 differ from each other and from the 0 that Clear leaves behind, so neither
    // a swapped nor an unset id can pass.
    auto* hidden = HideEntityCompleteEventArgs::Create(-2, "Entity/Bullet", "Game", {});
    EXPECT_EQ(shown->Id(), ShowEntitySuccessEventArgs::EventId);
    EXPECT_EQ(failed->Id(), ShowEntityFailureEventArgs::EventId);
    EXPECT_EQ(hidden->Id(), HideEntityCompleteEventArgs::EventId);
    EXPECT_EQ(shown->entity, fakeEntity);
    EXPECT_EQ(shown->entityLogicType, "Bullet");
    EXPECT_EQ(failed->entityId, -1);
    EXPECT_EQ(failed->entityAssetName, "Entity/Bullet");
    EXPECT_EQ(failed->entityGroupName, "Game");
    EXPECT_EQ(failed->errorMessage, "no asset");
    EXPECT_EQ(hidden->entityId, -2);
    for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{shown, failed, hidden})
        ReferencePool::Release(e);
    EXPECT_TRUE(shown->entity == nullptr && shown->entityLogicType.empty() && !shown->userData.has_value());
    EXPECT_TRUE(failed->entityId == 0 && failed->errorMessage.empty());
    EXPECT_TRUE(hidden->entityAssetName.empty());
}

}  // namespace
}  // namespace appfw
