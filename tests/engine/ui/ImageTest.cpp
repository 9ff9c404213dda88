// Image meshes (fills, aspect), native size, the alpha hit test and the draw modes handed to the back end.
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Checks the quads an Image builds, the size it takes from its sprite, where it accepts hits and
// what reaches the draw list. Bounds folds a mesh into its enclosing rect, so fills can be
// compared without relying on vertex order; for an empty mesh the result is meaningless. The
// fixture supplies a centred 200x100 image, which spans -100 to 100 and -50 to 50 in its own
// units. Mesh tests call BuildMesh directly, while draw list tests must run a frame first and then
// look the items up by sprite or source.
Rect Bounds(const VertexHelper& mesh) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UIVertex& v : mesh.vertices) {
        x0 = Mathf::Min(x0, v.position.x);
        y0 = Mathf::Min(y0, v.position.y);
        x1 = Mathf::Max(x1, v.position.x);
        y1 = Mathf::Max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

class ImageTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, so the engine is
    // up before the canvas and image are made, and it is torn down last.
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    Image* image = uitest::MakeImage("Img", &canvas->transform(), {0, 0}, {200, 100});
};

TEST_F(ImageTest, LinearFillsCutTheRectFromTheirOrigin) {
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // The amount is a share of the full width or height. A quarter of 200 is 50 units, kept at the
    // left for origin 0 (-100 to -50) and at the right for origin 1 (50 to 100). A tenth of the
    // height from origin 1 leaves the top 10 units, 40 to 50.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, Rect::MinMaxRect(-100, -50, -50, 50)},
        {Image::FillMethod::Horizontal, 1, 0.25f, Rect::MinMaxRect(50, -50, 100, 50)},
        {Image::FillMethod::Vertical, 0, 0.5f, Rect::MinMaxRect(-100, -50, 100, 0)},
        {Image::FillMethod::Vertical, 1, 0.1f, Rect::MinMaxRect(-100, 40, 100, 50)},
        {Image::FillMethod::Horizontal, 0, 1.0f, Rect::MinMaxRect(-100, -50, 100, 50)},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        VertexHelper mesh;
        image->BuildMesh(mesh);
        // A linear fill shortens the single quad instead of adding pieces; the check also keeps
        // Bounds from running on an empty mesh.
        ASSERT_EQ(mesh.QuadCount(), 1u);
        const Rect b = Bounds(mesh);
        EXPECT_NEAR(b.xMin(), c.expected.xMin(), 1e-3f);
        EXPECT_NEAR(b.xMax(), c.expected.xMax(), 1e-3f);
        EXPECT_NEAR(b.yMin(), c.expected.yMin(), 1e-3f);
        EXPECT_NEAR(b.yMax(), c.expected.yMax(), 1e-3f);
    }
    // Zero yields no quad at all, rather than one of zero width.
    image->SetFillAmount(0.0f);
    VertexHelper empty;
    image->BuildMesh(empty);
    EXPECT_EQ(empty.QuadCount(), 0u);
    // Amounts above the range are clamped when set, so 7 reads back as 1.
    image->SetFillAmount(7.0f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ImageTest, RadialFillSweepsFromItsOrigin) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);  // top
    image->SetFillClockwise(true);
    image->SetFillAmount(0.25f);
    VertexHelper mesh;
    image->BuildMesh(mesh);
    ASSERT_GT(mesh.QuadCount(), 0u);
    // A clockwise quarter from the top covers the upper-right quarter.
    const Rect b = Bounds(mesh);
    EXPECT_NEAR(b.xMin(), 0.0f, 1e-3f);
    EXPECT_NEAR(b.yMin(), 0.0f, 1e-3f);
    EXPECT_NEAR(b.xMax(), 100.0f, 1e-3f);
    EXPECT_NEAR(b.yMax(), 50.0f, 1e-3f);
    image->SetFillClockwise(false);
    // BuildMesh replaces what the helper held. If the clockwise quarter were still in it, xMax
    // would stay at 100 instead of 0.
    image->BuildMesh(mesh);
    EXPECT_NEAR(Bounds(mesh).xMax(), 0.0f, 1e-3f);
    EXPECT_NEAR(Bounds(mesh).xMin(), -100.0f, 1e-3f);
}

