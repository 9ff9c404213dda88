// Outlined, flipped and rich texts reach the draw list item for item as recorded, frame after frame, and a
// change of their text or outline colour shows in the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "framework/ui/Flip.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/TextOutline.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DrawListDump.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

struct Scene {
    Text* outlined = nullptr;
    QV::TextOutline* outline = nullptr;
    QV::LinkImageText* rich = nullptr;
};

Scene Build() {
    Scene s;
    Canvas* canvas = uitest::MakeCanvas();
    const auto outlineMat = std::make_shared<Material>("Outline", Material::kOutline);
    for (int i = 0; i < 4; ++i) {
        auto* text = uitest::MakeRect("Score" + std::to_string(i), &canvas->transform(), {0, 1}, {0, 1},
                                      {0, 1}, {10, -10.0f - 30.0f * static_cast<float>(i)}, {240, 24})
                         ->gameObject()
                         .AddComponent<Text>();
        text->SetFontSize(16);
        text->SetText("Player " + std::to_string(i) + " scored " + std::to_string(1000 + i));
        auto* outline = text->gameObject().AddComponent<QV::TextOutline>();
        outline->OutlineMat = outlineMat;
        outline->OutlineWidth = 1 + i % 2;
        outline->ChangeColor(i % 2 == 0 ? Color::black() : Color::red());
        if (i == 0) {
            s.outlined = text;
            s.outline = outline;
        }
    }
    for (int i = 0; i < 2; ++i) {
        auto* text = uitest::MakeRect("Mirror" + std::to_string(i), &canvas->transform(), {1, 1}, {1, 1},
                                      {1, 1}, {-10, -10.0f - 30.0f * static_cast<float>(i)}, {200, 24})
                         ->gameObject()
                         .AddComponent<Text>();
        text->SetGlyphMesh(true);
        text->SetText("Upside down " + std::to_string(i));
        text->gameObject().AddComponent<QV::Flip>()->SetFlipType(
            i == 0 ? QV::Flip::EFlipType::Vertical : QV::Flip::EFlipType::HorizontalAndVertical);
    }
    s.rich = uitest::MakeRect("Rich", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                              {300, 80})
                 ->gameObject()
                 .AddComponent<QV::LinkImageText>();
    s.rich->SetFontSize(14);
    s.rich->SetText("Buy <quad name=coin size=14 width=1 /> at <a href=shop>the shop</a> today, two for one");
    return s;
}

std::vector<std::string> Lines() {
    return testsupport::DumpDrawList(RenderSystem::Current().CurrentDrawList());
}

TEST(EffectTextDrawListTest, MatchesTheReferenceFrameAfterFrame) {
    testsupport::Headless h;
    Build();
    for (int frame = 0; frame < 3; ++frame) {
        h.Frame();
        SCOPED_TRACE(frame);
        testsupport::ExpectDrawListMatches(Lines(), "effect_texts");
    }
}

TEST(EffectTextDrawListTest, TextAndOutlineChangesShowInTheNextFrame) {
    testsupport::Headless h;
    Scene s = Build();
    h.Frame();
    h.Frame();
    const std::vector<std::string> before = Lines();
    auto hasText = [](const std::string& t) {
        for (const DrawItem& d : RenderSystem::Current().CurrentDrawList().items) {
            if (d.text == t) return true;
        }
        return false;
    };
    s.outlined->SetText("Winner!");
    h.Frame();
    EXPECT_TRUE(hasText("W"));
    EXPECT_FALSE(hasText("P") &&
                 RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Score0")->text == "P");
    s.outlined->SetText("Player 0 scored 1000");
    h.Frame();
    EXPECT_EQ(Lines(), before);

    s.outline->ChangeColor(Color::green());
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Score0")->outlineColor,
              Color::green());
    s.outline->ChangeColor(Color::black());
    h.Frame();
    EXPECT_EQ(Lines(), before);

    s.rich->SetText("Now <a href=shop>closed</a>");
    h.Frame();
    EXPECT_TRUE(hasText("c"));
    EXPECT_NE(Lines(), before);
}

}  // namespace
