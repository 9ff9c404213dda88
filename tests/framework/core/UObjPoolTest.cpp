// Pool parking: gets, releases (twice), release-all, trimming, template swaps, and the hidden holder.
#include "framework/core/UObjPool.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "tests/support/Headless.h"

namespace {

using QV::Main::UObjPool;
using QV::Main::UObjPoolHelper;

// Drives the pool through its whole cycle: a copy of a template is handed out, parked inactive
// under a shared hidden holder, handed out again, and finally destroyed. Coin is an empty
// component that gives the pool a type to copy. PoolSize counts the copies both in use and parked,
// PoolHideItemSize only the parked ones, and the tests follow both numbers through every step.
// Destroyed objects last until the frame ends, so a test that checks for their end must run a
// frame.
class Coin : public engine::Component {
    ENGINE_COMPONENT(Coin)
};

class UObjPoolTest : public ::testing::Test {
protected:
    Coin* MakeModel(const char* name) {
        auto* object = engine::GameObject::Create(name);
        // A scale other than 1 lets ParentAndScale tell a copied template scale from a default
        // one.
        object->transform().SetLocalScale({2, 2, 2});
        return object->AddComponent<Coin>();
    }
    testsupport::Headless h;
};

TEST_F(UObjPoolTest, ReleasingTwiceChangesNothing) {
    UObjPool<Coin> pool(MakeModel("coin"));
    Coin* first = pool.GetObject();
    Coin* second = pool.GetObject();
    ASSERT_NE(first, second);
    pool.ReleaseObject(first);
    // If the second release parked the copy again, two later calls to GetObject could hand the
    // same object to two owners.
    pool.ReleaseObject(first);
    EXPECT_EQ(pool.PoolSize(), 2);
    EXPECT_EQ(pool.PoolHideItemSize(), 1);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), UObjPoolHelper::GetHideInstance());
    EXPECT_TRUE(second->gameObject().ActiveSelf());
    pool.ReleaseObject(nullptr);
    EXPECT_EQ(pool.PoolHideItemSize(), 1);
    // The parked copy comes back first, active again.
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
}

TEST_F(UObjPoolTest, ReleaseAllThenGetReusesTheLastCopy) {
    UObjPool<Coin> pool(MakeModel("coin"));
    std::vector<Coin*> copies{pool.GetObject(), pool.GetObject(), pool.GetObject()};
    pool.ReleaseAllObject();
    EXPECT_EQ(pool.PoolHideItemSize(), 3);
    // Parked copies are taken from the end of the list, so the copy parked last is the first to
    // return.
    EXPECT_EQ(pool.GetObject(), copies.back());
    EXPECT_EQ(pool.PoolSize(), 3);

    // Two of these copies are still parked and one is in use; the parked ones are skipped, which
    // leaves three parked, not five.
    pool.ReleaseObjectList(copies);
    // Trimming removes parked copies and lowers both counts: 3 - 2 leaves 1.
    pool.Destroy(2);
    EXPECT_EQ(pool.PoolSize(), 1);
    EXPECT_EQ(pool.PoolHideItemSize(), 1);
    // Asking for more than is parked stops at zero.
    pool.Destroy(5);
    EXPECT_EQ(pool.PoolSize(), 0);
    EXPECT_EQ(pool.PoolHideItemSize(), 0);
}

TEST_F(UObjPoolTest, ParentAndScale) {
    Coin* model = MakeModel("coin");
    UObjPool<Coin> pool(model);
    auto* parent = engine::GameObject::Create("parent");
    Coin* copy = pool.GetObject(&parent->transform());
    EXPECT_EQ(copy->transform().Parent(), &parent->transform());
    EXPECT_EQ(copy->transform().LocalScale(), (engine::Vector3{2, 2, 2}));
    // An explicit scale replaces the template's; without one, the copy above keeps 2, 2, 2 even
    // under a parent.
    Coin* other = pool.GetObject(&parent->transform(), {3, 3, 3});
    EXPECT_EQ(other->transform().LocalScale(), (engine::Vector3{3, 3, 3}));
}

TEST_F(UObjPoolTest, ResetPoolWithAnotherTemplateDestroysTheOldCopies) {
    Coin* coin = MakeModel("coin");
    Coin* star = MakeModel("star");
    std::unique_ptr<UObjPool<Coin>> pool;
    // The pool pointer starts empty, so this call creates the pool; later calls with it reset the
    // existing one.
    UObjPool<Coin>::GetUObjPool(pool, coin);
    Coin* copy = pool->GetObject();
    // A handle turns false once its object is destroyed, which a raw pointer could not show.
    engine::Handle<Coin> copyHandle(copy);
    EXPECT_TRUE(pool->EqualsModel(coin));

    UObjPool<Coin>::GetUObjPool(pool, coin);  // the same template: everything parks
    EXPECT_EQ(pool->PoolHideItemSize(), 1);

    // Ownership moves to an interface pointer because CreatePool works on that type; pool is empty
    // from here on.
    std::unique_ptr<QV::Main::IUObjPool<Coin>> same(std::move(pool));
    UObjPoolHelper::CreatePool(same, star);
    EXPECT_TRUE(same->EqualsModel(star));
    // The count drops at once, though the old copy itself exists until the frame ends.
    EXPECT_EQ(same->PoolSize(), 0);
    h.Frame();  // destruction takes effect at the end of the frame
    EXPECT_FALSE(copyHandle);
    EXPECT_NE(same->GetObject(), nullptr);
}

// Every call must return the same holder, and it must be inactive so that whatever is parked below
// it is inactive in the scene too.
TEST_F(UObjPoolTest, HolderIsOneHiddenObject) {
    engine::Transform* holder = UObjPoolHelper::GetHideInstance();
    EXPECT_EQ(holder, UObjPoolHelper::GetHideInstance());
    EXPECT_FALSE(holder->gameObject().ActiveSelf());
    EXPECT_EQ(holder->gameObject().Name(), "UObjPoolHelper");
}

}  // namespace
