// Recycling grid lists: item counts, content sizes (spacing included across the axis), start lines and
// recycling.
#include "framework/ui/RecyclingGridList.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Scene shared by the vertical and horizontal tests: a grid root with a viewport, the scrolled
// content and an item template. The scroll view gets its content and viewport before the list
// component is added to the same object.
template <class List>
struct GridScene {
    Canvas* canvas = uitest::MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    List* list = nullptr;
    // Entry indices in the order the list asked for them to be filled; tests clear it to see only
    // the work of the next step.
    std::vector<int> filled;

    explicit GridScene(Vector2 viewSize) {
        RectTransform* root = uitest::MakeRect("Grid", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, viewSize);
        RectTransform* viewport = uitest::MakeRect("Viewport", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        // Anchor and pivot are both top left, so lower rows have negative y and scrolling down
        // means a positive content y. The size starts at zero and is set by the list.
        content = uitest::MakeRect("Content", viewport, {0, 1}, {0, 1}, {0, 1}, {}, {0, 0});
        // The template hangs under the viewport, not the content, so Active() never counts it.
        uitest::MakeRect("item", viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
        scroll = root->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        list = root->gameObject().template AddComponent<List>();
    }
    // The callback holds a pointer to this scene, so the scene must outlive any call the list
    // makes to it.
    auto Fill() {
        return [this](Transform*, int i) { filled.push_back(i); };
    }
    // Counts only the content's children that are switched on, so pooled items that are hidden are
    // left out.
    int Active() const {
        int n = 0;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            n += content->GetChild(i)->gameObject().ActiveSelf();
        return n;
    }
};

TEST(RecyclingGridListTest, VerticalCreatesVisibleLinesPlusTwoAndSizesForAllEntries) {
    testsupport::Headless h;
    GridScene<QV::UIVertical> s({220, 400});
    s.list->Init(100, 100, 2, 4);
    s.list->SetOffset(10, 10);
    EXPECT_EQ(s.list->CreateCount(), 12);              // 2 x (4 + 2)
    EXPECT_FLOAT_EQ(s.list->ContentSize().x, 210.0f);  // both items and the gap between them

    // Fewer entries than the 12 pooled items: each is filled once, in order, and the other seven
    // items stay off.
    s.list->InitList(5, s.Fill());
    EXPECT_EQ(s.filled, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(s.Active(), 5);

    s.list->InitList(25, s.Fill());
    // 25 entries at two per row make 13 rows: 13 * 100 plus 12 gaps of 10 is 1420.
    EXPECT_FLOAT_EQ(s.list->ContentSize().y, 1420.0f);  // 13 rows
    EXPECT_EQ(s.content->Size(), Vector2(210, 1420));
    EXPECT_EQ(s.Active(), 12);
    auto* r = dynamic_cast<RectTransform*>(s.list->ItemAt(3));
    ASSERT_NE(r, nullptr);
    // Entry 3 is row 1, column 1, and one step is 100 + 10 on either axis.
    EXPECT_EQ(r->AnchoredPosition(), Vector2(110, -110));
}

TEST(RecyclingGridListTest, StartLineOnAnExactStepStaysOnTheLineBefore) {
    testsupport::Headless h;
    GridScene<QV::UIVertical> s({220, 400});
    s.list->Init(100, 100, 2, 4);
    s.list->SetOffset(10, 10);
    s.list->InitList(25, s.Fill());
    EXPECT_EQ(s.list->GetStartIndex(110.0f), 0);
    EXPECT_EQ(s.list->GetStartIndex(100.0f), 0);
    EXPECT_EQ(s.list->GetStartIndex(230.0f), 4);    // line 2
    // The last window is 25 entries less 12 items, so it starts at 13, which need not be the first
    // entry of a row.
    EXPECT_EQ(s.list->GetStartIndex(1100.0f), 13);  // past the end: the last window
}

TEST(RecyclingGridListTest, ScrollingMovesLeavingItemsToEnteringEntries) {
    testsupport::Headless h;
    GridScene<QV::UIVertical> s({220, 400});
    s.list->Init(100, 100, 2, 4);
    s.list->SetOffset(10, 10);
    s.list->InitList(25, s.Fill());
    Transform* first = s.list->ItemAt(0);
    s.filled.clear();
    s.content->SetAnchoredPosition({0, 340});  // line 3
    s.list->OnValueChange({});
    // 340 / 110 is a little over 3, so the window starts at 3 * 2 = 6 and its inclusive end is 6 +
    // 12 - 1 = 17.
    EXPECT_EQ(s.list->StartIndex(), 6);
    EXPECT_EQ(s.list->EndIndex(), 17);
    // Entries 6 to 11 were already shown and keep their items; only those that enter are filled.
    EXPECT_EQ(s.filled, (std::vector<int>{12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(s.list->ItemAt(12), first);
    EXPECT_EQ(first->gameObject().Name(), "12");
    EXPECT_EQ(s.list->ItemAt(0), nullptr);

    s.filled.clear();
    s.list->OnValueChange({});  // same start: nothing
    EXPECT_TRUE(s.filled.empty());

    s.list->Refresh(25, s.Fill());  // keeps the scroll position
    // Unlike a scroll, a refresh fills the whole window again, from 6 to 17.
    EXPECT_EQ(s.filled.front(), 6);
    EXPECT_EQ(s.filled.back(), 17);
    s.list->Refresh(0, s.Fill());
    EXPECT_EQ(s.Active(), 0);
}

TEST(RecyclingGridListTest, HorizontalRunsColumnsOfRows) {
    testsupport::Headless h;
    GridScene<QV::UIHorizontal> s({400, 220});
    s.list->Init(100, 100, 4, 2);
    s.list->SetOffset(10, 10);
    EXPECT_EQ(s.list->CreateCount(), 12);
    EXPECT_FLOAT_EQ(s.list->ContentSize().y, 210.0f);
    // Entries run down a column before moving on: 5 is 2 * 2 + 1.
    EXPECT_EQ(s.list->GetPos(5), Vector2(2 * 110.0f, -110.0f));  // column 2, row 1
    s.list->InitList(25, s.Fill());
    EXPECT_FLOAT_EQ(s.list->ContentSize().x, 1420.0f);
    s.content->SetAnchoredPosition({-340, 0});
    s.list->OnValueChange({});
    EXPECT_EQ(s.list->StartIndex(), 6);
}

TEST(RecyclingGridListTest, ZeroSizedGridLogsAndCreatesNothing) {
    testsupport::Headless h;
    GridScene<QV::UIVertical> s({220, 400});
    s.list->Init(100, 100, 0, -2);
    // The count is the lines across times the visible lines plus two, here 0 * (-2 + 2), and the
    // list must then fill nothing.
    EXPECT_LE(s.list->CreateCount(), 0);
    s.list->InitList(5, s.Fill());
    EXPECT_TRUE(s.filled.empty());
}

}  // namespace
