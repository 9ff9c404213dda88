// Text measures with the fixed metric: preferred sizes, wrapping, alignment and per-character advance.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

class TextTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rect = uitest::MakeRect("Label", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {}, {100, 60});
    Text* text = rect->gameObject().AddComponent<Text>();
};

TEST_F(TextTest, PreferredSizesAndAdvances) {
    text->SetFontSize(20);
    EXPECT_FLOAT_EQ(text->CharacterAdvance('A'), 10.0f);
    EXPECT_FLOAT_EQ(text->CharacterAdvance(U'\u4E2D'), 20.0f);  // CJK is full width
    text->SetText("Hello");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 50.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 20.0f);
    text->SetText("ab\n\xE4\xB8\xAD\xE6\x96\x87");  // "ab" and two CJK characters
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 40.0f);
    text->SetText("");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 0.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 0.0f);
    // Malformed UTF-8 measures as replacement characters instead of reading past the end.
    text->SetText("\xE4\xB8");
    EXPECT_GT(text->PreferredWidth(), 0.0f);
}

TEST_F(TextTest, WrapsWordsAtTheRectWidth) {
    text->SetFontSize(10);  // 5 units a character: 20 characters a line
    text->SetText("one two three four five six");
    const std::vector<std::string> lines = text->Lines(100.0f);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two three four", "five six"}));
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 20.0f);
    EXPECT_EQ(text->Lines(1000.0f).size(), 1u);
    // A word longer than the line breaks between characters.
    text->SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(text->Lines(100.0f), (std::vector<std::string>{"abcdefghijklmnopqrst", "uvwxyz"}));
    text->SetWrapHorizontal(false);
    EXPECT_EQ(text->Lines(100.0f).size(), 1u);
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheRect) {
    text->SetFontSize(10);
    text->SetText("abcd");  // 20 wide, 10 high in a 100x60 rect centred on 0
    struct Case {
        TextAnchor anchor;
        float x, y;  // lower-left of the glyph box
    };
    const Case cases[] = {{TextAnchor::UpperLeft, -50, 20},  {TextAnchor::MiddleCenter, -10, -5},
                          {TextAnchor::LowerRight, 30, -30}, {TextAnchor::UpperCenter, -10, 20},
                          {TextAnchor::MiddleRight, 30, -5}, {TextAnchor::LowerLeft, -50, -30}};
    for (const Case& c : cases) {
        text->SetAlignment(c.anchor);
        VertexHelper mesh;
        text->BuildMesh(mesh);
        ASSERT_EQ(mesh.QuadCount(), 1u);
        EXPECT_NEAR(mesh.vertices[0].position.x, c.x, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(mesh.vertices[0].position.y, c.y, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 20.0f, 1e-4f);
    }
}

TEST_F(TextTest, MainFontIsUsedWhenNoneIsSet) {
    const std::string before = Text::MainFont();
    Text::SetMainFont("GameFont");
    EXPECT_EQ(Text::MainFont(), "GameFont");
    Text::SetMainFont(before);
    text->SetFontSize(0);
    EXPECT_EQ(text->FontSize(), 1);
}

}  // namespace

namespace {

TEST_F(TextTest, FontMetricsMeasureWithTheTrueTypeFontWhereOneExists) {
    text->SetFontSize(20);
    text->SetText("iiii");
    const float fixed = text->PreferredWidth();
    Text::SetUseFontMetrics(true);
    const float measured = text->PreferredWidth();
    const float wide = text->CharacterAdvance('W');
    Text::SetUseFontMetrics(false);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), fixed);
    if (measured == fixed && wide == 10.0f) GTEST_SKIP() << "no TrueType font on this machine";
    // Proportional: narrow letters measure narrower than wide ones.
    EXPECT_GT(measured, 0.0f);
    EXPECT_LT(measured / 4.0f, wide);
}

}  // namespace
