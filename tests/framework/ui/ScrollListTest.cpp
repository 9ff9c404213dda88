// Recycling grid list: line arithmetic, pool size, content size, rebinding while scrolling and jumps.
#include "framework/ui/ScrollList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Builds a vertical list under a scroll view with its template, spacing and line width set, and
// runs one frame so that each test starts with a list that is set up but has no data.
class ScrollListTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    QV::ScrollList* list = nullptr;
    // Indices passed to the render callback, in call order; tests clear it before the step they
    // measure.
    std::vector<int> rendered;

    // A 600x1000 view, items 200x200, rows 10 apart, three per line.
    void SetUp() override {
        RectTransform* view = uitest::MakeRect("List", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {600, 1000});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // Stretched across the view's width and pivoted at its top, so the content is 600 wide and
        // a positive y scrolls down.
        content = uitest::MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
        scroll->SetContent(content);
        RectTransform* item =
            uitest::MakeRect("Item", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
        // The template is switched off so that it does not show beside its copies.
        item->gameObject().SetActive(false);
        list = view->gameObject().AddComponent<QV::ScrollList>();
        // With items 200 high this makes a line step of 210, the number behind the offsets in the
        // tests below.
        list->rowSpace = 10;
        list->SetItemTemplate(&item->gameObject());
        list->SetMaxPerLine(3);
        list->onItemRender = [this](int i, Transform*) { rendered.push_back(i); };
        h.Frame();  // set-up runs before the first frame
    }

    // Names come in pool order, not data order, so after scrolling a higher index can stand before
    // a lower one.
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> out;
        for (Transform* t : list->Items())
            if (t->gameObject().ActiveSelf()) out.push_back(t->gameObject().Name());
        return out;
    }
    int ActiveCount() const { return static_cast<int>(ActiveNames().size()); }
};

TEST_F(ScrollListTest, PoolCoversVisibleLinesPlusOneAndContentFitsAllLines) {
    // 1200 is the view's 1000 plus one item's 200. Six lines of three give the 18 pooled objects
    // checked below.
    EXPECT_EQ(list->TotalCount(), 6);  // floor(1200 / 210) + 1
    list->AddContentY = 5;
    list->SetChildCount(50);
    EXPECT_EQ(list->Items().size(), 18u);
    EXPECT_EQ(ActiveCount(), 18);
    // 50 items at three per line need 17 lines, the last one partly filled; AddContentY is added
    // once at the end, giving 3565.
    EXPECT_FLOAT_EQ(list->ContentSize().y, 200.0f * 17 + 10.0f * 16 + 5);
    EXPECT_FLOAT_EQ(list->ContentSize().x, 600.0f);

    list->SetChildCount(4);  // fewer data than the pool: the rest is hidden, the pool stays
    EXPECT_EQ(list->Items().size(), 18u);
    EXPECT_EQ(ActiveCount(), 4);
}

TEST_F(ScrollListTest, ItemPlacementFollowsLineAndSlot) {
    list->SetChildCount(50);
    auto* r = dynamic_cast<RectTransform*>(list->Items()[7]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->gameObject().Name(), "7");
    EXPECT_EQ(r->AnchoredPosition(), list->StartPos() + Vector2(200.0f, -2 * 210.0f));
    EXPECT_EQ(r->SizeDelta(), Vector2(200, 200));
}

TEST_F(ScrollListTest, ScrollingRecyclesObjectsOfLinesThatLeft) {
    list->SetChildCount(50);
    rendered.clear();
    content->SetAnchoredPosition({0, 430});
    h.Frame();                         // the scroll view reports the move in its late update
    EXPECT_EQ(list->StartIndex(), 6);  // line floor(440 / 210) = 2
    // The end index is exclusive: 6 + 18 pooled objects = 24.
    EXPECT_EQ(list->EndIndex(), 24);
    // Items 0 to 5 left and six new ones came in; 6 to 17 stay bound and are not rendered again.
    EXPECT_EQ(rendered, (std::vector<int>{18, 19, 20, 21, 22, 23}));
    auto names = ActiveNames();
    EXPECT_EQ(names.size(), 18u);
    EXPECT_EQ(names[0], "18");  // the object that held 0 now holds 18
    EXPECT_EQ(names[6], "6");

    rendered.clear();
    content->SetAnchoredPosition({0, 435});  // same line: no work
    h.Frame();
    EXPECT_TRUE(rendered.empty());
}

