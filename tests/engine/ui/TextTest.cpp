// Text measures with the fixed metric: preferred sizes, wrapping, alignment and per-character advance.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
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

namespace {

// Glyph mesh: one quad per code point, tagged with its index, laid out by the same wrapping as lines.
class TextGlyphTest : public TextTest {
protected:
    void SetUp() override {
        text->SetFontSize(10);  // 5 units a narrow character, 10 a wide one
        text->SetGlyphMesh(true);
    }
    VertexHelper Mesh() {
        VertexHelper mesh;
        text->BuildMesh(mesh);
        return mesh;
    }
    static float Width(const VertexHelper& m, size_t c) {
        return m.vertices[c * 4 + 1].position.x - m.vertices[c * 4].position.x;
    }
};

TEST_F(TextGlyphTest, EveryCodepointHasAQuadTaggedWithItsIndex) {
    text->SetText("ab c\nd\xE4\xB8\xAD");  // a b space c, line feed, d and one CJK character: 7 code points
    const VertexHelper m = Mesh();
    ASSERT_EQ(m.vertices.size(), 7u * 4u);
    for (size_t c = 0; c < 7; ++c) {
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(m.vertices[c * 4 + k].tag, static_cast<int>(c));
    }
    const float widths[] = {5, 5, 5, 5, 0, 5, 10};
    for (size_t c = 0; c < 7; ++c) EXPECT_FLOAT_EQ(Width(m, c), widths[c]) << c;
    // Upper left in the 100x60 rect centred on 0: the first line at the top, the second one line lower.
    EXPECT_FLOAT_EQ(m.vertices[0].position.x, -50.0f);
    EXPECT_FLOAT_EQ(m.vertices[3 * 4].position.x, -35.0f);
    EXPECT_FLOAT_EQ(m.vertices[4 * 4].position.x, -30.0f);  // the line feed sits at the end of its line
    EXPECT_FLOAT_EQ(m.vertices[5 * 4].position.x, -50.0f);
    EXPECT_FLOAT_EQ(m.vertices[0].position.y - m.vertices[5 * 4].position.y, 10.0f);
    EXPECT_FLOAT_EQ(m.vertices[2].position.y - m.vertices[0].position.y, 10.0f);
    // What each quad draws: its character; the line feed draws nothing.
    EXPECT_EQ(text->ItemTemplate(2).text, " ");
    EXPECT_EQ(text->ItemTemplate(4).text, "");
    EXPECT_EQ(text->ItemTemplate(6).text, "\xE4\xB8\xAD");
    EXPECT_EQ(text->ItemTemplate(6).kind, DrawKind::Text);
}

TEST_F(TextGlyphTest, ItemsNameTheTextsFontOrTheMainFont) {
    text->SetText("ab");
    Mesh();
    const std::string main = Text::MainFont();
    EXPECT_EQ(text->ItemTemplate(0).font, main);
    text->SetFont("Comfortaa");
    EXPECT_EQ(text->ItemTemplate(1).font, "Comfortaa");
    Text::SetMainFont("DejaVu Sans");
    text->SetFont("");
    EXPECT_EQ(text->ItemTemplate(0).font, "DejaVu Sans");
    Text::SetMainFont(main);
}

TEST_F(TextGlyphTest, WrapsLikeTheLineMesh) {
    const char* texts[] = {"one two three four five six", "abcdefghijklmnopqrstuvwxyz", "a\n\nb",
                           "short", "x abcdefghijklmnopqrstuvwxyz y", "two  spaces here and there again"};
    for (const char* s : texts) {
        text->SetText(s);
        text->SetGlyphMesh(false);
        const std::vector<std::string> lines = text->Lines(100.0f);
        const float height = text->PreferredHeight();
        const float width = text->PreferredWidth();
        text->SetGlyphMesh(true);
        EXPECT_EQ(text->Lines(100.0f), lines) << s;
        EXPECT_FLOAT_EQ(text->PreferredHeight(), height) << s;
        EXPECT_FLOAT_EQ(text->PreferredWidth(), width) << s;
    }
}

TEST_F(TextGlyphTest, TheSpaceAWrapEatsKeepsAZeroWidthQuadAtTheLineEnd) {
    text->SetText("one two three four five six");  // wraps after "four" (index 18 is the space)
    const VertexHelper m = Mesh();
    ASSERT_EQ(m.QuadCount(), 27u);
    EXPECT_FLOAT_EQ(Width(m, 18), 0.0f);
    EXPECT_FLOAT_EQ(m.vertices[18 * 4].position.x, -50.0f + 18 * 5.0f);
    EXPECT_FLOAT_EQ(m.vertices[19 * 4].position.x, -50.0f);  // "five" starts the second line
    EXPECT_FLOAT_EQ(m.vertices[17 * 4].position.y - m.vertices[19 * 4].position.y, 10.0f);
}

TEST_F(TextGlyphTest, CentredLinesAlignByTheirOwnWidth) {
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("ab\nabcd");
    const VertexHelper m = Mesh();
    EXPECT_FLOAT_EQ(m.vertices[0].position.x, -5.0f);
    EXPECT_FLOAT_EQ(m.vertices[3 * 4].position.x, -10.0f);
    EXPECT_FLOAT_EQ(m.vertices[0].position.y, 0.0f);   // two 10-high lines centred on 0
    EXPECT_FLOAT_EQ(m.vertices[12].position.y, -10.0f);
}

TEST_F(TextGlyphTest, InlineBoxesTakeTheirWidthOnTheFirstCharacterAndDrawNothing) {
    text->SetText("ab<x y z>cd");  // the box is "<x y z>": indices 2..8
    text->SetInlineBoxes({{2, 7, 30.0f}});
    VertexHelper m = Mesh();
    ASSERT_EQ(m.QuadCount(), 11u);
    EXPECT_FLOAT_EQ(Width(m, 2), 30.0f);
    for (size_t c = 3; c < 9; ++c) EXPECT_FLOAT_EQ(Width(m, c), 0.0f) << c;
    EXPECT_FLOAT_EQ(m.vertices[9 * 4].position.x, -50.0f + 10.0f + 30.0f);
    EXPECT_EQ(text->ItemTemplate(2).text, "");
    EXPECT_EQ(text->ItemTemplate(5).text, "");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 50.0f);
    // The spaces inside a box are no places to wrap: the whole box moves to the next line.
    text->SetText("abcdefghijklmnop <x y z>");
    text->SetInlineBoxes({{17, 7, 30.0f}});
    m = Mesh();
    EXPECT_FLOAT_EQ(m.vertices[17 * 4].position.x, -50.0f);
    EXPECT_FLOAT_EQ(m.vertices[20 * 4].position.x, -20.0f);
    EXPECT_EQ(text->Lines(100.0f), (std::vector<std::string>{"abcdefghijklmnop", "<x y z>"}));
    // Boxes past the end of the text are ignored.
    text->SetInlineBoxes({{40, 3, 30.0f}});
    EXPECT_EQ(Mesh().QuadCount(), 24u);
}

