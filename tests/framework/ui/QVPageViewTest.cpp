// Ring pager: loop arithmetic, edge pages that refuse a drag, wrapping while moving, and the settle time.
#include "framework/ui/QVPageView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// The fixture builds a ring of three items that shows five pages, so items have to be reused as
// the ring moves. Items and page count are set before the first frame, when the view lays itself
// out. Each page handed to the render callback is recorded.
class QVPageViewTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    QV::QVPageView* view = nullptr;
    std::vector<int> renders;

    // A 500-wide view, a ring of three 500-wide items, five pages.
    void SetUp() override {
        RectTransform* root = uitest::MakeRect("Pages", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {500, 300});
        view = root->gameObject().AddComponent<QV::QVPageView>();
        for (int i = 0; i < 3; ++i) {
            view->m_Items.emplace_back(
                uitest::MakeRect("Item", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 300}));
        }
        view->TotalPageNum = 5;
        view->onItemRender = [this](int page, Transform*) { renders.push_back(page); };
        h.Frame();
    }
    // The index names a fixed item of the ring; after a wrap, item 0 can be the rightmost one.
    float X(size_t i) const { return view->m_Items[i]->LocalPosition().x; }
    // The drag is never ended, so no settling starts and the ring can be checked where the drag
    // left it.
    void Drag(float from, float by) {
        PointerEventData d;
        d.position = {from, 0};
        view->OnBeginDrag(d);
        d.position = {from + by, 0};
        d.delta = {by, 0};
        view->OnDrag(d);
    }
};

TEST(QVPageViewLoops, LoopArithmetic) {
    // The result is the shortest signed way from the first index to the second: from 1 to 4 in a
    // loop of five is two steps back, through 0.
    EXPECT_EQ(QV::QVPageView::LoopDiff(1, 4, 5), -2);
    EXPECT_EQ(QV::QVPageView::LoopDiff(4, 1, 5), 2);
    EXPECT_EQ(QV::QVPageView::LoopIndex(-1, 5), 4);
    // A loop of length zero returns the index unchanged, so there is no division by zero.
    EXPECT_EQ(QV::QVPageView::LoopIndex(7, 0), 7);
}

TEST_F(QVPageViewTest, StartLaysItemsOutOnePageApart) {
    EXPECT_FLOAT_EQ(view->RectWidth(), 500.0f);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(X(2), 1000.0f);
}

TEST_F(QVPageViewTest, FirstPageRefusesARightDragAndOnePageIgnoresAll) {
    Drag(0, 100);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    view->TotalPageNum = 1;
    // A left drag would lead to a next page, but with a single page there is none and the ring
    // stays put.
    Drag(0, -100);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
}

TEST_F(QVPageViewTest, MovingLeftMakesTheNextItemCentreAndWrapsTheLeftOne) {
    view->MoveRing(-300);  // item 1 at 200: centre; item 0's right edge at -50
    EXPECT_EQ(view->PageIndex, 1);
    EXPECT_EQ(view->CenterPageId, 1);
    // The count is taken after the first move, so just the render caused by the wrap is measured.
    // The second move brings the items to -510, -10 and 490, and item 0 then goes to 490 + 500 =
    // 990.
    const size_t before = renders.size();
    view->MoveRing(-210);  // item 0's right edge at -260: wraps past the right end
    EXPECT_FLOAT_EQ(X(1), -10.0f);
    EXPECT_FLOAT_EQ(X(2), 490.0f);
    EXPECT_FLOAT_EQ(X(0), 990.0f);  // one page after the right end
    EXPECT_EQ(view->LeftPageId, 1);
    EXPECT_EQ(view->LeftPageIndex, 1);
    EXPECT_EQ(renders.size(), before + 1);  // the wrapped item is rendered again
}

TEST_F(QVPageViewTest, SettleFromAFifthOfAPageTakesSixHundredthsOfASecond) {
    // Item 0 at -100 is still the nearest to the centre, so the settle returns to page 0 instead
    // of moving on.
    view->MoveRing(-100);
    PointerEventData d;
    view->OnEndDrag(d);
    EXPECT_TRUE(view->AutoMoving());
    h.Frames(3);  // 0.05 s
    EXPECT_TRUE(view->AutoMoving());
    h.Frames(2);
    EXPECT_FALSE(view->AutoMoving());
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_EQ(view->PageIndex, 0);
}

TEST_F(QVPageViewTest, SettleRunsOnGameTimeAndHoldsWhilePaused) {
    view->MoveRing(-100);
    PointerEventData d;
    // Time is stopped before the drag ends, so the settle cannot advance at all before the check.
    engine::Time::SetTimeScale(0.0f);
    view->OnEndDrag(d);
    h.Frames(30);  // half a second of unscaled time
    EXPECT_TRUE(view->AutoMoving()) << "a paused game holds the settle";
    EXPECT_LT(X(0), -1.0f);
    // EXPECT lets the test go on after a failure, so the normal time scale is restored even if a
    // check above fails.
    engine::Time::SetTimeScale(1.0f);
    h.Frames(5);
    EXPECT_FALSE(view->AutoMoving());
    EXPECT_FLOAT_EQ(X(0), 0.0f);
}

TEST_F(QVPageViewTest, ScriptedSwipeLandsOnTheNextPage) {
    view->OnUpPage();
    h.Seconds(0.5f);
    EXPECT_EQ(view->PageIndex, 1);
    // CenterPageId is the index of an item in the ring, not a page number, so it can be used to
    // look up the position.
    EXPECT_NEAR(X(static_cast<size_t>(view->CenterPageId)), 0.0f, 1e-3f);
}

}  // namespace
