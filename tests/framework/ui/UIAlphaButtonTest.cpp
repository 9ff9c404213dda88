// Alpha button: once started, taps on its image's transparent pixels reach the button below.
#include "framework/ui/UIAlphaButton.h"

#include "engine/render/Sprite.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/framework/ui/TapScene.h"

using namespace engine;

namespace {

using UIAlphaButtonTest = taptest::TapScene;

TEST_F(UIAlphaButtonTest, TransparentPixelsLetTapsThrough) {
    RectTransform* r = Rect("Btn", true);
    auto* image = r->gameObject().AddComponent<Image>();
    image->SetSprite(Sprite::CreateShape("Disc", {200, 200}, SpriteShape::Circle, Color::white()));
    h.Frame();
    ExpectClicks({{"corner before start: the whole rect takes taps", {90, 90}, "Btn"}});

    r->gameObject().AddComponent<QV::UIAlphaButton>();
    h.Frame();
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.5f);
    ExpectClicks({{"corner outside the disc", {90, 90}, "Below"}, {"centre", {0, 0}, "Btn"}});

    // A disc fainter than one half lets every tap through.
    image->SetSprite(Sprite::CreateShape("Faint", {200, 200}, SpriteShape::Circle, Color(1, 1, 1, 0.4f)));
    ExpectClicks({{"faint centre", {0, 0}, "Below"}});
}

TEST_F(UIAlphaButtonTest, WithoutAnImageIsLogged) {
    qvtest::LogCapture capture;
    Rect("Btn", true)->gameObject().AddComponent<QV::UIAlphaButton>();
    h.Frame();
    EXPECT_TRUE(capture.HasError("UIAlphaButton 'Btn': no Image"));
}

}  // namespace
