// Text outline: glyph quads grown by the width with their texture rectangle kept, materials shared per colour
// and width, the material switched off at width 0 or when disabled, and the prefab reader.
#include "framework/ui/TextOutline.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using engine::Material;
using engine::Vector2;
using QV::TextOutline;

// Builds texts on a canvas, attaches an outline to each, and reads back what the text ends up
// with: vertices from BuildMesh and the material from GetMaterial. MakeText comes first because
// AddOutline puts the component on the text's own object. The results are read without running a
// frame, so whatever the outline changes has to reach the text within the call itself. The
// template material belongs to the fixture, which gives the texts of one test a common template to
// share instances of.
class TextOutlineTest : public ::testing::Test {
protected:
    // A one-character text: with font size 20 its glyph is 10 wide and 20 high.
    engine::Text* MakeText(const std::string& name, const std::string& s = "a") {
        // Anchors and pivot are all centred, so the rect spans -100 to 100 across and -50 to 50
        // up; the position checks count from those edges.
        auto* rect = uitest::MakeRect(name, &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                      {200, 100});
        auto* text = rect->gameObject().AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetText(s);
        return text;
    }
    TextOutline* AddOutline(engine::Text* text, int width, engine::Color colour = engine::Color::black()) {
        // Template and width are plain field writes, so the colour call comes last: by then it
        // finds all three values in place.
        auto* outline = text->gameObject().AddComponent<TextOutline>();
        outline->OutlineMat = outlineMat;
        outline->OutlineWidth = width;
        outline->ChangeColor(colour);
        return outline;
    }
    // Declared before the canvas: members are initialised in order, so the headless engine is up
    // when MakeCanvas runs, and it outlives the other members on teardown.
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    std::shared_ptr<Material> outlineMat = std::make_shared<Material>("Outline", Material::kOutline);
};

TEST_F(TextOutlineTest, GrowsAGlyphAndKeepsItsTextureRectangle) {
    engine::Text* text = MakeText("Label");
    AddOutline(text, 2);
    // The test never switches glyph meshes on; attaching the outline did.
    EXPECT_TRUE(text->GlyphMesh());
    engine::VertexHelper mesh;
    text->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    const auto& v = mesh.vertices;
    // Corners run lower left, lower right, upper right, upper left. The width is 10 + 2 * 2 = 14
    // and the height 20 + 2 * 2 = 24.
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 14.0f);
    EXPECT_FLOAT_EQ(v[2].position.y - v[1].position.y, 24.0f);
    EXPECT_FLOAT_EQ(v[0].position.x, -100.0f - 2.0f);  // upper left in a 200x100 rect centred on 0
    EXPECT_FLOAT_EQ(v[2].position.y, 50.0f + 2.0f);
    // The texture grows with the quad (2 of 10 and 2 of 20 beyond each side); the rectangle before growing
    // rides in the second and third channels.
    const Vector2 uv[4] = {{-0.2f, -0.1f}, {1.2f, -0.1f}, {1.2f, 1.1f}, {-0.2f, 1.1f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(v[k].uv0.x, uv[k].x, 1e-5f) << k;
        EXPECT_NEAR(v[k].uv0.y, uv[k].y, 1e-5f) << k;
        // All four vertices carry the same two corners of the ungrown rectangle, (0, 0) and (1,
        // 1), while uv0 differs from vertex to vertex and runs past them.
        EXPECT_EQ(v[k].uv1, Vector2(0, 0));
        EXPECT_EQ(v[k].uv2, Vector2(1, 1));
        EXPECT_EQ(v[k].tag, 0);
    }
}

TEST_F(TextOutlineTest, WidthZeroKeepsTheDefaultMaterialAndThePositions) {
    engine::Text* text = MakeText("Label", "ab");
    engine::VertexHelper before;
    // No outline is attached yet, so the glyph mesh is switched on by hand; the meshes before and
    // after are then built the same way and can be compared vertex by vertex.
    text->SetGlyphMesh(true);
    text->BuildMesh(before);
    TextOutline* outline = AddOutline(text, 0);
    // The template is set here too, so it is the width of 0 alone that keeps an instance from
    // being made.
    EXPECT_EQ(text->GetMaterial(), engine::Graphic::DefaultUIMaterial());
    EXPECT_EQ(outline->mOutlineMat, nullptr);
    engine::VertexHelper after;
    text->BuildMesh(after);
    // An assertion rather than an expectation, because the loop uses one index for both lists.
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    for (size_t i = 0; i < after.vertices.size(); ++i) {
        EXPECT_EQ(after.vertices[i].position, before.vertices[i].position);
        EXPECT_EQ(after.vertices[i].uv2, Vector2(1, 1));  // still rewritten
    }
}