// The count is positive both times, but the callback must run only for the first.
TEST_F(ScrollListTest, FirstPositiveCountIsReportedOnce) {
    int first = 0;
    list->onFirstInitScrollList = [&] { ++first; };
    list->SetChildCount(5);
    list->SetChildCount(8);
    EXPECT_EQ(first, 1);
}

TEST_F(ScrollListTest, LoweringTheCountPullsTheContentBackToItsEnd) {
    list->SetChildCount(50);
    // A valid offset for 50 items, whose content is 3560 high, but well past the end once only 30
    // remain.
    content->SetAnchoredPosition({0, 2500});
    h.Frame();
    list->SetChildCount(30);  // 10 lines: 2090 high
    // The furthest offset is the content height less the view height, so the content stops at
    // 1090.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2090.0f - 1000.0f);
}

TEST_F(ScrollListTest, JumpsAndBackBottom) {
    list->SetChildCount(50);
    list->JumpToViewItem(7, 0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 420.0f);
    EXPECT_EQ(list->StartIndex(), 6);
    list->JumpToViewItem(0, 1.0f);  // would go above the top: clamped to 0
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);

    list->BackBottom();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, list->ContentSize().y - 1000.0f);
    EXPECT_EQ(list->StartIndex(), (17 + 1 - 6) * 3);
    EXPECT_EQ(list->EndIndex(), 50);
}

TEST_F(ScrollListTest, HiddenObjectStillInRangeIsRenderedAgainOnlyWithForceRender) {
    // Both modes run on the same list, so BackTop undoes the scroll left by the first pass. Index
    // 5 is inside both windows, so pool slot 5 holds it in each pass.
    for (bool force : {false, true}) {
        list->SetForceRender(force);
        list->SetChildCount(50);
        list->BackTop();
        list->Items()[5]->gameObject().SetActive(false);  // hidden by its owner, still holding 5
        rendered.clear();
        content->SetAnchoredPosition({0, 250});  // line 1: 3..20
        h.Frame();
        // The object is shown again in either mode; only the extra render call depends on the
        // flag.
        EXPECT_TRUE(list->Items()[5]->gameObject().ActiveSelf());
        const bool again = std::find(rendered.begin(), rendered.end(), 5) != rendered.end();
        EXPECT_EQ(again, force);
        EXPECT_EQ(std::count(rendered.begin(), rendered.end(), 18), 1);  // entering indices render either way
    }
}

TEST_F(ScrollListTest, CellCallbackFindsTheItemsCell) {
    // A bare cell type, enough to tell a found cell from a null one.
    struct Cell final : QV::UICell {
        ENGINE_COMPONENT(Cell)
    };
    std::vector<QV::UICell*> cells;
    list->onCellForRowAtIndexPath = [&](int, Transform*, QV::UICell* c) { cells.push_back(c); };
    list->Item()->AddComponent<Cell>();
    // The template was already set in SetUp, so it is set again once it carries a cell, and before
    // the first count makes any copies.
    list->SetItem(list->Item());
    list->SetChildCount(2);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NE(cells[0], nullptr);
    EXPECT_EQ(list->ListCells().size(), 2u);
}

// Does not use the fixture, which would give the scroll view a content.
TEST(ScrollListSetup, WithoutContentLogsAndStaysInert) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* view = uitest::MakeRect("Bare", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {}, {100, 100});
    view->gameObject().AddComponent<ScrollRect>();
    auto* list = view->gameObject().AddComponent<QV::ScrollList>();
    h.Frame();
    list->SetChildCount(5);
    EXPECT_TRUE(list->Items().empty());
    // The count is kept even though no items can be made for it.
    EXPECT_EQ(list->ChildCount(), 5);
}

}  // namespace
