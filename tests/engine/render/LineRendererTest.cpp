/*
 * Checks line and trail renderers through what they leave in the current draw list and through
 * their world bounds. Each test builds objects, changes them, runs frames with the headless
 * harness and then looks the draw item up by the object's path. Positions on screen are compared
 * using a pixels-per-unit factor worked out from the view height. An item pointer belongs to the
 * frame it was fetched in, so tests that run another frame look it up again.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

// The harness is declared before the camera because members are initialised in that order:
// CreateMain() runs with the harness already built.
class LineRendererTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
};

TEST_F(LineRendererTest, PointsAreSetByIndexAndProjected) {
    auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    // With a count of 2 the valid indices are 0 and 1. Writing to index 5 does not grow the line,
    // and reading it back gives the zero vector.
    line->SetPosition(5, {9, 9, 9});  // logged and ignored
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
    EXPECT_EQ(line->GetPosition(5), Vector3());
    line->SetWidth(0.1f);
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("aim");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->kind, DrawKind::Line);
    ASSERT_EQ(item->points.size(), 2u);
    EXPECT_NEAR(item->points[0].x, 640.0f, 0.01f);
    // The view shows 16 * 0.57735, about 9.24 world units, over 720 pixels, which is about 77.9
    // pixels per unit. The points lie one unit apart and the width of 0.1 becomes about 7.8
    // pixels.
    const float ppu = 720.0f / (16.0f * 0.577350f);
    EXPECT_NEAR(item->points[1].x - item->points[0].x, ppu, 0.05f);
    EXPECT_NEAR(item->startWidth, 0.1f * ppu, 0.05f);
    line->SetPositionCount(1);  // a single point draws nothing
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().FindBySource("aim"), nullptr);
}

TEST_F(LineRendererTest, LocalSpacePointsFollowTheObject) {
    GameObject* go = GameObject::Create("hook");
    go->transform().SetPosition({2, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    // The local points both have x = 0, so the centre's x is the object's own, 2. Points taken as
    // world positions would give 0.
    EXPECT_EQ(line->GetBounds().center.x, 2.0f);
}

// World points are kept between frames: a move of the object, of a parent, a point, the space or the width
// shows in the bounds and the drawn points at once.
TEST_F(LineRendererTest, KeptWorldPointsFollowEveryChange) {
    GameObject* parent = GameObject::Create("arm");
    GameObject* go = GameObject::Create("lane");
    go->transform().SetParent(&parent->transform());
    auto* line = go->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositions({{0, 0, 0}, {2, 0, 0}});
    // Reading the bounds here, and after each change below, means every later value has to replace
    // one already worked out. Changing everything first and reading once would not show a stale
    // result.
    EXPECT_FLOAT_EQ(line->GetBounds().center.x, 1.0f);
    go->transform().SetLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(line->GetBounds().center.x, 2.0f);
    // Only the parent moves, so the line has to notice changes further up the hierarchy than its
    // own transform.
    parent->transform().SetPosition({0, 3, 0});
    EXPECT_FLOAT_EQ(line->GetBounds().center.y, 3.0f);
    line->SetPosition(1, {4, 0, 0});
    // The local points 0 and 4 are shifted by the object's x of 1 to 1 and 5, whose centre is 3.
    EXPECT_FLOAT_EQ(line->GetBounds().center.x, 3.0f);
    line->SetUseWorldSpace(true);
    // In world space the same points are used as they stand: 0 and 4 centre on 2, and the parent's
    // height of 3 no longer counts.
    EXPECT_FLOAT_EQ(line->GetBounds().center.x, 2.0f);
    EXPECT_FLOAT_EQ(line->GetBounds().center.y, 0.0f);
    line->SetWidth(2.0f);
    // The line is level, so its height in the bounds comes from the width alone.
    EXPECT_FLOAT_EQ(line->GetBounds().size().y, 2.0f);
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("arm/lane");
    ASSERT_TRUE(item);
    // The value is copied out because the item is fetched anew after the next frame. This point is
    // drawn at world x = 0.
    const float x0 = item->points[0].x;
    go->transform().SetLocalPosition({0, 0, 0});
    line->SetUseWorldSpace(false);
    // Back in local space, the first point sits at the parent's x of 1, one unit right of x0, so
    // it must be drawn one ppu further along.
    parent->transform().SetPosition({1, 3, 0});
    h.Frame();
    item = RenderSystem::Current().CurrentDrawList().FindBySource("arm/lane");
    ASSERT_TRUE(item);
    const float ppu = 720.0f / (16.0f * 0.577350f);
    EXPECT_NEAR(item->points[0].x - x0, ppu, 0.05f);
}

// A trail adds points as its object moves and drops them once they are older than its time. Ten
// moving frames must fit within the 0.5 seconds for all ten points to remain, and the forty frames
// that follow must outlast it.
TEST_F(LineRendererTest, TrailLaysPointsWhileEmittingAndAgesThemOut) {
    GameObject* go = GameObject::Create("trail");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        go->transform().Translate({0.2f, 0, 0});
        h.Frame();
    }
    EXPECT_EQ(trail->PositionCount(), 10);
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("trail");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->color, trail->StartColor());
    // Turning emission off stops new points but leaves the existing ones to age out, while Clear()
    // below drops them at once.
    trail->SetEmitting(false);
    h.Frames(40);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(true);
    h.Frames(3);
    EXPECT_EQ(trail->PositionCount(), 1);  // standing still lays one point
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