TEST_F(TextOutlineTest, TextsWithTheSameColourAndWidthShareOneMaterial) {
    engine::Text* a = MakeText("A");
    engine::Text* b = MakeText("B");
    engine::Text* c = MakeText("C");
    TextOutline* oa = AddOutline(a, 3, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    AddOutline(b, 3, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Differs from the other two in width only, which shows that the colour alone does not decide
    // the sharing.
    AddOutline(c, 4, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Checked first: if no outline material had been made, both texts would hold the default one
    // and the equality below would pass for nothing.
    ASSERT_NE(a->GetMaterial(), engine::Graphic::DefaultUIMaterial());
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial());
    EXPECT_NE(a->GetMaterial(), c->GetMaterial());
    EXPECT_EQ(a->GetMaterial()->Shader(), Material::kOutline);
    EXPECT_NE(a->GetMaterial(), outlineMat);  // an instance, not the template
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_OutlineWidth"), 3.0f);
    EXPECT_EQ(a->GetMaterial()->GetColor("_OutlineColor"), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // A new colour gives a text its own material; the other keeps the shared one.
    const auto shared = b->GetMaterial();
    // The shared instance must not be recoloured in place, or B would turn red along with A.
    oa->ChangeColor("#FF0000");
    EXPECT_NE(a->GetMaterial(), shared);
    EXPECT_EQ(b->GetMaterial(), shared);
    EXPECT_EQ(a->GetMaterial()->GetColor("_OutlineColor"), engine::Color::red());
    // The outline's own field follows the switch, so it names the material the text now draws with
    // and not the former shared one.
    EXPECT_EQ(oa->mOutlineMat, a->GetMaterial());
}

TEST_F(TextOutlineTest, DisablingRestoresTheDefaultMaterialAndEnablingBringsItBack) {
    engine::Text* text = MakeText("Label");
    TextOutline* outline = AddOutline(text, 2);
    const auto material = text->GetMaterial();
    outline->SetEnabled(false);
    EXPECT_EQ(text->GetMaterial(), engine::Graphic::DefaultUIMaterial());
    engine::VertexHelper mesh;
    text->BuildMesh(mesh);
    // The glyph is back to 10 wide although OutlineWidth is still 2: a disabled outline leaves the
    // mesh alone.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x - mesh.vertices[0].position.x, 10.0f);  // not grown
    outline->SetEnabled(true);
    // The same pointer as before, not merely an equal material, so turning an outline off and on
    // does not pile up instances.
    EXPECT_EQ(text->GetMaterial(), material);
}

TEST_F(TextOutlineTest, WithoutAnOutlineMaterialNothingIsMade) {
    engine::Text* text = MakeText("Label");
    // Added directly instead of through AddOutline, which would set the template. Width and colour
    // are valid, so only the missing template is left to stop the material.
    auto* outline = text->gameObject().AddComponent<TextOutline>();
    outline->OutlineWidth = 5;
    outline->ChangeColor(engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(text->GetMaterial(), engine::Graphic::DefaultUIMaterial());
    EXPECT_EQ(outline->mOutlineMat, nullptr);
}

TEST_F(TextOutlineTest, AColourTextThatDoesNotParseIsLoggedAndChangesNothing) {
    engine::Text* text = MakeText("Label");
    TextOutline* outline = AddOutline(text, 2, engine::Color::blue());
    const auto material = text->GetMaterial();
    qvtest::LogCapture log;
    // G is no hexadecimal digit, so the parse fails. Neither the colour field nor the material may
    // change, which keeps the two in step.
    outline->ChangeColor("#GG0000");
    EXPECT_TRUE(log.HasError("not a colour"));
    EXPECT_EQ(outline->OutlineColor, engine::Color::blue());
    EXPECT_EQ(text->GetMaterial(), material);
}

TEST_F(TextOutlineTest, ThreeWayMinimumAndMaximum) {
    EXPECT_FLOAT_EQ(TextOutline::Min(3.0f, -1.0f, 2.0f), -1.0f);
    EXPECT_FLOAT_EQ(TextOutline::Max(3.0f, -1.0f, 2.0f), 3.0f);
    // Vectors are compared per component, so the result need not be one of the inputs: here x = -1
    // comes from the third and y = 0 from the second.
    EXPECT_EQ(TextOutline::Min(Vector2(1, 5), Vector2(2, 0), Vector2(-1, 3)), Vector2(-1, 0));
    EXPECT_EQ(TextOutline::Max(Vector2(1, 5), Vector2(2, 0), Vector2(-1, 3)), Vector2(2, 5));
}

TEST_F(TextOutlineTest, PrefabReaderSetsTheFieldsAndTheMaterial) {
    // Both registrations come before Load, since the JSON names a "Text" and a "TextOutline"
    // component.
    engine::RegisterUiPrefabTypes();
    QV::RegisterTextOutlinePrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(R"({"name": "Title", "rect": {"sizeDelta": [200, 40]},
        "components": [{"type": "Text", "text": "Go", "fontSize": 20},
                       {"type": "TextOutline", "outlineColor": "#00FF00", "outlineWidth": 2,
                        "outlineMat": "Custom/Outline"}]})",
                                             "Forms/Title.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    engine::GameObject* go = prefab->Instantiate(&canvas->transform());
    ASSERT_NE(go, nullptr);
    auto* outline = go->GetComponent<TextOutline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->OutlineWidth, 2);
    EXPECT_EQ(outline->OutlineColor, engine::Color::green());
    auto* text = go->GetComponent<engine::Text>();
    // Nobody calls ChangeColor here; instantiating the prefab must by itself leave the text in the
    // state that AddOutline reaches in the other tests.
    EXPECT_TRUE(text->GlyphMesh());
    EXPECT_EQ(text->GetMaterial()->Shader(), Material::kOutline);
    EXPECT_FLOAT_EQ(text->GetMaterial()->GetFloat("_OutlineWidth"), 2.0f);
}

}  // namespace
