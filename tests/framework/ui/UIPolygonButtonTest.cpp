// Polygon button asked by the event system: the collider outline decides whether a tap is caught or reaches
// the button below.
#include "framework/ui/UIPolygonButton.h"

#include "tests/framework/core/LogCapture.h"
#include "tests/framework/ui/TapScene.h"

using namespace engine;

namespace {

using UIPolygonButtonTest = taptest::TapScene;

TEST_F(UIPolygonButtonTest, TakesTapsOnlyInsideItsOutline) {
    RectTransform* r = Rect("Btn", true);
    auto* polygon = r->gameObject().AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{-100, -100}, {100, -100}, {0, 100}});  // a triangle pointing up
    auto* button = r->gameObject().AddComponent<QV::UIPolygonButton>();
    h.Frame();
    VertexHelper mesh;
    button->BuildMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_EQ(button->areaPolygon(), polygon);
    ExpectClicks({{"inside the triangle", {0, -50}, "Btn"},
                  {"rect corner outside the triangle", {-90, 90}, "Below"},
                  {"outside the rect", {250, 0}, "Below"}});
}

TEST_F(UIPolygonButtonTest, WithoutItsColliderCatchesNothingAndSaysSoOnce) {
    Rect("Btn", true)->gameObject().AddComponent<QV::UIPolygonButton>();
    h.Frame();
    qvtest::LogCapture capture;
    ExpectClicks({{"first", {0, 0}, "Below"}, {"second", {0, 0}, "Below"}});
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(capture.HasError("no PolygonCollider2D"));
}

}  // namespace
