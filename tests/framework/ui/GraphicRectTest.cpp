// Invisible hit areas asked by the event system: taps caught by the area or passed through its hole to the
// button below, the hole boundaries, and holes linked by prefab paths.
#include "framework/ui/GraphicRect.h"

#include <string>

#include "engine/prefab/PrefabLoader.h"
#include "engine/ui/UiPrefabTypes.h"
#include "tests/framework/ui/TapScene.h"

using namespace engine;

namespace {

using GraphicRectTest = taptest::TapScene;

// Lays invisible areas over a button and taps at points given relative to the centre. Each
// ExpectClicks row holds a label, a point and the name of the object expected to be clicked:
// "Below" means the touch went through, an empty name that the area caught it. The tests go from a
// solid area to rectangular and circular holes, then load both kinds from a prefab.
TEST_F(GraphicRectTest, PlainAreaDrawsNothingAndCatchesTouchesOverItsRect) {
    auto* area = Rect("Area", false)->gameObject().AddComponent<QV::GraphicRect>();
    h.Frame();
    VertexHelper mesh;
    area->BuildMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    ExpectClicks({{"centre", {0, 0}, ""}, {"inside corner", {95, -95}, ""}, {"outside", {150, 0}, "Below"}});
}

TEST_F(GraphicRectTest, RectHoleLetsTouchesThroughOnlyWhileActive) {
    RectTransform* area = Rect("Area", false);
    auto* hollow = area->gameObject().AddComponent<QV::RectHollowGraphicRect>();
    // The hole is 60x60 around (50, 0), so it spans x 20 to 80 and y -30 to 30 within the area.
    RectTransform* hole =
        uitest::MakeRect("Hole", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {60, 60});
    hollow->SetHollow(hole);
    h.Frame();
    ExpectClicks({{"in the hole", {50, 0}, "Below"},
                  {"beside the hole", {-50, 0}, ""},
                  {"outside the area", {150, 0}, "Below"}});

    hole->gameObject().SetActive(false);
    ExpectClicks({{"inactive hole", {50, 0}, ""}});
    hole->gameObject().SetActive(true);
    // The hole object is active again here, so only the missing link can make the area solid.
    hollow->SetHollow(nullptr);
    ExpectClicks({{"no hole", {50, 0}, ""}});
}

TEST_F(GraphicRectTest, CircleHoleLetsTouchesThroughInsideTheCircle) {
    auto* circle = Rect("Area", false)->gameObject().AddComponent<QV::CircleHollowGraphicRect>();
    h.Frame();
    // The radius has not been set yet. A radius of 0 means no hole at all, even though the centre
    // lies at distance 0.
    ExpectClicks({{"radius 0 blocks the centre", {0, 0}, ""}});
    circle->Radius = 50.0f;
    ExpectClicks({{"centre", {0, 0}, "Below"}, {"outside the circle", {60, 0}, ""}});

    // Given in another rect's space: the circle moves with that rect.
    RectTransform* parent = uitest::MakeRect("Parent", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {60, 0}, {10, 10});
    circle->SetCircleParent(parent);
    h.Frame();
    ExpectClicks({{"old centre", {0, 0}, ""}, {"parent's origin", {60, 0}, "Below"}});
}

TEST_F(GraphicRectTest, CircleBoundaryBelongsToTheHole) {
    auto* circle = Rect("Area", false)->gameObject().AddComponent<QV::CircleHollowGraphicRect>();
    circle->Radius = 50.0f;
    // 30 and 40 give a distance of exactly 50, which still belongs to the hole; 30 and 41 give
    // 2581 against 2500 when squared, so the touch is caught.
    const struct {
        Vector2 local;
        bool caught;
    } cases[] = {{{30, 40}, false}, {{30, 41}, true}, {{0, -50}, false}, {{-50.01f, 0}, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.local.x) + "," + std::to_string(k.local.y));
        EXPECT_EQ(circle->IsRaycastLocationValid(k.local), k.caught);
    }
    // A negative radius opens no hole either. Comparing squares alone would let the centre
    // through, as 0 is less than 1.
    circle->Radius = -1.0f;
    EXPECT_TRUE(circle->IsRaycastLocationValid({0, 0}));
}

}  // namespace

namespace {

// Paths start at the object that carries the component: "Hole" is a child of Guide, while Ring has
// to go up first with "../Hole".
constexpr const char* kGuide = R"({
  "name": "Guide", "layer": "UI",
  "rect": {"sizeDelta": [200, 200]},
  "components": [{"type": "RectHollowGraphicRect", "Hollow": "Hole"}],
  "children": [
    {"name": "Hole", "rect": {"sizeDelta": [60, 60], "anchoredPosition": [50, 0]}},
    {"name": "Ring", "rect": {"sizeDelta": [200, 200]},
     "components": [{"type": "CircleHollowGraphicRect", "CircleParent": "../Hole", "Center": [0, 10],
                     "Radius": 20, "raycastTarget": false}]}]
})";

TEST_F(GraphicRectTest, PrefabCopiesLinkTheirOwnHoles) {
    engine::RegisterUiPrefabTypes();
    QV::RegisterGraphicRectPrefabTypes();
    PrefabErrors errors;
    auto prefab = PrefabLoader::Load(kGuide, "Forms/Guide.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    GameObject* copy = prefab->Instantiate(&canvas->transform());
    ASSERT_NE(copy, nullptr);
    auto* hollow = copy->GetComponent<QV::RectHollowGraphicRect>();
    ASSERT_NE(hollow, nullptr);
    // The link must lead to the hole inside this copy, so that moving or hiding it affects this
    // copy's area.
    EXPECT_EQ(hollow->Hollow(), copy->transform().Find("Hole"));
    auto* ring = copy->transform().Find("Ring")->gameObject().GetComponent<QV::CircleHollowGraphicRect>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->CircleParent(), copy->transform().Find("Hole"));
    EXPECT_EQ(ring->Center, Vector2(0, 10));
    EXPECT_FLOAT_EQ(ring->Radius, 20.0f);
    EXPECT_FALSE(ring->RaycastTarget());
    h.Frame();
    ExpectClicks({{"copy's hole", {50, 0}, "Below"}, {"beside it", {-50, 0}, ""}});
}

}  // namespace
