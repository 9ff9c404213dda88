// Card carousel: layout by distance (looping, alpha, draw order), drag snapping, removal and the front card.
#include "framework/ui/QVCardView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// The fixture gives the view a card template, lets it start for one frame and then spawns three
// cards, recording the index of each new front card. Layout follows a fractional current position:
// a card stands 100 units from the front for each step of distance.
class QVCardViewTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    QV::QVCardView* view = nullptr;
    std::vector<int> tops;

    void SetUp() override {
        RectTransform* root = uitest::MakeRect("Cards", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {800, 400});
        RectTransform* tmpl = uitest::MakeRect("Card", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {200, 300});
        view = root->gameObject().AddComponent<QV::QVCardView>();
        view->templateObject = &tmpl->gameObject();
        view->onTopChanged.Add([this](GameObject*, int i) { tops.push_back(i); });
        h.Frame();
        EXPECT_TRUE(view->Cards().empty()) << "the view spawns no cards of its own";
        for (const char* name : {"Card-0", "Card-1", "Card-2"}) view->Spawn(name);
    }

    // The index is the card's place in Cards(), not its draw order, which changes with the layout.
    float X(size_t i) const {
        return view->Cards()[i].root->GetComponent<RectTransform>()->AnchoredPosition().x;
    }
    float Alpha(size_t i) const { return view->Cards()[i].root->GetComponent<CanvasGroup>()->Alpha(); }

    // No frame runs between or after the events, so a caller sees the state right at the end of
    // the drag.
    void DragBy(float dx) {
        PointerEventData data;
        view->OnBeginDrag(data);
        data.delta = {dx, 0};
        view->OnDrag(data);
        view->OnEndDrag(data);
    }
};

TEST_F(QVCardViewTest, SpawnedCardsAreFoundByName) {
    ASSERT_EQ(view->Cards().size(), 3u);
    EXPECT_EQ(view->Cards()[2].root->Name(), "Card-2");
    EXPECT_EQ(view->GetCardByName("Card-1"), &view->Cards()[1].root->transform());
    // Index 5 is past the three cards, so the call returns null.
    EXPECT_EQ(view->SetCardName(5, "x"), nullptr);
}

TEST_F(QVCardViewTest, DragPastTheFirstCardClampsAndSnapsBack) {
    // Moving right by 40 units of the 100-unit spacing would put the current position at -0.4;
    // without looping it is held at 0.
    DragBy(40);  // current 0 - 0.4
    EXPECT_FLOAT_EQ(view->Current(), 0.0f);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(X(1), 100.0f);
    EXPECT_FALSE(view->Dragging());
}

TEST_F(QVCardViewTest, EndOfDragSnapsToTheNearestCardHalvesToEven) {
    struct Case {
        float from, snapped;
    };
    // Halves go to the even neighbour, so 1.5 rises to 2 while 2.5 drops to 2. The 1.3 case comes
    // last and leaves card 1 in front for the checks after the loop.
    for (Case c : {Case{1.5f, 2.0f}, Case{2.5f, 2.0f}, Case{1.3f, 1.0f}}) {
        view->SetCurrent(c.from);
        PointerEventData data;
        view->OnEndDrag(data);
        h.Seconds(0.3f);
        EXPECT_FLOAT_EQ(view->Current(), c.snapped) << c.from;
    }
    EXPECT_EQ(view->GetTop(), view->Cards()[1].root.Get());
    EXPECT_EQ(tops.back(), 1);
}

TEST_F(QVCardViewTest, LoopingPlacesCardsBothSidesOfTheFront) {
    view->IfLoop = true;
    // With four cards the last one is three steps ahead but only one step back, so it goes to
    // -100. Card 2 is two steps away either way and lands on the left, at -200.
    view->Spawn("Card-3");
    view->SetCurrent(0);
    view->Refresh();
    EXPECT_FLOAT_EQ(X(1), 100.0f);
    EXPECT_FLOAT_EQ(X(3), -100.0f);
    EXPECT_FLOAT_EQ(X(2), -200.0f);
    EXPECT_EQ(view->Cards()[0].root->transform().GetSiblingIndex(), 3);  // the front draws last
}

TEST_F(QVCardViewTest, AlphaFallsWithDistanceFromTheFront) {
    view->Spawn("Card-3");
    view->Spawn("Card-4");
    // The middle of five cards is in front, so the distances are 2, 1, 0, 1, 2 and the alphas come
    // out symmetric.
    view->SetCurrent(2);
    view->Refresh();
    std::vector<float> alphas;
    for (size_t i = 0; i < 5; ++i) alphas.push_back(Alpha(i));
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.7f, 1.0f, 0.7f, 0.5f}));
}

TEST_F(QVCardViewTest, RemovingTheFrontCardClearsItAndLaysOutAgain) {
    view->SetCurrent(1);
    view->Refresh();
    // Cleared so that only changes caused by the removals are counted.
    tops.clear();
    view->Remove("Card-2");  // not the front: no layout
    EXPECT_TRUE(tops.empty());
    EXPECT_EQ(view->CacheSize(), 1u);
    view->Remove("Card-1");
    EXPECT_EQ(view->Cards().size(), 1u);
    EXPECT_EQ(tops, (std::vector<int>{0}));  // the remaining card became the front
    // Both removed cards were cached. Spawning takes one back under its new name, which leaves one
    // in the cache.
    GameObject* reused = view->Spawn("again");
    EXPECT_EQ(reused->Name(), "again");
    EXPECT_EQ(view->CacheSize(), 1u);
}

}  // namespace
