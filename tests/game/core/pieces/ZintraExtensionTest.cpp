/*
 * Checks vector, tween and constraint helpers together with a curve component that samples a path
 * through control objects. BezierMovePoints yields the waypoints of a bent move, and DoBezierMove
 * moves a transform to its target as a tween. BezierCurve_Russian reads the current positions of
 * its control objects when it samples, while its Evaluate works on plain points and needs no
 * scene.
 */
#include "game/core/pieces/ZintraExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/scene/Transform.h"
#include "game/core/pieces/BezierCurve_Russian.h"
#include "tests/support/Headless.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QV::Main::BezierCurve_Russian;
using QV::Main::ZintraExtension;

TEST(ZintraExtensionTest, RoundToIntTakesHalvesToEven) {
    EXPECT_EQ(ZintraExtension::RoundToInt(Vector2(0.5f, 1.5f)), Vector2(0, 2));
    EXPECT_EQ(ZintraExtension::RoundToInt(Vector2(-0.5f, -1.5f)), Vector2(0, -2));
    EXPECT_EQ(ZintraExtension::RoundToInt(Vector3(2.5f, 3.5f, 9.0f)), Vector2(2, 4));
    EXPECT_EQ(ZintraExtension::RoundToInt(Vector2(-2.5f, 2.6f)), Vector2(-2, 3));
}

TEST(ZintraExtensionTest, BezierMoveBendsAcrossTheMidpointVector) {
    // The three results lie at t = 1/3, 2/3 and 1. The start is not among them, so from (-3, 0) to
    // (3, 0) the first point is already at x = -1.
    Vector3 pts[3];
    // Midpoint at the origin: no bend whatever the offset.
    ZintraExtension::BezierMovePoints(Vector3(-3, 0, 0), Vector3(3, 0, 0), 5.0f, pts);
    EXPECT_EQ(pts[0], Vector3(-1, 0, 0));
    EXPECT_EQ(pts[1], Vector3(1, 0, 0));
    EXPECT_EQ(pts[2], Vector3(3, 0, 0));
    // Offset 0: straight thirds.
    ZintraExtension::BezierMovePoints(Vector3(0, 0, 0), Vector3(3, 3, 0), 0.0f, pts);
    EXPECT_EQ(pts[0], Vector3(1, 1, 0));
    EXPECT_EQ(pts[2], Vector3(3, 3, 0));
    // Midpoint (2, 0): the bend is along (0, 1); t = 1/2 would be at y = offset / 2.
    ZintraExtension::BezierMovePoints(Vector3(0, 0, 0), Vector3(4, 0, 0), 2.0f, pts);
    // The side of the bend is what counts here: an offset of 2 lifts the first point and -2 lowers
    // it.
    EXPECT_GT(pts[0].y, 0.0f);
    ZintraExtension::BezierMovePoints(Vector3(0, 0, 0), Vector3(4, 0, 0), -2.0f, pts);
    EXPECT_LT(pts[0].y, 0.0f);
}

TEST(ZintraExtensionTest, BezierMoveTweenEndsAtTheTarget) {
    testsupport::Headless h;
    auto* go = engine::GameObject::Create("flyer");
    go->transform().SetPosition(Vector3(1, 0, 0));
    auto tween = ZintraExtension::DoBezierMove(&go->transform(), Vector3(1, 4, 0), 1.0f, 0.5f);
    EXPECT_TRUE(tween.IsActive());
    h.Seconds(0.6f);
    EXPECT_EQ(go->transform().Position(), Vector3(1, 4, 0));
}

TEST(ZintraExtensionTest, RemoveAllSourceEmptiesAConstraint) {
    testsupport::Headless h;
    auto* go = engine::GameObject::Create("c");
    auto* a = engine::GameObject::Create("a");
    auto* c = go->AddComponent<engine::ParentConstraint>();
    ZintraExtension::RemoveAllSource(*c);
    EXPECT_EQ(c->SourceCount(), 0u);
    c->AddSource(&a->transform());
    // The same source is added twice, so the removal has to take out duplicates and not stop after
    // one.
    c->AddSource(&a->transform());
    ZintraExtension::RemoveAllSource(*c);
    EXPECT_EQ(c->SourceCount(), 0u);
}

