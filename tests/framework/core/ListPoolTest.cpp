// List pool: new lists when empty, LIFO reuse, lists come back cleared with their capacity.
#include "framework/core/ListPool.h"

#include <string>

#include <gtest/gtest.h>

namespace QV {
namespace {

// Checks that the pool hands returned lists out again with their storage intact. Each element type
// has a static pool that outlives a test, so the tests start with Recycle. Spawn passes ownership
// to the caller and Despawn takes it back by move.
TEST(ListPoolTest, SpawnOnEmptyPoolMakesANewList) {
    ListPool<int>::Recycle();
    auto list = ListPool<int>::Spawn();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    // Count covers the lists waiting in the pool, not those handed out.
    EXPECT_EQ(ListPool<int>::Count(), 0u);
}

TEST(ListPoolTest, DespawnClearsAndKeepsCapacityThenSpawnReusesIt) {
    ListPool<int>::Recycle();
    auto list = ListPool<int>::Spawn();
    *list = {1, 2, 3, 4, 5};
    const auto capacity = list->capacity();
    const auto* address = list.get();
    ListPool<int>::Despawn(std::move(list));
    EXPECT_EQ(ListPool<int>::Count(), 1u);
    auto again = ListPool<int>::Spawn();
    // The same address and capacity show that the vector itself was reused, not replaced by a new
    // one.
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
}

TEST(ListPoolTest, LastReturnedComesFirstAndRecycleDropsAll) {
    ListPool<std::string>::Recycle();
    // ListPools picks the pool from the element type and works on the same one as
    // ListPool<std::string>.
    auto a = ListPools::Spawn<std::string>();
    auto b = ListPools::Spawn<std::string>();
    const auto* addressB = b.get();
    ListPools::Despawn(std::move(a));
    ListPools::Despawn(std::move(b));
    auto first = ListPools::Spawn<std::string>();
    EXPECT_EQ(first.get(), addressB);
    ListPool<std::string>::Recycle();
    EXPECT_EQ(ListPool<std::string>::Count(), 0u);
    // This list was out during the Recycle above and is still usable; it is returned and then
    // dropped as well.
    ListPools::Despawn(std::move(first));
    ListPool<std::string>::Recycle();
}

}  // namespace
}  // namespace QV
