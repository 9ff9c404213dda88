/*
 * Renders real frames into memory and reads pixels back to check what was drawn. The fixture hands
 * an offscreen back end to the render system; tests then place sprites and lines in the world, run
 * a frame and compare the colour at a world point projected through the main camera. Pixels exist
 * only after a frame has run, so every change to the scene needs another frame before it can be
 * read. Further tests cover saving to PNG, following the screen size and cameras that draw into a
 * texture.
 */
#include "engine/render/OffscreenBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

class OffscreenBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteAtlasLibrary::Current().SetRoot(h.AssetRoot());
        auto backend = std::make_unique<OffscreenBackend>();
        // The raw pointer is taken before the move because the render system owns the back end
        // from then on. It is valid only as long as that back end stays installed.
        offscreen = backend.get();
        RenderSystem::Current().SetBackend(std::move(backend));
        cam->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    }
    // Puts a sprite at a world position on an object whose name is also the source that
    // FindBySource looks for.
    SpriteRenderer* Add(const char* name, std::shared_ptr<Sprite> sprite, Vector3 pos, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(std::move(sprite));
        sr->SetSortingOrder(order);
        return sr;
    }
    // Screen pixel at a world point on z = 0.
    Color32 At(Vector3 world) {
        // The projected position is cut down to whole pixels, so sample points should lie clear of
        // an edge by more than a pixel.
        const Vector3 s = cam->WorldToScreenPoint(world);
        return offscreen->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
    OffscreenBackend* offscreen = nullptr;
};

// Four sprites and a line are drawn in one frame, then sampled at points away from each other.
// "ghost" is drawn as a placeholder in the colour derived from its name.
TEST_F(OffscreenBackendTest, DrawsDescribedShapesPlaceholdersAndBackground) {
    auto& lib = SpriteAtlasLibrary::Current();
    Add("ball", lib.GetSpriteOrPlaceholder("atlases/demo.json", "ball"), {-3, 0, 0});
    Add("crate", lib.GetSpriteOrPlaceholder("atlases/demo.json", "crate"), {0, 0, 0});
    Add("ghost", lib.GetSpriteOrPlaceholder("atlases/demo.json", "ghost"), {3, 0, 0});
    SpriteRenderer* tinted =
        Add("tinted", lib.GetSpriteOrPlaceholder("atlases/demo.json", "crate"), {0, 2.5f, 0});
    tinted->SetColor(Color::red());
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-4, -2, 0}, {4, -2, 0}});
    line->SetWidth(0.2f);
    line->SetColor(Color::green());
    h.Frame();

    EXPECT_EQ(offscreen->Width(), 1280);
    EXPECT_EQ(offscreen->Height(), 720);
    EXPECT_EQ(offscreen->ReadPixel(2, 2), Color32(Color(0.1f, 0.2f, 0.3f, 1.0f)));
    EXPECT_EQ(At({-3, 0, 0}), Color32(255, 136, 0, 255));  // the circle's colour
    // The point is about 0.42 units from the ball's centre, measured along the diagonal.
    EXPECT_EQ(At({-3.3f, 0.3f, 0}),
              Color32(Color(0.1f, 0.2f, 0.3f, 1.0f)));  // outside the circle, inside its quad
    EXPECT_EQ(At({0.4f, -0.4f, 0}), Color32(0x3A, 0x7B, 0xD5, 255));
    // The red tint keeps the red part and clears the others: (0x3A, 0x7B, 0xD5) times (1, 0, 0) is
    // (0x3A, 0, 0).
    EXPECT_EQ(At({0.4f, 2.1f, 0}), Color32(0x3A, 0, 0, 255));  // tint times shape colour
    EXPECT_EQ(At({3.45f, -0.45f, 0}), Color32(Sprite::PlaceholderColor("ghost")));
    EXPECT_EQ(At({0, -2, 0}), Color32(0, 255, 0, 255));

    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    // One item for each sprite and one for the line; the background adds none.
    EXPECT_EQ(list.items.size(), 5u);
    ASSERT_TRUE(list.FindBySource("ghost"));
    EXPECT_EQ(list.FindBySource("ghost")->label, "ghost");
}

TEST_F(OffscreenBackendTest, WritesAPngThatReadsBack) {
    Add("ball", SpriteAtlasLibrary::Current().GetSpriteOrPlaceholder("atlases/demo.json", "ball"), {0, 0, 0});
    const std::string path = (std::filesystem::temp_directory_path() / "offscreen_test_frame.png").string();
    // A file left by an earlier run is removed first, so the image read back can only come from
    // this one.
    std::filesystem::remove(path);
    EXPECT_FALSE(offscreen->SavePNG(path));  // nothing drawn yet
    h.Frames(2);
    ASSERT_TRUE(offscreen->SavePNG(path));
    Texture2D back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(back.Width(), 1280);
    EXPECT_EQ(back.Height(), 720);
    // The ball sits at the world origin, which projects to the middle of the 1280 by 720 frame.
    EXPECT_EQ(back.GetPixel(640, 360), Color32(255, 136, 0, 255));
    EXPECT_FALSE(offscreen->SavePNG("/nonexistent-dir/x.png"));
    std::filesystem::remove(path);
}

