// Orientation layouts: which tree applies for a screen shape, what a layout copies, duplicate and missing
// paths, the hand placements, and the routine variants.
#include "framework/ui/UIOrientation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"

using namespace engine;
using QV::UIOrientation;

namespace {

RectTransform* Node(const std::string& name, Transform* parent, Vector3 position = {},
                    Vector2 size = {10, 10}) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform& r = RectTransform::Of(*go);
    r.SetSizeDelta(size);
    r.SetPosition(position);
    return &r;
}

class UIOrientationTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    GameObject* root = GameObject::Create("Root");
    RectTransform *a = nullptr, *b = nullptr, *c = nullptr;
    int callbacks = 0;

    // Live: A (with child B) and C. Portrait: A, A/B, a second A, Ghost, LEFT/A. Landscape: A,
    // LEFT/A, RIGHT/A, and A/B below a nested marker.
    void SetUp() override {
        RectTransform::Of(*root);
        a = Node("A", &root->transform(), {1, 1, 0});
        b = Node("B", a, {2, 2, 0});
        c = Node("C", &root->transform(), {3, 3, 0});

        Transform* portrait = Node("PORTRAIT", &root->transform());
        RectTransform* pa = Node("A", portrait, {10, 20, 0}, {50, 60});
        pa->SetLocalScale({2, 2, 1});
        pa->SetRotation(Quaternion::Euler(0, 0, 90));
        Node("B", pa, {15, 25, 0}, {5, 6});
        Node("A", portrait, {-999, -999, 0}, {1, 1});  // same path: the first one wins
        Node("Ghost", portrait, {7, 7, 0});
        Node("A", Node("LEFT", portrait), {-100, 0, 0}, {1, 1});

        Transform* landscape = Node("LANDSCAPE", &root->transform());
        Node("A", landscape, {300, 0, 0}, {80, 40});
        Node("A", Node("LEFT", landscape), {-300, 5, 0}, {2, 2});
        Node("A", Node("RIGHT", landscape), {300, 5, 0}, {2, 2});
        // A nested marker restarts the keys: this is A/B, not Group/LANDSCAPE/A/B.
        Node("B", Node("A", Node("LANDSCAPE", Node("Group", landscape))), {44, 44, 0});
    }

    UIOrientation* Attach() {
        root->SetActive(false);
        auto* o = root->AddComponent<UIOrientation>();
        o->SetCallBreak([this] { ++callbacks; });
        root->SetActive(true);
        return o;
    }
};

TEST_F(UIOrientationTest, GathersKeysFromBothTreesAndOnlyLiveMatches) {
    UIOrientation* o = Attach();
    std::string portraitKeys, landscapeKeys, contents;
    for (const auto& [key, t] : o->PortraitDic()) portraitKeys += key + ",";
    for (const auto& [key, t] : o->LandscapeDic()) landscapeKeys += key + ",";
    for (const auto& [key, t] : o->ContentsDic()) contents += key + ",";
    EXPECT_EQ(portraitKeys, "A,A/B,Ghost,LEFT,LEFT/A,");
    EXPECT_EQ(landscapeKeys, "A,A/B,Group,LEFT,LEFT/A,RIGHT,RIGHT/A,");
    EXPECT_EQ(contents, "A,A/B,");
    EXPECT_EQ(o->PortraitDic().at("A")->Position(), Vector3(10, 20, 0));  // not the later duplicate
    EXPECT_EQ(b->Position(), Vector3(44, 44, 0));                         // landscape applied
}

TEST_F(UIOrientationTest, EnablingAppliesTheLayoutOfTheScreenShape) {
    struct Case {
        int width, height;
        UIOrientation::Orientation expected;
        Vector3 aPosition;
    };
    const Case cases[] = {
        {1280, 720, UIOrientation::Orientation::LANDSCAPE, {300, 0, 0}},
        {720, 1280, UIOrientation::Orientation::PORTRAIT, {10, 20, 0}},
        {800, 800, UIOrientation::Orientation::PORTRAIT, {10, 20, 0}},  // square counts as portrait
    };
    UIOrientation* o = Attach();
    int expectedCallbacks = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
        Screen::SetResolution(k.width, k.height);
        a->SetPosition({1, 1, 0});
        root->SetActive(false);
        root->SetActive(true);  // every enable applies again
        EXPECT_EQ(o->GetOrientation(), k.expected);
        EXPECT_EQ(a->Position(), k.aPosition);
        EXPECT_EQ(c->Position(), Vector3(3, 3, 0));  // no placeholder: left alone
        EXPECT_EQ(callbacks, ++expectedCallbacks);
    }
}

