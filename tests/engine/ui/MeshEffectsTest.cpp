// Mesh effects rewrite a graphic's quads: shadows and outlines add copies under it, flips mirror it.
#include "engine/ui/MeshEffects.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

TEST(MeshEffectsTest, OutlineDrawsFourCopiesUnderTheOriginal) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* img = uitest::MakeImage("Img", &canvas->transform(), {0, 0}, {100, 100});
    img->SetColor({1, 1, 1, 0.5f});
    auto* outline = img->gameObject().AddComponent<Outline>();
    outline->SetEffectColor(Color::black());
    outline->SetEffectDistance({2, 3});
    VertexHelper mesh;
    img->BuildMesh(mesh);
    ASSERT_EQ(mesh.QuadCount(), 5u);
    // Copies first, in the effect colour with the graphic's alpha; the original last.
    EXPECT_NEAR(mesh.vertices[0].position.x, -48.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[0].position.y, -47.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[0].color.r, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[16].position.x, -50.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[16].color.r, 1.0f, 1e-5f);

    h.Frame();
    int items = 0;
    for (const DrawItem& item : RenderSystem::Current().CurrentDrawList().items)
        items += item.Source() == "Canvas/Img";
    EXPECT_EQ(items, 5);

    // Disabled, the effect is skipped.
    outline->SetEnabled(false);
    img->BuildMesh(mesh);
    EXPECT_EQ(mesh.QuadCount(), 1u);
}

TEST(MeshEffectsTest, FlipMirrorsAboutTheRectCentreAndEffectsChain) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* r =
        uitest::MakeRect("Img", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {100, 50});
    Image* img = r->gameObject().AddComponent<Image>();
    auto* shadow = img->gameObject().AddComponent<Shadow>();
    img->gameObject().AddComponent<MeshFlip>();
    VertexHelper mesh;
    img->BuildMesh(mesh);
    ASSERT_EQ(mesh.QuadCount(), 2u);
    // The original quad's uv (0,0) corner now sits on the right edge.
    EXPECT_NEAR(mesh.vertices[4].position.x, 100.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[5].position.x, 0.0f, 1e-4f);
    // The shadow ran first, so its offset is mirrored too.
    EXPECT_NEAR(mesh.vertices[0].position.x, 100.0f - shadow->EffectDistance().x, 1e-4f);
}

}  // namespace