TEST_F(TextGlyphTest, TextsLaidOutInTurnKeepNothingOfEachOther) {
    // A long wrapped text with an inline box, then a short plain one: the short one sees no box, no wrap and
    // no characters left over from the long one, and the long one lays out as before.
    text->SetText("abcdefghijklmnop <x y z> and more words");
    text->SetInlineBoxes({{17, 7, 30.0f}});
    const VertexHelper longFirst = Mesh();
    auto* other = uitest::MakeRect("Other", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                   {100, 60})
                      ->gameObject()
                      .AddComponent<Text>();
    other->SetFontSize(10);
    other->SetGlyphMesh(true);
    other->SetText("xy z");
    VertexHelper shortMesh;
    other->BuildMesh(shortMesh);
    ASSERT_EQ(shortMesh.QuadCount(), 4u);
    for (size_t c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(Width(shortMesh, c), 5.0f) << c;
    EXPECT_FLOAT_EQ(shortMesh.vertices[3 * 4].position.x, -35.0f);
    EXPECT_EQ(other->ItemTemplate(2).text, " ");
    EXPECT_EQ(other->ItemTemplate(4).text, "");
    EXPECT_EQ(other->Lines(100.0f), (std::vector<std::string>{"xy z"}));
    const VertexHelper longAgain = Mesh();
    ASSERT_EQ(longAgain.vertices.size(), longFirst.vertices.size());
    for (size_t i = 0; i < longAgain.vertices.size(); ++i) {
        EXPECT_EQ(longAgain.vertices[i].position, longFirst.vertices[i].position) << i;
    }
    EXPECT_EQ(text->ItemTemplate(17).text, "");
}

TEST_F(TextGlyphTest, OutlineMaterialTellsTheBackEndTheOutlineShare) {
    text->SetText("a");
    EXPECT_FLOAT_EQ(text->ItemTemplate(0).outlineShare, 0.0f);
    auto outline = std::make_shared<Material>("Outline", Material::kOutline);
    outline->SetFloat("_OutlineWidth", 2.0f);
    outline->SetColor("_OutlineColor", Color::red());
    text->SetMaterial(outline);
    const DrawItem item = text->ItemTemplate(0);
    EXPECT_EQ(item.shader, Material::kOutline);
    EXPECT_FLOAT_EQ(item.outlineShare, 2.0f / 14.0f);  // a 10-high glyph grown by 2 on each side
    EXPECT_EQ(item.outlineColor, Color::red());
    outline->SetFloat("_OutlineWidth", 0.0f);
    EXPECT_FLOAT_EQ(text->ItemTemplate(0).outlineShare, 0.0f);
}

TEST_F(TextGlyphTest, EachCharacterReachesTheDrawListAsItsOwnTextItem) {
    text->SetText("hi\nyo");
    h.Frame();
    std::vector<std::string> drawn;
    for (const DrawItem& item : RenderSystem::Current().CurrentDrawList().items) {
        if (item.Source() == "Canvas/Label" && item.kind == DrawKind::Text) drawn.push_back(item.text);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"h", "i", "", "y", "o"}));
}

TEST_F(TextGlyphTest, CodepointCountCountsMultiByteCharactersOnce) {
    const std::pair<const char*, size_t> cases[] = {
        {"", 0}, {"abc", 3}, {"\xE4\xB8\xAD\xE6\x96\x87", 2}, {"a\n", 2}, {"\xE4\xB8", 2}, {"\xF0\x9F\x98\x80", 1}};
    for (const auto& [s, n] : cases) EXPECT_EQ(Text::CodepointCount(s), n) << s;
}

}  // namespace
