/*
 * Checks how renderers, sorting groups, cameras and draw sources turn into one ordered draw list.
 * A test sets up objects with Add, runs headless frames to build the list, and compares the sprite
 * names that Order reads back from it. The camera ranks first in the sort, then layer, order and
 * distance, and items with equal keys keep the order they were emitted in. Further tests cover the
 * quad's screen position, the visibility hooks and the list handed to the backend.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

class RenderSystemTest : public ::testing::Test {
protected:
    // The name goes to both the object and its sprite, so a test can look an item up by either;
    // Order reads the sprite's.
    SpriteRenderer* Add(const std::string& name, int order, Vector3 pos = {}, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::CreateShape(name, {50, 50}, SpriteShape::Rect, Color::white()));
        sr->SetSortingOrder(order);
        return sr;
    }
    // Copies the names out, so the result does not depend on the list after a later frame.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const DrawItem& item : RenderSystem::Current().CurrentDrawList().items) names.push_back(item.sprite);
        return names;
    }
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
};

TEST_F(RenderSystemTest, OrderFollowsLayerThenOrderThenDistanceThenCreation) {
    Add("front", 5);
    Add("back", -1);
    // z 3 is farther from the camera than z 0, and z -1 is nearer. Farther items are drawn first,
    // so nearer ones cover them. firstTie and secondTie have equal keys and fall back to creation
    // order.
    Add("farTie", 0, {0, 0, 3});
    Add("nearTie", 0, {0, 0, -1});
    Add("firstTie", 0);
    Add("secondTie", 0);
    SpriteRenderer* top = Add("topLayer", -100);
    // The layer outranks the order: -100 on layer 1 still comes after 5 on the default layer.
    top->SetSortingLayerID(1);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "farTie", "firstTie", "secondTie", "nearTie", "front",
                                                 "topLayer"}));
}

TEST_F(RenderSystemTest, SortingGroupDrawsItsRenderersAsOneUnit) {
    GameObject* groupGo = GameObject::Create("group");
    auto* group = groupGo->AddComponent<SortingGroup>();
    // The orders 60 and 40 count only inside the group. Against outsiders both stand at the
    // group's 10, so inner60 is drawn before outside11.
    group->SetSortingOrder(10);
    Add("inner60", 60, {}, &groupGo->transform());
    Add("inner40", 40, {}, &groupGo->transform());
    Add("outside20", 20);
    Add("outside11", 11);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"inner40", "inner60", "outside11", "outside20"}));
    // 15 falls between 11 and 20, so the pair moves as a block and no outsider slips between its
    // members.
    group->SetSortingOrder(15);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"outside11", "inner40", "inner60", "outside20"}));
}

TEST_F(RenderSystemTest, SortingGroupFollowsHierarchyAndComponentChanges) {
    // The renderer keeps the group it found; each kind of change must be seen in the next frame.
    GameObject* groupGo = GameObject::Create("group");
    // Starts without a parent, so its own 50 puts it after outside's 20.
    SpriteRenderer* inner = Add("inner", 50);
    Add("outside", 20);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"outside", "inner"}));
    auto* group = groupGo->AddComponent<SortingGroup>();  // a group appears on a future parent
    group->SetSortingOrder(10);
    // From here the group's 10 stands in for inner's 50 and beats outside's 20.
    inner->transform().SetParent(&groupGo->transform());  // moved under it
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"inner", "outside"}));
    inner->transform().SetParent(nullptr);  // moved out again
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"outside", "inner"}));
    inner->transform().SetParent(&groupGo->transform());
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"inner", "outside"}));
    // Destroys the component and not its object: inner keeps its parent but must go back to
    // sorting by its own 50.
    GameObject::Destroy(group);  // the group goes
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"outside", "inner"}));
    // One more frame shows that the removed group does not come back from anything kept.
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"outside", "inner"}));
}

TEST_F(RenderSystemTest, AKeptOrderIsDroppedWhenAKeyChanges) {
    SpriteRenderer* a = Add("a", 3);
    Add("b", 2);
    Add("c", 1);
    for (int frame = 0; frame < 2; ++frame) {  // the second frame takes the first frame's order
        h.Frame();
        EXPECT_EQ(Order(), (std::vector<std::string>{"c", "b", "a"}));
    }
    // 0 is below c's 1 and b's 2, so a goes from last to first; an order kept from the frame
    // before would still give c, b, a.
    a->SetSortingOrder(0);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c", "b"}));
    // The kept order covers three items and can not serve four; -1 sorts d to the front.
    Add("d", -1);  // one more item
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "a", "c", "b"}));
}

TEST_F(RenderSystemTest, CamerasDrawInOrderAndCullByLayer) {
    Camera* ui = Camera::CreateUI();
    SpriteRenderer* world = Add("world", 100);
    SpriteRenderer* button = Add("button", -100);
    // The layer decides which camera draws the button: it leaves the main camera's pass and joins
    // the UI camera's.
    button->gameObject().SetLayer(Camera::kUILayer);
    (void)world;
    h.Frame();
    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[0].camera, "Main Camera");
    EXPECT_EQ(list.passes[1].camera, "UICamera");
    EXPECT_EQ(list.passes[1].clear, CameraClearFlags::Depth);
    // 100 comes before -100 here because the camera counts before the sorting order.
    EXPECT_EQ(Order(), (std::vector<std::string>{"world", "button"}));
    EXPECT_EQ(list.items[0].pass, 0);
    EXPECT_EQ(list.items[1].pass, 1);
    EXPECT_EQ(list.items[1].Source(), "button");
    // The main camera does not take over the UI layer, so the button is drawn by nobody.
    ui->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"world"}));
}

TEST_F(RenderSystemTest, QuadIsInScreenPixelsWithFlipsApplied) {
    SpriteRenderer* sr = Add("quad", 0);
    sr->SetSprite(Sprite::CreateShape("quad", {100, 100}, SpriteShape::Rect, Color::white()), true);
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("quad");
    ASSERT_TRUE(item);
    // One world unit at depth 8 is 720 / (2 * 8 * tan 30) pixels.
    const float ppu = 720.0f / (16.0f * 0.577350f);
    // ppu is about 77.9, so the quad, one unit wide around (640, 360), runs from about 601 to 679
    // across. Corner 0 is the bottom-left one and corner 2 lies opposite.
    EXPECT_NEAR(item->quad[0].x, 640 - ppu / 2, 0.05f);
    EXPECT_NEAR(item->quad[0].y, 360 - ppu / 2, 0.05f);
    EXPECT_NEAR(item->quad[2].x, 640 + ppu / 2, 0.05f);
    sr->SetFlipX(true);
    h.Frame();
    // Looked up again, because the earlier pointer led into the list of the frame before.
    item = RenderSystem::Current().CurrentDrawList().FindBySource("quad");
    EXPECT_NEAR(item->quad[0].x, 640 + ppu / 2, 0.05f);  // uv (0,0) now on the right
}

TEST_F(RenderSystemTest, BecameVisibleFiresOnceOnEnteringTheView) {
    struct Listener : Behaviour, VisibilityListener {
        ENGINE_COMPONENT(Listener)
        int visible = 0, invisible = 0;
        void OnBecameVisible() override { ++visible; }
        void OnBecameInvisible() override { ++invisible; }
    };
    // At depth 8 the view reaches about 8.2 units to each side (8 * tan 30 * 1280 / 720), so x =
    // 30 is well outside.
    SpriteRenderer* sr = Add("arrival", 0, {30, 0, 0});
    auto* l = sr->gameObject().AddComponent<Listener>();
    int actionCount = 0;
    sr->onBecameVisible.Add([&] { ++actionCount; });
    h.Frames(3);
    EXPECT_FALSE(sr->IsVisible());
    EXPECT_EQ(l->visible, 0);
    sr->transform().SetPosition({0, 0, 0});
    // Three frames in view but one call: the hook marks the change, not each visible frame.
    h.Frames(3);
    EXPECT_TRUE(sr->IsVisible());
    EXPECT_EQ(l->visible, 1);
    EXPECT_EQ(actionCount, 1);
    sr->transform().SetPosition({30, 0, 0});
    h.Frame();
    EXPECT_EQ(l->invisible, 1);
    // Coming back is a new entry, so the listener is called a second time.
    sr->transform().SetPosition({0, 0, 0});
    h.Frame();
    EXPECT_EQ(l->visible, 2);
}

TEST_F(RenderSystemTest, SpawnedInsideTheViewFiresOnce) {
    SpriteRenderer* sr = Add("spawned", 0);
    int count = 0;
    // Added before the first frame, so the entry made in that frame is heard; the four frames
    // after it must add nothing.
    sr->onBecameVisible.Add([&] { ++count; });
    h.Frames(5);
    EXPECT_EQ(count, 1);
}

TEST_F(RenderSystemTest, DrawSourcesJoinTheSameSortSpace) {
    struct Overlay : DrawSource {
        void CollectDrawItems(const Camera&, int rank, int pass, DrawItems& out) override {
            DrawItem item;
            item.kind = DrawKind::Text;
            // The rank places the item among the renderers of the same camera; order 3 then falls
            // between low's 1 and high's 5.
            item.key.camera = rank;
            item.key.order = 3;
            item.pass = pass;
            item.sprite = "overlay";
            item.text = "hello";
            out.push_back(item);
        }
    } overlay;
    Add("low", 1);
    Add("high", 5);
    RenderSystem::Current().AddDrawSource(&overlay);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"low", "overlay", "high"}));
    // The source is a local registered by its address, so it has to be taken out before the test
    // returns.
    RenderSystem::Current().RemoveDrawSource(&overlay);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"low", "high"}));
}

TEST_F(RenderSystemTest, EqualKeysKeepTheirEmissionOrderInALongList) {
    // Scrambled orders with many ties, long enough that the sort cannot fall back to insertion sort.
    struct Many : DrawSource {
        void CollectDrawItems(const Camera&, int rank, int pass, DrawItems& out) override {
            // The two formulas give 21 different keys for 300 items, so each key occurs 14 or 15
            // times. Items 0 and 21, for instance, both get order 0 and distance 0, and 0 must
            // stay ahead of 21.
            for (int i = 0; i < 300; ++i) {
                DrawItem item;
                item.key.camera = rank;
                item.key.order = (i * 37) % 7;
                item.key.distance = static_cast<float>((i * 11) % 3);
                item.pass = pass;
                // The text carries the emission index, which tells apart items whose keys are
                // equal.
                item.text = std::to_string(i);
                out.push_back(item);
            }
        }
    } many;
    RenderSystem::Current().AddDrawSource(&many);
    DrawItems expected;
    // The rank is the same for all items and so can not affect their order; only the texts are
    // compared below.
    many.CollectDrawItems(*cam, 0, 0, expected);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    for (int frame = 0; frame < 2; ++frame) {  // the second frame reuses the sort's buffers
        h.Frame();
        const DrawItems& items = RenderSystem::Current().CurrentDrawList().items;
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) ASSERT_EQ(items[i].text, expected[i].text) << "at " << i;
    }
    RenderSystem::Current().RemoveDrawSource(&many);
}

TEST_F(RenderSystemTest, HeadlessBackendKeepsTheLastList) {
    auto backend = std::make_unique<HeadlessBackend>();
    // Ownership moves to the render system in the next step; this pointer is good only while that
    // backend stays installed.
    HeadlessBackend* raw = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    Add("one", 0);
    h.Frames(2);
    EXPECT_EQ(raw->PresentedFrames(), 2);
    ASSERT_EQ(raw->LastDrawList().items.size(), 1u);
    EXPECT_EQ(raw->LastDrawList().frame, 2);
}

TEST_F(RenderSystemTest, DisabledAndDestroyedRenderersLeaveTheList) {
    SpriteRenderer* a = Add("a", 0);
    SpriteRenderer* b = Add("b", 1);
    h.Frame();
    a->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"b"}));
    // Takes the whole object away, so b stays gone at the end, while a, merely disabled, comes
    // back.
    GameObject::Destroy(&b->gameObject());
    h.Frame();
    h.Frame();
    EXPECT_TRUE(Order().empty());
    a->SetEnabled(true);
    h.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"a"}));
}

}  // namespace
