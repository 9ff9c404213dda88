// Which canvas sits above which: the root, the sorting canvas and the event camera are kept between
// queries, so every change of the tree or of a canvas's flags must show in the next answer.
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

TEST(CanvasTest, RootAndSortingCanvasFollowTheTreeAndTheFlags) {
    testsupport::Headless h;
    Canvas* root = uitest::MakeCanvas("Root");
    Canvas* other = uitest::MakeCanvas("Other", true);
    RectTransform* panel = uitest::MakeRect("Panel", &root->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* nested = panel->gameObject().AddComponent<Canvas>();
    RectTransform* leaf = uitest::MakeRect("Leaf", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* inner = leaf->gameObject().AddComponent<Canvas>();

    EXPECT_EQ(&inner->RootCanvas(), root);
    EXPECT_FALSE(inner->IsRootCanvas());
    EXPECT_EQ(&inner->SortingCanvas(), root);
    EXPECT_EQ(inner->EventCamera(), root->WorldCamera());

    nested->SetOverrideSorting(true);
    EXPECT_EQ(&inner->SortingCanvas(), nested);
    root->SetEnabled(false);  // the nested canvas is the topmost enabled one now
    EXPECT_EQ(&inner->RootCanvas(), nested);
    EXPECT_TRUE(nested->IsRootCanvas());
    root->SetEnabled(true);
    EXPECT_EQ(&inner->RootCanvas(), root);

    // Moved under the overlay canvas: its root, sorting canvas and camera (none) follow.
    panel->SetParent(&other->transform(), false);
    EXPECT_EQ(&inner->RootCanvas(), other);
    EXPECT_EQ(&inner->SortingCanvas(), nested);
    EXPECT_EQ(inner->EventCamera(), nullptr);
    nested->SetOverrideSorting(false);
    EXPECT_EQ(&inner->SortingCanvas(), other);

    // A canvas taken off an object, then one added above.
    GameObject* holder = &other->gameObject();
    GameObject::Destroy(other);
    h.Frame();
    EXPECT_EQ(&inner->RootCanvas(), nested);
    EXPECT_EQ(&leaf->gameObject().GetComponent<Canvas>()->RootCanvas(), nested);
    auto* again = holder->AddComponent<Canvas>();
    EXPECT_EQ(&inner->RootCanvas(), again);

    // A copy on another object finds its own root.
    GameObject* copy = GameObject::Instantiate(leaf->gameObject(), &root->transform());
    EXPECT_EQ(&copy->GetComponent<Canvas>()->RootCanvas(), root);
}

}  // namespace
