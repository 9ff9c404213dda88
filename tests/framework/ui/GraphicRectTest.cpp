// Invisible hit areas asked by the event system: taps caught by the area or passed through its hole to the
// button below, and the hole boundaries.
#include "framework/ui/GraphicRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Screen pixel of a canvas point given from the canvas centre (1280x720 reference screen).
Vector2 Px(float x, float y) {
    return {640.0f + x, 360.0f + y};
}

class GraphicRectTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    std::vector<std::string> log;

    // A 600x600 button below a 200x200 area at the canvas centre.
    void SetUp() override {
        uitest::MakeImage("Below", &canvas->transform(), {}, {600, 600})
            ->gameObject()
            .AddComponent<uitest::EventLog>(&log);
    }
    RectTransform* Area() {
        return uitest::MakeRect("Area", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                {200, 200});
    }
    // Whether a tap at the canvas point reached the button below.
    bool PassesThrough(Vector2 point) {
        log.clear();
        h.Tap(Px(point.x, point.y));
        for (const std::string& e : log) {
            if (e == "click:Below#0") return true;
        }
        return false;
    }
};

struct TapCase {
    const char* what;
    Vector2 point;
    bool passes;
};

void ExpectTaps(const std::function<bool(Vector2)>& passesThrough, std::initializer_list<TapCase> cases) {
    for (const TapCase& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(passesThrough(k.point), k.passes);
    }
}

TEST_F(GraphicRectTest, PlainAreaDrawsNothingAndCatchesTouchesOverItsRect) {
    auto* area = Area()->gameObject().AddComponent<QV::GraphicRect>();
    h.Frame();
    VertexHelper mesh;
    area->BuildMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    ExpectTaps([this](Vector2 p) { return PassesThrough(p); },
               {{"centre", {0, 0}, false}, {"inside corner", {95, -95}, false}, {"outside", {150, 0}, true}});
}

TEST_F(GraphicRectTest, RectHoleLetsTouchesThroughOnlyWhileActive) {
    RectTransform* area = Area();
    auto* hollow = area->gameObject().AddComponent<QV::RectHollowGraphicRect>();
    RectTransform* hole =
        uitest::MakeRect("Hole", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {60, 60});
    hollow->SetHollow(hole);
    h.Frame();
    auto passes = [this](Vector2 p) { return PassesThrough(p); };
    ExpectTaps(passes, {{"in the hole", {50, 0}, true},
                        {"beside the hole", {-50, 0}, false},
                        {"outside the area", {150, 0}, true}});

    hole->gameObject().SetActive(false);
    ExpectTaps(passes, {{"inactive hole", {50, 0}, false}});
    hole->gameObject().SetActive(true);
    hollow->SetHollow(nullptr);
    ExpectTaps(passes, {{"no hole", {50, 0}, false}});
}

TEST_F(GraphicRectTest, CircleHoleLetsTouchesThroughInsideTheCircle) {
    auto* circle = Area()->gameObject().AddComponent<QV::CircleHollowGraphicRect>();
    h.Frame();
    auto passes = [this](Vector2 p) { return PassesThrough(p); };
    ExpectTaps(passes, {{"radius 0 blocks the centre", {0, 0}, false}});
    circle->Radius = 50.0f;
    ExpectTaps(passes, {{"centre", {0, 0}, true}, {"outside the circle", {60, 0}, false}});

    // Given in another rect's space: the circle moves with that rect.
    RectTransform* parent =
        uitest::MakeRect("Parent", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0},
                         {10, 10});
    circle->SetCircleParent(parent);
    h.Frame();
    ExpectTaps(passes, {{"old centre", {0, 0}, false}, {"parent's origin", {60, 0}, true}});
}

TEST_F(GraphicRectTest, CircleBoundaryBelongsToTheHole) {
    auto* circle = Area()->gameObject().AddComponent<QV::CircleHollowGraphicRect>();
    circle->Radius = 50.0f;
    const struct {
        Vector2 local;
        bool caught;
    } cases[] = {{{30, 40}, false}, {{30, 41}, true}, {{0, -50}, false}, {{-50.01f, 0}, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.local.x) + "," + std::to_string(k.local.y));
        EXPECT_EQ(circle->IsRaycastLocationValid(k.local), k.caught);
    }
    circle->Radius = -1.0f;
    EXPECT_TRUE(circle->IsRaycastLocationValid({0, 0}));
}

}  // namespace
