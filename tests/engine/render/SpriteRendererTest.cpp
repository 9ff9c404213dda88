#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

class SpriteRendererTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
    std::shared_ptr<Sprite> small = Sprite::CreateShape("small", {100, 50}, SpriteShape::Rect, Color::white());
    std::shared_ptr<Sprite> big = Sprite::CreateShape("big", {300, 200}, SpriteShape::Circle, Color::red());
};

TEST_F(SpriteRendererTest, DrawSizeIsKeptAcrossSpriteChangesUnlessNativeAsked) {
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    sr->SetDrawMode(SpriteDrawMode::Sliced);
    sr->SetSprite(small);
    EXPECT_EQ(sr->Size(), Vector2(1.0f, 0.5f));  // first sprite gives its size
    sr->SetSize({4.0f, 0.34f});
    sr->SetSprite(big);
    EXPECT_EQ(sr->Size(), Vector2(4.0f, 0.34f));
    EXPECT_EQ(sr->DrawSize(), Vector2(4.0f, 0.34f));
    sr->SetSprite(big, true);
    EXPECT_EQ(sr->Size(), Vector2(3.0f, 2.0f));
    sr->SetDrawMode(SpriteDrawMode::Simple);
    sr->SetSize({9.0f, 9.0f});
    EXPECT_EQ(sr->DrawSize(), Vector2(3.0f, 2.0f));  // simple mode draws the native size
}

TEST_F(SpriteRendererTest, BoundsFollowTransformAndPivot) {
    GameObject* go = GameObject::Create("s");
    go->transform().SetPosition({1, 2, 0});
    go->transform().SetLocalScale({2, 2, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::CreateShape("p", {100, 100}, SpriteShape::Rect, Color::white(), "", {0, 0}));
    const Bounds b = sr->GetBounds();
    EXPECT_EQ(b.min(), Vector3(1, 2, 0));
    EXPECT_EQ(b.max(), Vector3(3, 4, 0));
}

TEST_F(SpriteRendererTest, ItemCarriesTintTimesShapeColourLabelAndTiles) {
    GameObject* go = GameObject::Create("lawn");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::CreateShape("grass", {100, 100}, SpriteShape::Rect, Color(0.5f, 1, 1, 1), "G"));
    sr->SetColor({1, 0.5f, 1, 0.5f});
    sr->SetDrawMode(SpriteDrawMode::Tiled);
    sr->SetSize({3, 2});
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("lawn");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->color, Color(0.5f, 0.5f, 1, 0.5f));
    EXPECT_EQ(item->label, "G");
    EXPECT_EQ(item->tiles, Vector2(3, 2));
    EXPECT_EQ(item->drawMode, SpriteDrawMode::Tiled);
}

TEST_F(SpriteRendererTest, MaterialInstanceIsSeparateFromShared) {
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSprite(small);
    auto shared = std::make_shared<Material>("Water", Material::kTextureScroll);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->GetMaterial().SetTextureOffset(Material::kMainTex, {0.5f, 0});
    a->GetMaterial().SetFloat("_Speed", 2.0f);
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(a->GetMaterial().Name(), "Water (Instance)");
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(shared->GetFloat("_Speed"), 0.0f);
    shared->SetColor(Color::red());
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::red());
    EXPECT_EQ(a->GetMaterial().GetColor(), Color::white());
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("a");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->textureOffset, Vector2(0.5f, 0));
    EXPECT_EQ(item->shader, Material::kTextureScroll);
}

TEST_F(SpriteRendererTest, MaterialSlotsShareUntilInstanced) {
    auto* r = GameObject::Create("slots")->AddComponent<SpriteRenderer>();
    auto body = std::make_shared<Material>("Body");
    auto cloth = std::make_shared<Material>("Cloth");
    r->SetSharedMaterials({body, nullptr, cloth});
    ASSERT_EQ(r->SharedMaterials().size(), 3u);
    EXPECT_EQ(r->SharedMaterial(), body);
    EXPECT_EQ(r->SharedMaterials()[1], Material::DefaultSprite());  // a null slot reads as the default
    auto own = r->GetMaterials();
    EXPECT_EQ(own[2]->Name(), "Cloth (Instance)");
    EXPECT_NE(own[2], cloth);
    EXPECT_EQ(r->GetMaterials()[2], own[2]);  // instanced once
    EXPECT_TRUE(r->HasOwnMaterial());
    r->SetSharedMaterials({});
    ASSERT_EQ(r->SharedMaterials().size(), 1u);
    EXPECT_FALSE(r->HasOwnMaterial());
}

TEST_F(SpriteRendererTest, InstantiatedCopyKeepsSettingsButNotHooks) {
    GameObject* go = GameObject::Create("orig");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(small);
    sr->SetSortingOrder(7);
    sr->SetFlipY(true);
    sr->onBecameVisible.Add([] {});
    GameObject* copy = GameObject::Instantiate(*go);
    auto* c = copy->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetSprite(), small);
    EXPECT_EQ(c->SortingOrder(), 7);
    EXPECT_TRUE(c->FlipY());
    EXPECT_TRUE(c->onBecameVisible.Empty());
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().items.size(), 2u);
}

}  // namespace
