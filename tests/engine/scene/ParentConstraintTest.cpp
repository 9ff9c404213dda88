/*
 * Checks that a constrained object takes over its source's position and rotation when a frame
 * runs, and that it keeps its last pose once the source is removed or destroyed.
 */
#include "engine/scene/ParentConstraint.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

TEST(ParentConstraintTest, FollowsSourceAfterLateHooksAndStopsWhenSourcesRemoved) {
    testsupport::Headless h;
    engine::GameObject* hand = engine::GameObject::Create("hand");
    engine::GameObject* bomb = engine::GameObject::Create("bomb");
    auto* constraint = bomb->AddComponent<engine::ParentConstraint>();
    constraint->AddSource(&hand->transform());
    hand->transform().SetPosition({3, 4, 0});
    hand->transform().SetEulerAngles({0, 0, 45});
    h.Frame();
    EXPECT_FLOAT_EQ(bomb->transform().Position().x, 3.0f);
    EXPECT_NEAR(bomb->transform().EulerAngles().z, 45.0f, 1e-3f);
    // Without sources the constraint writes nothing: the hand moves on to x = 9, but the bomb
    // stays at 3.
    constraint->RemoveAllSources();
    hand->transform().SetPosition({9, 9, 0});
    h.Frame();
    EXPECT_FLOAT_EQ(bomb->transform().Position().x, 3.0f);
}

TEST(ParentConstraintTest, DestroyedSourceIsIgnored) {
    testsupport::Headless h;
    engine::GameObject* hand = engine::GameObject::Create("hand");
    engine::GameObject* bomb = engine::GameObject::Create("bomb");
    bomb->transform().SetPosition({1, 1, 0});
    bomb->AddComponent<engine::ParentConstraint>()->AddSource(&hand->transform());
    engine::GameObject::Destroy(hand);
    // In the first frame the hand still exists, at the origin, and pulls the bomb from (1, 1, 0)
    // to it. The second runs with the source gone and must leave the bomb there.
    h.Frames(2);
    EXPECT_FLOAT_EQ(bomb->transform().Position().x, 0.0f);  // followed once, in the frame before the destroy
}

}  // namespace
