// Mirror effect: each flip type about the rect's centre, other vertex data kept, and the prefab reader.
#include "framework/ui/Flip.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/ui/UiPrefabTypes.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace {

using QV::Flip;

// Checks the mirror effect at three levels: on a hand-made mesh, inside an image's own mesh
// building, and when read from a prefab. The fixture supplies only the running environment and a
// canvas, built in that order; each test adds its own rect or image. The first test calls
// ModifyMesh directly, while the second goes through BuildMesh and so depends on the graphic
// finding the effect on its object.
class FlipTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
};

TEST_F(FlipTest, MirrorsAboutTheRectCentre) {
    // A 20x10 rect pivoted at its bottom middle spans x -10..10 and y 0..10: its centre is (0, 5).
    auto* rect = uitest::MakeRect("Img", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {},
                                  {20, 10});
    auto* flip = rect->gameObject().AddComponent<Flip>();
    struct Case {
        Flip::EFlipType type;
        engine::Vector3 in, out;
    };
    // Mirroring maps a coordinate to twice the centre minus itself. With the centre at (0, 5), y 7
    // becomes 10 - 7 = 3 and x 3 becomes -3, while z stays 1. A type outside the enumeration, here
    // 7, leaves the vertex alone.
    const Case cases[] = {
        {Flip::EFlipType::Vertical, {3, 7, 1}, {3, 3, 1}},
        {Flip::EFlipType::Horizontal, {3, 7, 1}, {-3, 7, 1}},
        {Flip::EFlipType::HorizontalAndVertical, {3, 7, 1}, {-3, 3, 1}},
        {static_cast<Flip::EFlipType>(7), {3, 7, 1}, {3, 7, 1}},
    };
    for (const Case& c : cases) {
        flip->SetFlipType(c.type);
        engine::VertexHelper mesh;
        engine::UIVertex v;
        v.position = c.in;
        // Colour, uv0 and tag get distinctive values so that the checks below notice if the flip
        // drops or changes them.
        v.color = engine::Color::red();
        v.uv0 = {0.25f, 0.75f};
        v.tag = 4;
        mesh.vertices.assign(4, v);
        flip->ModifyMesh(mesh);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        for (const engine::UIVertex& out : mesh.vertices) {
            EXPECT_EQ(out.position, c.out) << static_cast<int>(c.type);
            EXPECT_EQ(out.color, engine::Color::red());
            EXPECT_EQ(out.uv0, engine::Vector2(0.25f, 0.75f));
            EXPECT_EQ(out.tag, 4);
        }
    }
}

TEST_F(FlipTest, RunsWhenTheGraphicBuildsItsMeshAndNotWhenDisabled) {
    engine::Image* image = uitest::MakeImage("Img", &canvas->transform(), {}, {40, 20});
    auto* flip = image->gameObject().AddComponent<Flip>();
    flip->SetFlipType(Flip::EFlipType::Horizontal);
    engine::VertexHelper mesh;
    image->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 20.0f);  // the lower-left corner went right
    flip->SetEnabled(false);
    // The same helper is used again; reading vertex 0 works because building replaces the earlier
    // mesh. The 40 wide image spans x -20 to 20, so its unflipped corner is back at -20.
    image->BuildMesh(mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -20.0f);
}

TEST_F(FlipTest, PrefabReaderTakesTheTypeByName) {
    // Both registrations come before the load: the prefab names an Image as well as a Flip. The
    // lower-case "vertical" must map to the Vertical type.
    engine::RegisterUiPrefabTypes();
    QV::RegisterFlipPrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(
        R"({"name": "Arrow", "rect": {}, "components": [{"type": "Image"}, {"type": "Flip", "flipType": "vertical"}]})",
        "Forms/Arrow.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    engine::GameObject* go = prefab->Instantiate(&canvas->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<Flip>()->FlipType(), Flip::EFlipType::Vertical);
}

}  // namespace
