/*
 * Checks three small scene helpers: a camera distance fitted to the screen shape, a shadow kept at
 * an offset from its base object, and a hit-point display whose hit and heal marks exclude each
 * other.
 */
#include "game/core/pieces/SmallGameTypes.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

using QV::Main::CameraCtrl_Russian;
using QV::Main::PlayerHPUI_Russian;
using QV::Main::SpriteShadow_Russian;

TEST(CameraCtrl_RussianTest, ANarrowerScreenMovesTheCameraProportionallyFurther) {
    // The same width at a height of 2340 instead of 1920 scales the distance by 2340 / 1920 =
    // 1.21875, so -10 becomes -12.1875. A screen width of 0 keeps the original distance.
    EXPECT_FLOAT_EQ(CameraCtrl_Russian::CameraZ(1080, 1920, -10, 1080, 2340), -12.1875f);
    EXPECT_FLOAT_EQ(CameraCtrl_Russian::CameraZ(1280, 720, -8, 1280, 720), -8.0f);
    EXPECT_FLOAT_EQ(CameraCtrl_Russian::CameraZ(1280, 720, -8, 0, 720), -8.0f);
}

TEST(SpriteShadow_RussianTest, FollowsTheBaseOnTheGround) {
    testsupport::Headless h;
    auto* base = engine::GameObject::Create("base");
    auto* shadow = engine::GameObject::Create("shadow");
    base->transform().SetPosition({2, 3, 5});
    auto* s = base->AddComponent<SpriteShadow_Russian>();
    s->baseRect = &base->transform();
    s->shadowRect = &shadow->transform();
    s->offset = {0.5f, -0.25f};
    s->UpdateShadow();
    // The offset applies to x and y; the base's z of 5 is not carried over.
    EXPECT_EQ(shadow->transform().Position(), engine::Vector3(2.5f, 2.75f, 0));
}

TEST(PlayerHPUI_RussianTest, MarksShowOneAtATime) {
    testsupport::Headless h;
    auto* root = engine::GameObject::Create("hud");
    auto* hit = engine::GameObject::Create("Hited", &root->transform());
    auto* heal = engine::GameObject::Create("HpUp", &root->transform());
    engine::GameObject::Create("HpBar", &root->transform())->AddComponent<engine::Slider>();
    auto* hp = root->AddComponent<PlayerHPUI_Russian>();
    h.Frame();
    ASSERT_TRUE(hp->HaveBinding());
    hp->ShowTag(false);
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_TRUE(heal->ActiveSelf());
    hp->ShowTag(true);
    EXPECT_TRUE(hit->ActiveSelf());
    EXPECT_FALSE(heal->ActiveSelf());
    hp->Bar()->SetValue(1.0f);
    hp->TweenSlider(0.5f);
    // The wait outlasts the tween, after which the mark that was showing is hidden too.
    h.Seconds(0.3f);
    EXPECT_NEAR(hp->Bar()->Value(), 0.5f, 1e-4f);
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_FALSE(heal->ActiveSelf());
}

}  // namespace