TEST_F(ImageTest, NativeSizeAndPreserveAspect) {
    image->SetSprite(
        Sprite::CreateShape("icon", {64, 32}, SpriteShape::Rect, Color::white(), {}, {0.5f, 0.5f}, 50.0f));
    image->SetNativeSize();
    // 64x32 pixels at 50 pixels per unit is 128x64 canvas units.
    EXPECT_NEAR(image->GetRectTransform()->Size().x, 128.0f, 1e-4f);
    EXPECT_NEAR(image->GetRectTransform()->Size().y, 64.0f, 1e-4f);

    // The sprite is twice as wide as high, so in a 200x200 rect the width is the limit: 200 wide,
    // 100 high, centred with equal gaps above and below.
    image->GetRectTransform()->SetSizeDelta({200, 200});
    image->SetPreserveAspect(true);
    const Rect drawn = image->DrawnRect();
    EXPECT_NEAR(drawn.width, 200.0f, 1e-4f);
    EXPECT_NEAR(drawn.height, 100.0f, 1e-4f);
    EXPECT_NEAR(drawn.center().y, 0.0f, 1e-4f);

    // Without a sprite there is nothing to size by.
    image->SetSprite(nullptr);
    // The call leaves the rect alone, so the 200 set above remains.
    image->SetNativeSize();
    EXPECT_NEAR(image->GetRectTransform()->Size().x, 200.0f, 1e-4f);
}

TEST_F(ImageTest, AlphaThresholdLetsTransparentPixelsThrough) {
    // Four pixels across 200 units make each column 50 units wide. Screen x 590 lies 50 left of
    // the centre, in the transparent half, and 690 lies 50 right of it, in the opaque half.
    auto texture = std::make_shared<Texture2D>(4, 1);
    // Left half transparent, right half opaque.
    texture->SetPixel(0, 0, Color32(255, 255, 255, 0));
    texture->SetPixel(1, 0, Color32(255, 255, 255, 0));
    texture->SetPixel(2, 0, Color32(255, 255, 255, 255));
    texture->SetPixel(3, 0, Color32(255, 255, 255, 255));
    image->SetSprite(Sprite::Create(texture, {0, 0, 4, 1}, {0.5f, 0.5f}));
    Image* behind = uitest::MakeImage("Behind", &canvas->transform(), {0, 0}, {400, 400});
    // Created later, it would otherwise lie on top of the image and take the hits itself.
    behind->transform().SetAsFirstSibling();
    EventSystem& events = EventSystem::Current();
    // Until a threshold is set, the whole rect takes hits, transparent pixels included.
    EXPECT_EQ(events.Raycast({590, 360}).gameObject(), &image->gameObject());
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(events.Raycast({590, 360}).gameObject(), &behind->gameObject());
    EXPECT_EQ(events.Raycast({690, 360}).gameObject(), &image->gameObject());
    // A described circle: its corners are outside the shape.
    image->SetSprite(Sprite::CreateShape("dot", {100, 100}, SpriteShape::Circle, Color::white()));
    // This point is 95 left of and 45 below the centre, inside the 200x100 rect but close to its
    // corner.
    EXPECT_EQ(events.Raycast({545, 315}).gameObject(), &behind->gameObject());
    EXPECT_EQ(events.Raycast({640, 360}).gameObject(), &image->gameObject());
}

TEST_F(ImageTest, DrawModesReachTheDrawList) {
    image->SetSprite(Sprite::CreateShape("panel", {50, 50}, SpriteShape::RoundRect, Color::blue(), "Hi"));
    image->SetColor({1, 1, 1, 0.5f});
    image->SetType(Image::Type::Sliced);
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySprite("panel");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->drawMode, SpriteDrawMode::Sliced);
    EXPECT_EQ(item->shape, SpriteShape::RoundRect);
    EXPECT_EQ(item->label, "Hi");
    // The item's colour is the sprite's colour times the image's: blue times white at half alpha
    // gives (0, 0, 1, 0.5).
    EXPECT_NEAR(item->color.b, 1.0f, 1e-5f);
    EXPECT_NEAR(item->color.r, 0.0f, 1e-5f);
    EXPECT_NEAR(item->color.a, 0.5f, 1e-5f);

    image->SetType(Image::Type::Tiled);
    h.Frame();
    // Looked up again because the pointer found above belongs to the previous frame's items.
    item = RenderSystem::Current().CurrentDrawList().FindBySprite("panel");
    EXPECT_EQ(item->drawMode, SpriteDrawMode::Tiled);
    // Tile counts are the rect divided by the sprite's size: 200 / 50 across and 100 / 50 up.
    EXPECT_NEAR(item->tiles.x, 4.0f, 1e-4f);
    EXPECT_NEAR(item->tiles.y, 2.0f, 1e-4f);
}