TEST_F(UIOrientationTest, PortraitLayoutCopiesPositionScaleRotationAndSize) {
    Screen::SetResolution(720, 1280);
    Attach();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(a->Position(), Vector3(10, 20, 0));
    EXPECT_EQ(a->LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(a->Rotation(), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(a->SizeDelta(), Vector2(50, 60));
    // The child is placed after its parent, so the parent's move does not carry it off.
    EXPECT_EQ(b->Position(), Vector3(15, 25, 0));
    EXPECT_EQ(b->SizeDelta(), Vector2(5, 6));
}

TEST_F(UIOrientationTest, OnlyAPortraitTreeInLandscapeAppliesNothingButStillCallsBack) {
    GameObject::Destroy(&root->transform().Find("LANDSCAPE")->gameObject());
    h.Frame();
    UIOrientation* o = Attach();  // 1280x720
    EXPECT_TRUE(o->LandscapeDic().empty());
    EXPECT_EQ(o->GetOrientation(), UIOrientation::Orientation::LANDSCAPE);
    EXPECT_EQ(a->Position(), Vector3(1, 1, 0));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UIOrientationTest, FirstFrameMeasuresAgainWithoutApplying) {
    UIOrientation* o = Attach();  // landscape applied
    Screen::SetResolution(720, 1280);
    h.Frame();
    EXPECT_EQ(o->GetOrientation(), UIOrientation::Orientation::PORTRAIT);
    EXPECT_EQ(a->Position(), Vector3(300, 0, 0));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UIOrientationTest, HandPlacementMovesOnlyPositionsFromTheCurrentOrientationTree) {
    UIOrientation* o = Attach();  // landscape: A at (300, 0), size 80x40
    o->DoLeft();
    EXPECT_EQ(o->GetLeftRightHand(), UIOrientation::LeftRightHand::Left);
    EXPECT_EQ(a->Position(), Vector3(-300, 5, 0));
    EXPECT_EQ(a->SizeDelta(), Vector2(80, 40));  // size from the orientation layout stays
    o->DoRight();
    EXPECT_EQ(a->Position(), Vector3(300, 5, 0));
    EXPECT_EQ(callbacks, 1);  // hand placements call nothing

    // An orientation change does not re-apply the hand; CheckLeftRight does, with the new tree.
    o->DoLeft();
    o->DoPortrait();
    EXPECT_EQ(a->Position(), Vector3(10, 20, 0));
    o->CheckLeftRight();
    EXPECT_EQ(a->Position(), Vector3(-100, 0, 0));
    EXPECT_EQ(c->Position(), Vector3(3, 3, 0));
}

TEST_F(UIOrientationTest, RoutinesWaitForTheNextFixedStep) {
    UIOrientation* o = Attach();
    h.Frame();
    o->StartRoutine(o->OnPortrait());
    EXPECT_EQ(o->GetOrientation(), UIOrientation::Orientation::LANDSCAPE);
    EXPECT_EQ(callbacks, 1);
    h.Frame();
    EXPECT_EQ(o->GetOrientation(), UIOrientation::Orientation::PORTRAIT);
    EXPECT_EQ(a->Position(), Vector3(10, 20, 0));
    o->StartRoutine(o->OnLandscape());
    h.Frame();
    EXPECT_EQ(a->Position(), Vector3(300, 0, 0));
    EXPECT_EQ(callbacks, 3);
}

TEST_F(UIOrientationTest, ReplacedCallbackIsTheOnlyOneCalled) {
    UIOrientation* o = Attach();
    int other = 0;
    o->SetCallBreak([&other] { ++other; });
    o->DoLandscape();
    o->DoCallBreak();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(other, 2);
    o->SetCallBreak({});
    o->DoCallBreak();  // none stored: nothing happens
    EXPECT_EQ(other, 2);
}

}  // namespace