TEST(BezierCurve_RussianTest, SamplesThroughTheControlObjects) {
    testsupport::Headless h;
    auto* go = engine::GameObject::Create("curve");
    // The object stays inactive until the points and the accuracy are set, because activating it
    // fills BzlPoints from them.
    go->SetActive(false);
    auto* curve = go->AddComponent<BezierCurve_Russian>();
    const Vector3 at[3] = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    for (const Vector3& p : at) {
        auto* c = engine::GameObject::Create("cp");
        c->transform().SetPosition(p);
        curve->points.emplace_back(&c->transform());
    }
    curve->accuracy = 2;
    go->SetActive(true);
    // An accuracy of 2 gives 3 points, at t = 0, 0.5 and 1. The middle one is 0.25 * (0, 0) + 0.5
    // * (1, 2) + 0.25 * (2, 0) = (1, 1).
    ASSERT_EQ(curve->BzlPoints.size(), 3u);
    EXPECT_EQ(curve->BzlPoints[0], Vector3(0, 0, 0));
    EXPECT_EQ(curve->BzlPoints[1], Vector3(1, 1, 0));
    EXPECT_EQ(curve->BzlPoints[2], Vector3(2, 0, 0));
    // A moved control object changes the next sampling.
    curve->points[1]->SetPosition(Vector3(1, 4, 0));
    EXPECT_EQ(curve->ResetPath()[1], Vector3(1, 2, 0));
    // Line and cubic forms.
    EXPECT_EQ(curve->lineBezier(0.5f), Vector3(0.5f, 2, 0));
    auto* d = engine::GameObject::Create("cp");
    d->transform().SetPosition(Vector3(3, 0, 0));
    // A fourth control object makes the curve a cubic, which must start at the first object and
    // end at the last.
    curve->points.emplace_back(&d->transform());
    EXPECT_EQ(curve->formula(0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(curve->formula(1.0f), Vector3(3, 0, 0));
}

TEST(BezierCurve_RussianTest, EvaluateFromPlainPointsTable) {
    // The number of points picks the form, and fewer than two give the zero vector. In the cubic
    // middle the weights are 1/8, 3/8, 3/8 and 1/8, so y = 3/8 * 3 + 3/8 * 3 = 2.25.
    struct Case {
        std::vector<Vector3> controls;
        float t;
        Vector3 expected;
    } cases[] = {
        {{{0, 0, 0}, {4, 2, 0}}, 0.25f, {1, 0.5f, 0}},                        // a line
        {{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, 0.5f, {2, 2, 0}},                 // quadratic apex
        {{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}}, 0.5f, {1.5f, 2.25f, 0}},  // cubic middle
        {{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}}, 1.0f, {3, 0, 0}},      // ends on the last point
        {{{5, 5, 0}}, 0.5f, {0, 0, 0}},                                      // one point is no curve
        {{}, 0.5f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controls.size());
        EXPECT_EQ(BezierCurve_Russian::Evaluate(c.controls, c.t), c.expected);
    }
}

TEST(BezierCurve_RussianTest, TwoControlObjectsGiveTheZeroPoint) {
    testsupport::Headless h;
    auto* go = engine::GameObject::Create("curve");
    auto* curve = go->AddComponent<BezierCurve_Russian>();
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    a->transform().SetPosition(Vector3(1, 1, 0));
    b->transform().SetPosition(Vector3(5, 5, 0));
    curve->points = {engine::Handle<engine::Transform>(&a->transform()),
                     engine::Handle<engine::Transform>(&b->transform())};
    // formula gives zero for two control objects, unlike Evaluate, which makes a line of two
    // points. The path still has 21 entries, which fits a default accuracy of 20, since an
    // accuracy of 2 gave 3 points.
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(curve->formula(t), Vector3::zero());
    EXPECT_EQ(curve->ResetPath().size(), 21u);
}

}  // namespace
