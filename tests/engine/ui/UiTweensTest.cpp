// UI tween shortcuts reach their end values and die with their targets.
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Four tweens run at once on one object. The X and Y moves share a rect, so each must write only
// its own axis.
TEST(UiTweensTest, ShortcutsEndOnTheirValues) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* img = uitest::MakeImage("Img", &canvas->transform(), {0, 0}, {10, 10});
    auto* group = img->gameObject().AddComponent<CanvasGroup>();
    RectTransform* rect = img->GetRectTransform();
    Tweens::DoFade(group, 0.0f, 0.5f);
    Tweens::DoColor(img, Color(0, 1, 0, 1), 0.5f);
    Tweens::DoAnchorPosX(rect, 100.0f, 0.5f);
    Tweens::DoAnchorPosY(rect, -50.0f, 0.25f);
    // At 0.25 s the Y move has just ended while the 0.5 s fade is still on its way, hence the
    // strict bounds on alpha.
    h.Seconds(0.25f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -50.0f);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // 0.55 s in total, a little past the longest tween.
    h.Seconds(0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(img->GetColor(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.0f);

    Tweens::DoFade(img, 0.25f, 0.2f);
    Tweens::DoAnchorPos(rect, {7, 8}, 0.2f);
    h.Seconds(0.25f);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.25f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(7, 8));
}

TEST(UiTweensTest, KilledByTargetAndStoppedByDestroy) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* img = uitest::MakeImage("Img", &canvas->transform(), {0, 0}, {10, 10});
    Tweens::DoFade(img, 0.0f, 1.0f);
    // Kill returns how many tweens it stopped. No frame has run since the fade began, so alpha
    // must still be 1 afterwards.
    EXPECT_EQ(Tweens::Kill(img), 1);
    h.Seconds(0.2f);
    EXPECT_FLOAT_EQ(img->Alpha(), 1.0f);
    Tweens::DoAnchorPosX(img->GetRectTransform(), 500.0f, 1.0f);
    GameObject::Destroy(&img->gameObject());
    h.Seconds(0.2f);  // must not touch the destroyed rect
    // Only 0.2 s of the 1 s move have passed, so it cannot have left the active list by finishing;
    // destroying its target removed it.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