TEST_F(ImageTest, RawImageDrawsItsTextureOverTheUvRect) {
    auto* raw =
        uitest::MakeRect("Raw", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10})
            ->gameObject()
            .AddComponent<RawImage>();
    auto texture = std::make_shared<Texture2D>(8, 4);
    texture->SetName("snapshot");
    raw->SetTexture(texture);
    // UVs start at the lower left, so this picks the right half of the columns and the lower half
    // of the rows. Of 8x4 pixels that leaves 4x2, which is also the native size below.
    raw->SetUVRect({0.5f, 0.0f, 0.5f, 0.5f});
    raw->SetNativeSize();
    EXPECT_NEAR(raw->GetRectTransform()->Size().x, 4.0f, 1e-4f);
    EXPECT_NEAR(raw->GetRectTransform()->Size().y, 2.0f, 1e-4f);
    h.Frame();
    const DrawItem* item = RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Raw");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->spriteRef, nullptr);
    EXPECT_EQ(item->shape, SpriteShape::Image);
    // The lower right quarter of the image, in top-left based texture pixels.
    EXPECT_EQ(item->spriteRef->TextureRect(), Rect(4, 2, 4, 2));
}

}  // namespace

namespace {

TEST_F(ImageTest, SlicedArtKeepsItsBordersAndCutsNineParts) {
    auto texture = std::make_shared<Texture2D>(30, 30);
    // Borders of 10 on every side cut the 30 pixel texture into three bands each way. At 100
    // pixels per unit one texture pixel is one canvas unit.
    image->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10}));
    image->SetType(Image::Type::Sliced);
    VertexHelper mesh;
    image->BuildMesh(mesh);
    ASSERT_EQ(mesh.QuadCount(), 9u);
    // The lower-left corner stays 10 units square while the rect is 200x100.
    EXPECT_NEAR(mesh.vertices[0].position.x, -100.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].position.x, -90.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].position.y, -40.0f, 1e-4f);
    h.Frame();
    std::vector<Rect> parts;
    // Each quad becomes its own draw item, in mesh order: row by row from the bottom, left to
    // right. That is why indices 0, 4 and 8 are the lower-left, centre and upper-right parts.
    for (const DrawItem& item : RenderSystem::Current().CurrentDrawList().items) {
        if (item.Source() == "Canvas/Img") parts.push_back(item.spriteRef->TextureRect());
    }
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts[0], Rect(0, 20, 10, 10));   // bottom-left: the texture's lowest rows
    EXPECT_EQ(parts[4], Rect(10, 10, 10, 10));  // centre
    EXPECT_EQ(parts[8], Rect(20, 0, 10, 10));   // top-right
    // A rect smaller than its borders shrinks them together.
    image->GetRectTransform()->SetSizeDelta({10, 10});
    image->BuildMesh(mesh);
    // Borders of 10 + 10 do not fit into 10 units, so both are halved to 5. The middle bands then
    // have no extent, and only the four corners are left.
    EXPECT_EQ(mesh.QuadCount(), 4u);
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 5.0f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(ImageTest, RadialFillFollowsTheEdgesAndCircleOutlines) {
    image->GetRectTransform()->SetSizeDelta({100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);  // bottom
    image->SetFillAmount(0.5f);
    VertexHelper mesh;
    image->BuildMesh(mesh);
    // Half a turn clockwise from the bottom covers the left half: pieces end exactly on the corners.
    float area = 0.0f;
    // Each piece takes four vertices, and half the cross product of two edges gives the area of
    // the triangle a, b, c. Split at the corners, the left half is 1250 + 2500 + 1250 = 5000; a
    // piece cutting across a corner would make the sum fall short.
    for (size_t q = 0; q < mesh.vertices.size(); q += 4) {
        const Vector3 a = mesh.vertices[q].position, b = mesh.vertices[q + 1].position,
                      c = mesh.vertices[q + 2].position;
        area += Mathf::Abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 5000.0f, 1e-2f);

    // A described circle fills a pie of its outline, drawn as flat pieces.
    image->SetSprite(Sprite::CreateShape("dial", {100, 100}, SpriteShape::Circle, Color::white()));
    image->SetFillAmount(1.0f - 1e-4f);
    image->BuildMesh(mesh);
    for (const UIVertex& v : mesh.vertices) {
        // The rect's own corners lie about 70.7 from the centre, so a fill that followed the rect
        // and not the circle would fail here.
        EXPECT_LE(Vector2(v.position.x, v.position.y).Magnitude(), 50.0f + 1e-3f);
    }
    h.Frame();
    const DrawItem* piece = RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Img");
    ASSERT_NE(piece, nullptr);
    // The curve is already in the geometry, so the pieces are drawn as plain shapes and not as
    // circles again.
    EXPECT_EQ(piece->shape, SpriteShape::Rect);
}

}  // namespace
