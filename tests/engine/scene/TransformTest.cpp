/*
 * Checks transforms through their public setters and getters: how poses combine along the parent
 * chain, what reparenting keeps, how siblings are ordered, and when versions and cached paths
 * change. Most results can be read straight after a call, because a getter reflects earlier
 * changes to the object or its ancestors without a frame. The application in the fixture supplies
 * the scene for the objects, and a frame is stepped only where a deferred destroy has to finish.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares by component with an absolute tolerance, since rotations by sine and cosine leave small
// rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    testsupport::Headless h;
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetPosition({1, 2, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees
    // to (0, 2, 0) and moves by (1, 2, 0) to (1, 4, 0).
    ExpectNear(child->transform().Position(), {1, 4, 0});
    EXPECT_NEAR(child->transform().EulerAngles().z, 90.0f, 1e-3f);
    child->transform().SetPosition({0, 0, 0});
    // The same steps undone in reverse: the origin minus (1, 2, 0) is (-1, -2, 0), turned back by
    // 90 degrees (-2, 1, 0), and halved (-1, 0.5, 0).
    ExpectNear(child->transform().LocalPosition(), {-1, 0.5f, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({5, 0, 0});
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({1, 1, 0});
    // With true the world position is kept and the local one is worked out anew, here (-4, 1, 0).
    a->transform().SetParent(&parent->transform(), true);
    ExpectNear(a->transform().Position(), {1, 1, 0});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 1, 0});
    // With false the local position (1, 1, 0) is kept, so the parent's offset of 5 moves the
    // object to x = 6.
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().Position(), {6, 1, 0});
}

TEST_F(TransformTest, ZeroScaleAxisNeverProducesNaN) {
    GameObject* parent = GameObject::Create("flat");
    parent->transform().SetLocalScale({2, 2, 0});
    GameObject* child = GameObject::Create("c", &parent->transform());
    // The parent's z scale is 0, so finding the local z would divide 5 by zero, and an infinity
    // multiplied by that scale again gives NaN. The local z must become 0 instead; x and y still
    // convert, to 1.5 and 2, and the world z of 5 is lost.
    child->transform().SetPosition({3, 4, 5});
    Vector3 local = child->transform().LocalPosition();
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z));
    EXPECT_FLOAT_EQ(local.z, 0.0f);
    ExpectNear(child->transform().Position(), {3, 4, 0});
}

TEST_F(TransformTest, ZeroQuaternionBecomesIdentity) {
    GameObject* go = GameObject::Create("q");
    // A quaternion of length zero describes no rotation, and normalizing it would divide by zero.
    go->transform().SetRotation(Quaternion{0, 0, 0, 0});
    EXPECT_TRUE(go->transform().Rotation() == Quaternion::Identity());
}

TEST_F(TransformTest, VersionAdvancesForMovedSubtreeOnly) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    GameObject* other = GameObject::Create("o");
    auto childVersion = child->transform().Version();
    auto otherVersion = other->transform().Version();
    // Only the parent is moved, yet the child's version must rise because its world pose changed.
    // Code that caches by version relies on this, and on unrelated objects keeping theirs.
    parent->transform().Translate({1, 0, 0});
    EXPECT_GT(child->transform().Version(), childVersion);
    EXPECT_EQ(other->transform().Version(), otherVersion);
}

TEST_F(TransformTest, SetPositionAndRotationMatchesTheTwoSettersAndMarksOnce) {
    // Root and under a moved, turned and scaled parent: the same bits as SetPosition then SetRotation.
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({1, 2, 3});
    parent->transform().SetEulerAngles({0, 0, 30});
    parent->transform().SetLocalScale({2, 0.5f, 1});
    // The cast gives both list elements the same type; a bare nullptr would stop the list's type
    // from being deduced.
    for (engine::Transform* under : {static_cast<engine::Transform*>(nullptr), &parent->transform()}) {
        GameObject* both = GameObject::Create("both", under);
        GameObject* apart = GameObject::Create("apart", under);
        GameObject* child = GameObject::Create("child", &both->transform());
        child->transform().SetLocalPosition({1, 0, 0});
        const Vector3 p{4, -5, 6};
        const Quaternion q = Quaternion::Euler(0, 0, 73);
        apart->transform().SetPosition(p);
        apart->transform().SetRotation(q);
        // Read after the child has been placed, so the difference below comes from the combined
        // setter alone.
        const auto version = both->transform().Version();
        const auto childVersion = child->transform().Version();
        both->transform().SetPositionAndRotation(p, q);
        const engine::Transform& a = apart->transform();
        const engine::Transform& b = both->transform();
        // Exact equality is intended: the combined setter must do the same arithmetic as the two
        // single ones, not just come close.
        EXPECT_EQ(b.LocalPosition().x, a.LocalPosition().x);
        EXPECT_EQ(b.LocalPosition().y, a.LocalPosition().y);
        EXPECT_EQ(b.LocalPosition().z, a.LocalPosition().z);
        EXPECT_EQ(b.LocalRotation().x, a.LocalRotation().x);
        EXPECT_EQ(b.LocalRotation().y, a.LocalRotation().y);
        EXPECT_EQ(b.LocalRotation().z, a.LocalRotation().z);
        EXPECT_EQ(b.LocalRotation().w, a.LocalRotation().w);
        // One step, not two: position and rotation count as a single change. The child need only
        // advance.
        EXPECT_EQ(b.Version(), version + 1);
        EXPECT_GT(child->transform().Version(), childVersion);
        ExpectNear(child->transform().Position(), b.TransformPoint({1, 0, 0}));
    }
}

TEST_F(TransformTest, TranslateInSelfSpaceFollowsOwnUp) {
    GameObject* go = GameObject::Create("rocket");
    go->transform().SetEulerAngles({0, 0, 90});
    go->transform().Translate({0, 1, 0});
    // Without a space argument the offset is taken along the object's own axes. After a turn of 90
    // degrees about z its up points along world -x.
    ExpectNear(go->transform().Position(), {-1, 0, 0});
}

TEST_F(TransformTest, SiblingIndexReordersChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &parent->transform());
    GameObject* b = GameObject::Create("b", &parent->transform());
    GameObject* c = GameObject::Create("c", &parent->transform());
    // The order goes from a, b, c to b, c, a. Moving c to index 0 then gives c, b, a, so a keeps
    // index 2.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(2), a);
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // Taking this parent would close a loop in which a walk up to the root never ends. The call
    // must leave both links as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Parent(), nullptr);
    EXPECT_EQ(b->transform().Parent(), &a->transform());
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->transform().SetParent(&hidden->transform());
    // The object's own active flag was not touched; the inactive parent alone switches it off, and
    // this counts as one deactivation.
    EXPECT_FALSE(go->ActiveInHierarchy());
    EXPECT_EQ(go->DeactivationCount(), 1u);
}

TEST_F(TransformTest, SharedPathIsReusedUntilARenameOrReparent) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf (1)", &mid->transform());
    GameObject* other = GameObject::Create("Other");
    const engine::Transform& t = leaf->transform();

    const auto first = t.SharedPath();
    EXPECT_EQ(*first, "Root/Mid/Leaf (1)");
    // Compares addresses, not text: an unchanged path must come from the cache without building a
    // new string.
    EXPECT_EQ(t.SharedPath().get(), first.get());  // nothing changed: the same string
    mid->SetName("Mid");                            // same name again: still valid
    EXPECT_EQ(t.SharedPath().get(), first.get());

    // A rename of an ancestor is seen below it; the old string stays intact for whoever holds it.
    mid->SetName("Middle");
    EXPECT_EQ(*t.SharedPath(), "Root/Middle/Leaf (1)");
    EXPECT_EQ(*first, "Root/Mid/Leaf (1)");
    static_cast<engine::Object*>(mid)->SetName("Mid2");  // through the base: still seen
    EXPECT_EQ(*t.SharedPath(), "Root/Mid2/Leaf (1)");
    mid->SetName("Middle");

    // A reparent of an ancestor, then of the object itself, and a move to the root.
    mid->transform().SetParent(&other->transform());
    // The leaf was not touched itself; its cached path must go stale because an ancestor moved.
    EXPECT_EQ(*t.SharedPath(), "Other/Middle/Leaf (1)");
    leaf->transform().SetParent(&root->transform());
    EXPECT_EQ(*t.SharedPath(), "Root/Leaf (1)");
    EXPECT_EQ(t.Path(), "Root/Leaf (1)");
    // A null parent makes the object a root, so its path is just its name, with no slash in front.
    leaf->transform().SetParent(nullptr);
    EXPECT_EQ(*t.SharedPath(), "Leaf (1)");

    // Destroying the old parent leaves the paths of others alone; an empty name gives an empty segment.
    GameObject::Destroy(mid);
    // Completes the deferred destroy. The leaf left this parent earlier, so it is not part of the
    // destroyed subtree.
    h.Frame();
    root->SetName("");
    GameObject* under = GameObject::Create("U", &root->transform());
    // The separator is written even after an empty name, so the path is "/U" and differs from that
    // of a root called "U".
    EXPECT_EQ(*under->transform().SharedPath(), "/U");
    EXPECT_EQ(*t.SharedPath(), "Leaf (1)");
}

}  // namespace
