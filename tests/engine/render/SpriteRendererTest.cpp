/*
 * Sets up sprite renderers by code and checks what they report and what they hand over to be
 * drawn. Sizes, bounds and materials are read straight from the component, while draw items exist
 * only after h.Frame() and are then found by the name of the game object. One test swaps in an
 * offscreen back end and reads pixels back, using the bordered image from FramedArt, whose regions
 * differ in colour. The material tests follow when a material is shared and when a renderer gets
 * its own.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

class SpriteRendererTest : public ::testing::Test {
protected:
    // Members are built in order, so the application has to stay ahead of the camera and the
    // sprites.
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
    // Shapes are sized in pixels at 100 to the unit by default: small is 1 x 0.5 units and big is
    // 3 x 2.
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
    // A size once set outlives the change of sprite, so big is stretched to it.
    EXPECT_EQ(sr->Size(), Vector2(4.0f, 0.34f));
    EXPECT_EQ(sr->DrawSize(), Vector2(4.0f, 0.34f));
    // Asking for the native size works even though the sprite is the one already set: 300 x 200 px
    // gives 3 x 2.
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
    // With the pivot at {0, 0} the lower left corner sits on the position. One unit scaled by 2
    // then reaches from (1, 2) to (3, 4).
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
    // The draw list is filled by the frame, so the lookup has to come after it.
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("lawn");
    ASSERT_TRUE(item);
    // Tint and shape colour multiply per channel: red 1 x 0.5, green 0.5 x 1, blue 1 x 1, alpha
    // 0.5 x 1.
    EXPECT_EQ(item->color, Color(0.5f, 0.5f, 1, 0.5f));
    EXPECT_EQ(item->label, "G");
    // A 3 x 2 area filled with a sprite of one unit repeats it three times across and twice up.
    EXPECT_EQ(item->tiles, Vector2(3, 2));
    EXPECT_EQ(item->drawMode, SpriteDrawMode::Tiled);
}

// A 12 x 12 px image, 12 px per unit, with 4 px borders on every side.
std::shared_ptr<Sprite> FramedArt(Vector4 border = {4, 4, 4, 4}) {
    auto tex = std::make_shared<Texture2D>(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Texture row 0 is the top row.
            const bool left = x < 4, right = x >= 8, top = y < 4, bottom = y >= 8;
            // Later assignments win, so corners must come after edges. Only the lower left and
            // upper right corners get colours of their own, which makes a flipped image show up.
            Color32 c(0, 0, 255, 255);                                        // middle
            if (left || right || top || bottom) c = Color32(0, 255, 0, 255);  // edges
            if (left && bottom) c = Color32(255, 0, 0, 255);
            if (right && top) c = Color32(255, 255, 0, 255);
            tex->SetPixel(x, y, c);
        }
    }
    // 12 px at 12 px per unit is one unit, and a 4 px border is a third of a unit.
    return Sprite::Create(tex, Rect(0, 0, 12, 12), {0.5f, 0.5f}, 12.0f, border);
}

// A share is a border's size in units divided by the drawn size, x and z along the width and y and
// w along the height. For 4 px borders drawn at 4 x 2, that is (4/12)/4 = 1/12 and (4/12)/2 = 1/6.
// In the case that shrinks, borders of 1/3 and 2/3 units on a width of 0.5 would take shares of
// 2/3 and 4/3, 2 in total, so both are halved to 1/3 and 2/3. A negative size counts by its
// magnitude. Without borders, for described shapes and in simple mode the shares are zero.
TEST_F(SpriteRendererTest, SliceSharesKeepBordersAtTheirOwnSize) {
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> sprite;
        SpriteDrawMode mode;
        Vector2 size;
        Vector4 shares;
    };
    // clang-format off
    const Case cases[] = {
        {"stretched", FramedArt(), SpriteDrawMode::Sliced, {4, 2}, {1.0f / 12, 1.0f / 6, 1.0f / 12, 1.0f / 6}},
        {"uneven borders", FramedArt({4, 0, 2, 6}), SpriteDrawMode::Sliced, {2, 1}, {1.0f / 6, 0, 1.0f / 12, 0.5f}},
        {"borders wider than the size shrink together", FramedArt({4, 4, 8, 4}), SpriteDrawMode::Sliced,
         {0.5f, 2}, {1.0f / 3, 1.0f / 6, 2.0f / 3, 1.0f / 6}},
        {"negative size", FramedArt(), SpriteDrawMode::Sliced, {-4, 2}, {1.0f / 12, 1.0f / 6, 1.0f / 12, 1.0f / 6}},
        {"no borders", FramedArt({0, 0, 0, 0}), SpriteDrawMode::Sliced, {4, 2}, {}},
        {"described shape", small, SpriteDrawMode::Sliced, {4, 2}, {}},
        {"simple mode", FramedArt(), SpriteDrawMode::Simple, {4, 2}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Adds the case's name to a failure, as the checks below are the same lines for all cases.
        SCOPED_TRACE(c.what);
        GameObject* go = GameObject::Create(c.what);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(c.sprite);
        sr->SetDrawMode(c.mode);
        sr->SetSize(c.size);
        h.Frame();
        const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource(c.what);
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->sliceShares.x, c.shares.x, 1e-5f);
        EXPECT_NEAR(item->sliceShares.y, c.shares.y, 1e-5f);
        EXPECT_NEAR(item->sliceShares.z, c.shares.z, 1e-5f);
        EXPECT_NEAR(item->sliceShares.w, c.shares.w, 1e-5f);
        GameObject::Destroy(go);
    }
}

TEST_F(SpriteRendererTest, StretchedSlicedArtKeepsItsCornersOffScreen) {
    auto backend = std::make_unique<OffscreenBackend>();
    OffscreenBackend* offscreen = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    // Black isn't used in the art, so a pixel that misses the frame can be told from one that hits
    // it.
    cam->SetBackgroundColor(Color::black());
    auto* sr = GameObject::Create("frame")->AddComponent<SpriteRenderer>();
    sr->SetSprite(FramedArt());
    sr->SetDrawMode(SpriteDrawMode::Sliced);
    sr->SetSize({4, 2});  // borders stay a third of a unit
    h.Frame();
    // Goes through the camera, so the points are in world units and don't depend on the screen's
    // resolution.
    auto at = [&](float x, float y) {
        const Vector3 s = cam->WorldToScreenPoint({x, y, 0});
        return offscreen->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const Color32 red(255, 0, 0, 255), yellow(255, 255, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    // The frame spans -2 to 2 across and -1 to 1 up. Its corners are a third of a unit, so the
    // lower left one ends at x = -1.67, y = -0.67 and holds this point.
    EXPECT_EQ(at(-1.8f, -0.8f), red);
    EXPECT_EQ(at(1.8f, 0.8f), yellow);
    // Just past a corner: stretched whole, the corner would reach 4/3 units in.
    EXPECT_EQ(at(-1.5f, -0.9f), green);
    EXPECT_EQ(at(1.5f, 0.9f), green);
    EXPECT_EQ(at(-1.9f, 0.0f), green);
    EXPECT_EQ(at(0.0f, 0.0f), blue);
    // Still in the middle, whose limits are 1.67 and 0.67. Stretched whole, the upper right corner
    // would begin at (0.67, 0.33) and this pixel would be yellow.
    EXPECT_EQ(at(1.0f, 0.5f), blue);
    EXPECT_EQ(at(2.2f, 0.0f), Color32(0, 0, 0, 255));
}

TEST_F(SpriteRendererTest, MaterialInstanceIsSeparateFromShared) {
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSprite(small);
    auto shared = std::make_shared<Material>("Water", Material::kTextureScroll);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial() gives this renderer its own copy of the shared material; the calls
    // after it return that same copy, so the changes add up.
    a->GetMaterial().SetTextureOffset(Material::kMainTex, {0.5f, 0});
    a->GetMaterial().SetFloat("_Speed", 2.0f);
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(a->GetMaterial().Name(), "Water (Instance)");
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0, 0));
    // The write went to the copy only, and a float that was never set reads 0.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Speed"), 0.0f);
    // Changed after the copy was made: b still uses the shared material and turns red, a keeps the
    // white it was copied with.
    shared->SetColor(Color::red());
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::red());
    EXPECT_EQ(a->GetMaterial().GetColor(), Color::white());
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("a");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->textureOffset, Vector2(0.5f, 0));
    EXPECT_EQ(item->shader, Material::kTextureScroll);
    EXPECT_FALSE(item->flowLight.has_value());
    // A flow-light material hands its band to the item.
    a->GetMaterial().SetShader(Material::kFlowLight);
    a->GetMaterial().SetFloat("_MoveTime", 0.5f);
    h.Frame();
    // Looked up again after the new frame; the pointer from the earlier frame isn't reused.
    item = RenderSystem::Current().CurrentDrawList().FindBySource("a");
    ASSERT_TRUE(item && item->flowLight.has_value());
    EXPECT_FLOAT_EQ(item->flowLight->moveTime, 0.5f);
}

TEST_F(SpriteRendererTest, MaterialSlotsShareUntilInstanced) {
    auto* r = GameObject::Create("slots")->AddComponent<SpriteRenderer>();
    auto body = std::make_shared<Material>("Body");
    auto cloth = std::make_shared<Material>("Cloth");
    // The null keeps its place, so cloth stays in slot 2.
    r->SetSharedMaterials({body, nullptr, cloth});
    ASSERT_EQ(r->SharedMaterials().size(), 3u);
    EXPECT_EQ(r->SharedMaterial(), body);
    EXPECT_EQ(r->SharedMaterials()[1], Material::DefaultSprite());  // a null slot reads as the default
    // Gives the renderer its own instance for its slots, leaving body and cloth as they were.
    auto own = r->GetMaterials();
    EXPECT_EQ(own[2]->Name(), "Cloth (Instance)");
    EXPECT_NE(own[2], cloth);
    EXPECT_EQ(r->GetMaterials()[2], own[2]);  // instanced once
    EXPECT_TRUE(r->HasOwnMaterial());
    // An empty list still leaves one slot and drops the instances made above.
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
    // The copy points to the same sprite object and not to a duplicate.
    EXPECT_EQ(c->GetSprite(), small);
    EXPECT_EQ(c->SortingOrder(), 7);
    EXPECT_TRUE(c->FlipY());
    // Listeners belong to the original; a copied hook would run twice, once for each object.
    EXPECT_TRUE(c->onBecameVisible.Empty());
    h.Frame();
    // Both the original and the copy are drawn.
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().items.size(), 2u);
}

}  // namespace
