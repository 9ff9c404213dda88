// Scroll-view pager: page positions, jumps, and the snap to the nearest page after a drag.
#include "framework/ui/PageView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// The fixture puts a pager and a horizontal scroll rect on one object and records each reported
// page. Content of 1200 in a view of 400 leaves 800 to scroll, so one page is a normalized step of
// 0.5. Drags are simulated by moving the scroll position between the begin and end events.
class PageViewTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    ScrollRect* scroll = nullptr;
    QV::PageView* pager = nullptr;
    std::vector<int> changes;

    // A 400-wide view over content three pages wide.
    void SetUp() override {
        RectTransform* root = uitest::MakeRect("Pager", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {400, 300});
        scroll = root->gameObject().AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        RectTransform* content = uitest::MakeRect("Content", root, {0, 0}, {0, 1}, {0, 0.5f}, {}, {1200, 0});
        for (int i = 0; i < 3; ++i)
            uitest::MakeRect("Page", content, {0, 0}, {0, 1}, {0, 0.5f}, {}, {400, 0});
        scroll->SetContent(content);
        pager = root->gameObject().AddComponent<QV::PageView>();
        // Set before Init, so a page reported during setup would be recorded too; the first check
        // in the jump test shows that none is.
        pager->OnPageChanged = [this](int i) { changes.push_back(i); };
        pager->Init();
        h.Frame();
    }

    // The event data stays at its defaults: the pager has to take the drag's start and end from
    // the scroll position. The 0.3 s afterwards let the easing run out.
    void Drag(float from, float to) {
        PointerEventData data;
        scroll->SetHorizontalNormalizedPosition(from);
        pager->OnBeginDrag(data);
        scroll->SetHorizontalNormalizedPosition(to);
        pager->OnEndDrag(data);
        h.Seconds(0.3f);
    }
};

TEST_F(PageViewTest, PositionsSplitTheContentEvenly) {
    // Three pages give two equal steps, so page i sits at i / 2.
    EXPECT_EQ(pager->Positions(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(pager->GetPageCount(), 3);
}

TEST_F(PageViewTest, PageToJumpsAndReportsOnlyRealChanges) {
    pager->pageTo(-1);
    EXPECT_TRUE(changes.empty());
    pager->pageTo(2);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
    scroll->SetHorizontalNormalizedPosition(0.2f);
    // Page 2 is already current, so the view jumps back from 0.2 to 1 but no second change is
    // reported.
    pager->pageTo(2);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(PageViewTest, DragEndEasesToTheNearestPageOfTheAmplifiedAim) {
    pager->mChildCount = 3;
    pager->sensitivity = 2.0f;
    // The travel of 0.15 is doubled and added to the end position: 0.15 + 0.3 = 0.45, which is
    // nearest to 0.5. Without the amplification 0.15 would fall back to page 0.
    Drag(0.0f, 0.15f);  // aim 0.45: page 1
    EXPECT_EQ(pager->CurrentPageIndex(), 1);
    EXPECT_FALSE(pager->Easing());  // 4 x 0.25 s
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(PageViewTest, WithoutLandablePagesItEasesBackToTheLastTarget) {
    // With no page to land on, even 0.4, which is closer to page 1, returns to the start and
    // reports nothing.
    pager->mChildCount = 0;
    Drag(0.0f, 0.4f);
    EXPECT_TRUE(changes.empty());
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