TEST_F(OffscreenBackendTest, ImageSpritesAndLabelsDraw) {
    auto tex = std::make_shared<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, Color32(0, 0, 255, 255));
    // Two pixels at one pixel per unit make a square two units wide, centred on the origin by its
    // pivot.
    Add("img", Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 1.0f), {0, 0, 0});
    Add("sign", Sprite::CreatePlaceholder("WIDE LABEL", {300, 100}), {0, 2.5f, 0});
    h.Frame();
    EXPECT_EQ(At({0, 0, 0}), Color32(0, 0, 255, 255));
    // The skip comes after the image check, so that part is still tested on a machine without
    // fonts.
    if (!offscreen->HasFonts()) GTEST_SKIP() << "no fonts installed";
    // The label's glyphs differ from the placeholder fill inside the sign.
    const Color32 fill(Sprite::PlaceholderColor("WIDE LABEL"));
    const Vector3 centre = cam->WorldToScreenPoint({0, 2.5f, 0});
    int inked = 0;
    // Scans 201 pixels along the row through the sign's centre and counts those that are not the
    // fill colour. The exact glyph shapes depend on the font, so only a minimum is asked for.
    for (int dx = -100; dx <= 100; ++dx) {
        if (!(offscreen->ReadPixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y)) == fill))
            ++inked;
    }
    EXPECT_GT(inked, 10);
}

TEST_F(OffscreenBackendTest, AQuarterTurnedImageKeepsItsOrientation) {
    // A 1 x 4 image, red below and blue above, turned a quarter either way: its ends lie left and right.
    auto tex = std::make_shared<Texture2D>(1, 4);
    for (int y = 0; y < 4; ++y)
        tex->SetPixel(0, y, y < 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
    for (float turn : {90.0f, -90.0f}) {
        SCOPED_TRACE(turn);
        SpriteRenderer* sr = Add("bar", Sprite::Create(tex, Rect(0, 0, 1, 4), {0.5f, 0.5f}, 1.0f), {0, 0, 0});
        sr->transform().SetRotation(Quaternion::Euler(0, 0, turn));
        h.Frame();
        // Turned, the bar covers x from -2 to 2 and y from -0.5 to 0.5. Each end must have one
        // colour across its height; an image stretched into the turned quad without being rotated
        // would change colour between y = 0.3 and y = -0.3.
        for (float x : {-1.5f, 1.5f}) EXPECT_EQ(At({x, 0.3f, 0}), At({x, -0.3f, 0})) << x;
        EXPECT_FALSE(At({-1.5f, 0, 0}) == At({1.5f, 0, 0}));
        // The upright bar would reach up to y = 2 and cover this point; the turned one leaves the
        // background showing.
        EXPECT_EQ(At({0, 1.5f, 0}), Color32(Color(0.1f, 0.2f, 0.3f, 1.0f)));
        // The bar is removed and a frame run before the next turn, so the second bar is not drawn
        // together with the first.
        GameObject::Destroy(&sr->gameObject());
        h.Frame();
    }
}

// The back end takes its size from the screen at the next frame, and a captured image has that
// size too.
TEST_F(OffscreenBackendTest, FollowsTheScreenSize) {
    Screen::SetResolution(320, 480);
    h.Frame();
    EXPECT_EQ(offscreen->Width(), 320);
    EXPECT_EQ(offscreen->Height(), 480);
    EXPECT_EQ(offscreen->Capture()->Width(), 320);
}

// A camera with a target texture is drawn before the screen cameras, whatever its depth, so a
// sprite showing that texture has this frame's picture and not the last one's.
TEST_F(OffscreenBackendTest, RenderTextureCameraFillsItsTextureBeforeTheScreen) {
    constexpr int kModelLayer = 8;
    // The main camera drops the model's layer and the shop camera sees nothing else, so the model
    // can reach the screen only by way of the texture.
    cam->SetCullingMask(cam->CullingMask() & ~(1 << kModelLayer));
    GameObject* shopGo = GameObject::Create("ShopModelCamera");
    shopGo->transform().SetPosition({100, 0, -5});
    auto* shop = shopGo->AddComponent<Camera>();
    auto rt = std::make_shared<RenderTexture>(64, 48, 24);
    shop->SetTargetTexture(rt);
    shop->SetCullingMask(1 << kModelLayer);
    shop->SetBackgroundColor(Color::blue());
    shop->SetDepth(5.0f);  // still drawn before the screen cameras
    SpriteRenderer* model =
        Add("model", Sprite::CreateShape("model", {100, 100}, SpriteShape::Rect, Color::red()), {100, 0, 0});
    // The layer is set before the frame runs; on its default layer the model would be missing from
    // the shop camera's view.
    model->gameObject().SetLayer(kModelLayer);
    // A screen sprite that shows the render texture.
    Add("raw", Sprite::Create(rt->ColorTexture(), Rect(0, 0, 64, 48), {0.5f, 0.5f}, 32.0f), {0, 0, 0});
    h.Frame();

    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_TRUE(list.passes[0].toTexture);
    EXPECT_EQ(list.passes[0].camera, "ShopModelCamera");
    EXPECT_EQ(rt->ColorBuffer().GetPixel(32, 24), Color32(255, 0, 0, 255));
    EXPECT_EQ(rt->ColorBuffer().GetPixel(1, 1), Color32(0, 0, 255, 255));
    // Only one frame has run, so red here shows that the texture was filled before the screen pass
    // read it.
    EXPECT_EQ(At({0, 0, 0}), Color32(255, 0, 0, 255));
    // At 32 pixels per unit the 64 by 48 texture covers 2 by 1.5 units. This point lies just
    // inside its upper right corner, where the shop camera's blue background shows.
    EXPECT_EQ(At({0.9f, 0.6f, 0}), Color32(0, 0, 255, 255));
}

}  // namespace
