/*
 * Checks that a handle to a destroyed object reads as empty and never matches a later object, and
 * that a default handle is null.
 */
#include "engine/core/Handle.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

TEST(HandleTest, StaleHandleStaysEmptyWhenSlotIsReused) {
    testsupport::Headless h;
    engine::GameObject* first = engine::GameObject::Create("first");
    engine::Handle<engine::GameObject> stale(first);
    // Copied now, because the object must not be read through the pointer once it is destroyed.
    const int64_t firstId = first->InstanceId();
    engine::GameObject::Destroy(first);
    h.Frame();
    engine::GameObject* second = engine::GameObject::Create("second");
    EXPECT_FALSE(stale);
    EXPECT_NE(second->InstanceId(), firstId);
    engine::Handle<engine::GameObject> fresh(second);
    EXPECT_EQ(fresh.Get(), second);
    EXPECT_FALSE(fresh == stale);
}

TEST(HandleTest, DefaultHandleIsNull) {
    engine::Handle<engine::GameObject> h;
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(h, nullptr);
}

}  // namespace
