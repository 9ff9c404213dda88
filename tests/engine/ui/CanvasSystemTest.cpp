// What canvases add to the frame's draw list: above the world, in canvas and tree order, at screen pixels.
#include "engine/ui/CanvasSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DrawListDump.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Builds small scenes, runs whole frames and compares the resulting draw list, or the pixels
// painted from it, with positions worked out by hand. Items are looked up by source, the path of
// object names from the root down, such as "Back/First/Child". Every test needs a Frame call
// between changing the scene and reading the result, and fetches the current list after it. The
// pixel tests install an offscreen back end before their first frame. At 1280x720 one canvas unit
// is one pixel, the origin is at the bottom left and the screen centre is (640, 360).
TEST(CanvasSystemTest, UiDrawsAboveTheWorldInCanvasAndTreeOrder) {
    testsupport::Headless h;
    Camera::CreateMain();
    GameObject* world = GameObject::Create("World");
    auto* sr = world->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::CreateShape("ball", {100, 100}, SpriteShape::Circle, Color::red()));
    // Far higher than the order of any canvas here, so the world item coming first can't be the
    // result of comparing sorting orders.
    sr->SetSortingOrder(1000);

    // Created before Back but with the higher order, so creation order and the expected drawing
    // order disagree.
    Canvas* hud = uitest::MakeCanvas("Hud", false, 5);
    Canvas* back = uitest::MakeCanvas("Back", false, 0);
    uitest::MakeImage("Top", &hud->transform(), {0, 0}, {100, 100});
    uitest::MakeImage("Bottom", &back->transform(), {0, 0}, {100, 100});
    Image* first = uitest::MakeImage("First", &back->transform(), {200, 0}, {100, 50});
    uitest::MakeImage("Child", &first->transform(), {0, 0}, {10, 10});
    // The lowest order of the three canvases, yet its image is expected last: an overlay canvas
    // goes above the camera canvases whatever its order.
    Canvas* overlay = uitest::MakeCanvas("Overlay", true, -50);
    uitest::MakeImage("Pixels", &overlay->transform(), {0, 0}, {10, 10});
    h.Frame();

    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    const int worldAt = list.IndexOfSource("World");
    const int bottom = list.IndexOfSource("Back/Bottom");
    const int firstAt = list.IndexOfSource("Back/First");
    const int child = list.IndexOfSource("Back/First/Child");
    const int top = list.IndexOfSource("Hud/Top");
    const int pixels = list.IndexOfSource("Overlay/Pixels");
    // Two checks are enough to prove that all six were found: the comparisons below make each
    // later index greater than that of Back/Bottom, so none of them can be negative.
    ASSERT_GE(worldAt, 0);
    ASSERT_GE(bottom, 0);
    EXPECT_LT(worldAt, bottom);
    EXPECT_LT(bottom, firstAt);
    EXPECT_LT(firstAt, child);
    EXPECT_LT(child, top);
    EXPECT_LT(top, pixels);

    // The quad is in screen pixels: a 100x50 rect 200 units right of the centre at 1280x720.
    const DrawItem& item = list.items[static_cast<size_t>(firstAt)];
    // Corner 0 is the bottom left and corner 2 the top right: 640 + 200 - 50 = 790 to 890 across,
    // and 360 - 25 = 335 to 385 up.
    EXPECT_NEAR(item.quad[0].x, 790.0f, 0.05f);
    EXPECT_NEAR(item.quad[0].y, 335.0f, 0.05f);
    EXPECT_NEAR(item.quad[2].x, 890.0f, 0.05f);
    EXPECT_NEAR(item.quad[2].y, 385.0f, 0.05f);
    EXPECT_EQ(item.shader, Material::kUIDefault);
    // The item belongs to the pass of the UI camera, not to that of the main camera which draws
    // the world.
    EXPECT_EQ(list.passes[static_cast<size_t>(item.pass)].camera, "UICamera");
}

TEST(CanvasSystemTest, GroupsFadeTheirSubtreeAndInactiveObjectsDrawNothing) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    // Anchored to all four corners of its parent with no extra size, so the panel covers the
    // canvas and its children are still placed from the centre.
    RectTransform* panel =
        uitest::MakeRect("Panel", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* img = uitest::MakeImage("Img", panel, {0, 0}, {50, 50});
    img->SetColor({1, 0, 0, 0.8f});
    RectTransform* inner = uitest::MakeRect("Inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    uitest::MakeImage("Deep", inner, {0, 0}, {50, 50});
    h.Frame();
    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    ASSERT_NE(list.FindBySource("Canvas/Panel/Img"), nullptr);
    // The group's alpha multiplies the graphic's own: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(list.FindBySource("Canvas/Panel/Img")->color.a, 0.4f, 1e-5f);
    // Nested groups multiply too: 0.5 * 0.5 = 0.25 on an image whose own alpha is 1.
    EXPECT_NEAR(list.FindBySource("Canvas/Panel/Inner/Deep")->color.a, 0.25f, 1e-5f);
    // Cuts the chain at the inner group, which leaves its own 0.5 and drops the factor of the
    // panel.
    innerGroup->SetIgnoreParentGroups(true);
    h.Frame();
    EXPECT_NEAR(RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Panel/Inner/Deep")->color.a,
                0.5f, 1e-5f);

    panel->gameObject().SetActive(false);
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Panel/Img"), nullptr);
    // A graphic that isn't drawn reports depth -1.
    EXPECT_EQ(img->Depth(), -1);
}

TEST(CanvasSystemTest, TextLinesBecomeTextItems) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* r = uitest::MakeRect("Label", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {}, {200, 100});
    auto* text = r->gameObject().AddComponent<Text>();
    text->SetText("Play\nQuit");
    text->SetFontSize(20);
    text->SetAlignment(TextAnchor::MiddleCenter);
    h.Frame();
    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    std::vector<const DrawItem*> lines;
    // Collects the items in list order, so that lines[0] is the one drawn first. Each line of the
    // text is an item of its own, and both carry the source of the label.
    for (const DrawItem& item : list.items) {
        if (item.Source() == "Canvas/Label") lines.push_back(&item);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->kind, DrawKind::Text);
    EXPECT_EQ(lines[0]->text, "Play");
    EXPECT_EQ(lines[1]->text, "Quit");
    // Centred: two 20-unit lines around the middle, the first above.
    EXPECT_NEAR(lines[0]->Center().x, 640.0f, 0.05f);
    // The block is 40 units high and centred on 360, so it runs from 380 down to 340 and the
    // middles of its lines lie at 370 and 350.
    EXPECT_NEAR(lines[0]->Center().y, 370.0f, 0.05f);
    EXPECT_NEAR(lines[1]->Center().y, 350.0f, 0.05f);
    // Corners 0 and 3 are the ends of one vertical side, so their distance is the height of the
    // line.
    EXPECT_NEAR((lines[0]->quad[3] - lines[0]->quad[0]).Magnitude(), 20.0f, 0.05f);
}

TEST(CanvasSystemTest, ScreenResizeRelaysTheNextFrame) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    // Stretched along the top edge with its pivot there: as wide as the canvas and hanging 40
    // units down from the top.
    uitest::MakeRect("Bar", &canvas->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 40})
        ->gameObject()
        .AddComponent<Image>();
    // Lays the canvas out at the old size first, so the next frame has to replace an existing
    // layout and not just build one.
    h.Frame();
    Screen::SetResolution(1920, 1080);
    h.Frame();
    const DrawItem* bar = RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->quad[0].x, 0.0f, 0.05f);
    EXPECT_NEAR(bar->quad[2].x, 1920.0f, 0.05f);
    // The scale goes from 1 to 1080 / 720 = 1.5, so the 40 units become 60 pixels: 1080 - 60 =
    // 1020.
    EXPECT_NEAR(bar->quad[0].y, 1020.0f, 0.05f);
    EXPECT_NEAR(bar->quad[2].y, 1080.0f, 0.05f);
}

}  // namespace

namespace {

TEST(CanvasSystemTest, OffscreenBackEndPaintsCanvasesOverTheWorld) {
    testsupport::Headless h;
    auto backend = std::make_unique<OffscreenBackend>();
    // Ownership passes to the render system below; this plain pointer stays behind for reading
    // pixels after the frame.
    OffscreenBackend* offscreen = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    Camera* main = Camera::CreateMain();
    main->SetBackgroundColor(Color::black());
    GameObject* world = GameObject::Create("World");
    world->AddComponent<SpriteRenderer>()->SetSprite(
        Sprite::CreateShape("floor", {2000, 2000}, SpriteShape::Rect, Color::red()));

    Canvas* canvas = uitest::MakeCanvas();
    Image* panel = uitest::MakeImage("Panel", &canvas->transform(), {0, 0}, {400, 200});
    panel->SetColor(Color::blue());
    Image* bar = uitest::MakeImage("Bar", &panel->transform(), {0, 0}, {200, 20});
    bar->SetColor(Color::green());
    bar->SetType(Image::Type::Filled);
    // The bar spans 540 to 740 across; half filled, it paints 540 to 640.
    bar->SetFillAmount(0.5f);
    auto* label = uitest::MakeRect("Label", &panel->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 40})
                      ->gameObject()
                      .AddComponent<Text>();
    label->SetText("Options");
    label->SetFontSize(28);
    label->SetAlignment(TextAnchor::MiddleCenter);
    h.Frame();
    // Four points, each covered by a different topmost surface. The panel spans (440, 260) to
    // (840, 460), so (100, 100) shows the floor and (490, 310) the panel below the bar. The label
    // takes the panel's top 40 pixels, from 420 up, and touches none of the points.
    const Color32 world32 = offscreen->ReadPixel(100, 100);
    const Color32 panel32 = offscreen->ReadPixel(640 - 150, 360 - 50);
    const Color32 filled = offscreen->ReadPixel(640 - 50, 360);
    const Color32 unfilled = offscreen->ReadPixel(640 + 50, 360);
    EXPECT_GT(world32.r, 200);
    EXPECT_GT(panel32.b, 200);
    EXPECT_LT(panel32.r, 50);
    EXPECT_GT(filled.g, 200);
    EXPECT_GT(unfilled.b, 200);  // the empty half of the bar shows the panel
}

TEST(CanvasSystemTest, FlowLightMaterialLightsItsImage) {
    testsupport::Headless h;
    auto backend = std::make_unique<OffscreenBackend>();
    OffscreenBackend* offscreen = backend.get();
    RenderSystem::Current().SetBackend(std::move(backend));
    Canvas* canvas = uitest::MakeCanvas();
    canvas->WorldCamera()->SetBackgroundColor(Color::black());
    Image* lit = uitest::MakeImage("Lit", &canvas->transform(), {-200, 0}, {200, 100});
    Image* plain = uitest::MakeImage("Plain", &canvas->transform(), {200, 0}, {200, 100});
    // A dark grey leaves room to brighten: 0.2 * 255 = 51 in each channel, the value the unlit
    // pixels are compared with.
    for (Image* img : {lit, plain}) img->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    auto shine = std::make_shared<Material>("Shine", Material::kFlowLight);
    shine->SetColor("_FlowlightColor", Color::white());
    shine->SetFloat("_Power", 0.5f);
    shine->SetFloat("_LargeWidth", 0.002f);
    shine->SetFloat("_MoveSpeed", 5.0f);
    shine->SetFloat("_MoveTime", 1.0f);  // the band's line at the middle of the image
    lit->SetMaterial(shine);
    h.Frame();

    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    ASSERT_NE(list.FindBySource("Canvas/Lit"), nullptr);
    // The flow light values travel with the draw item as an optional, set for the image with the
    // flow light material and empty for the other one.
    ASSERT_TRUE(list.FindBySource("Canvas/Lit")->flowLight.has_value());
    EXPECT_FLOAT_EQ(list.FindBySource("Canvas/Lit")->flowLight->moveTime, 1.0f);
    EXPECT_FALSE(list.FindBySource("Canvas/Plain")->flowLight.has_value());
    // Lit at its middle, untouched near its edges; the plain image is the same grey throughout.
    EXPECT_GT(offscreen->ReadPixel(640 - 200, 360).r, 51 + 100);
    EXPECT_EQ(offscreen->ReadPixel(640 - 280, 360), Color32(51, 51, 51, 255));
    EXPECT_EQ(offscreen->ReadPixel(640 + 200, 360), Color32(51, 51, 51, 255));
}

}  // namespace

namespace {

// A masked list of rows (each a panel, an icon and a label) and a turned, scaled badge, laid out at a given
// scroll, turn and scale.
struct MovableScene {
    // Both point to objects that belong to the scene, so they are of use only while the Headless
    // it was built under is alive.
    RectTransform* content = nullptr;
    RectTransform* badge = nullptr;
};

// Has to give the same scene for the same arguments: the test below compares a scene moved step by
// step with one built directly at the final values, and any difference in names, order or sizes
// would show up as a difference in drawing.
MovableScene BuildMovable(float scroll, float turn, float scale) {
    MovableScene s;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* panel = uitest::MakeRect("Panel", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {}, {400, 300});
    // The panel shows 300 units of a content that is 600 high, so rows enter and leave the view as
    // the content scrolls.
    panel->gameObject().AddComponent<RectMask2D>();
    s.content = uitest::MakeRect("Content", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, scroll}, {0, 600});
    auto sprite = Sprite::CreateShape("icon", {32, 32}, SpriteShape::RoundRect, Color::white(), "ic");
    for (int i = 0; i < 6; ++i) {
        // Each row hangs 60 units below the one before and is 50 high, which leaves a gap of 10.
        // The -20 makes it 20 units narrower than the content.
        RectTransform* row = uitest::MakeRect("Row" + std::to_string(i), s.content, {0, 1}, {1, 1}, {0.5f, 1},
                                              {0, -60.0f * static_cast<float>(i)}, {-20, 50});
        row->gameObject().AddComponent<Image>()->SetColor({0.2f, 0.4f, 0.6f, 1});
        uitest::MakeImage("Icon", row, {-150, 0}, {40, 40})->SetSprite(sprite);
        auto* label = uitest::MakeRect("Label", row, {0.2f, 0}, {1, 1}, {0, 0.5f}, {}, {})
                          ->gameObject()
                          .AddComponent<Text>();
        label->SetText("Player " + std::to_string(i + 1));
    }
    s.badge =
        uitest::MakeRect("Badge", &canvas->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-120, -80}, {100, 60});
    s.badge->gameObject().AddComponent<Image>()->SetSprite(sprite);
    // A child of the badge, so it has to follow the badge's turn and scale without being changed
    // itself.
    uitest::MakeImage("Dot", s.badge, {30, 10}, {12, 12});
    s.badge->SetLocalEulerAngles({0, 0, turn});
    s.badge->SetLocalScale({scale, scale, 1});
    return s;
}

// Turns the current list into strings, which stay valid after later frames and after the scene is
// gone; pointers into the list would not do for comparing across frames.
std::vector<std::string> CurrentLines() {
    return testsupport::DumpDrawList(RenderSystem::Current().CurrentDrawList());
}

// Kept items of a graphic that only moved (its parent scrolled, turned or scaled) are projected again: each
// next frame draws them where they now are, as a fresh build of the moved scene does, item for item, the mask
// cutting away what left it and showing again what came back.
TEST(CanvasSystemTest, MovedGraphicsDrawAsAFreshBuildOfTheMovedScene) {
    // Declared outside both blocks because the second one compares its list with what the first
    // one recorded.
    std::vector<std::string> start, moved;
    {
        testsupport::Headless h;
        MovableScene s = BuildMovable(-100, 0, 1);
        h.Frame();
        h.Frame();  // kept from here on
        start = CurrentLines();
        // With the content's top 100 below the panel's, row 5 starts 100 + 300 = 400 below it,
        // outside the 300 units the mask lets through.
        EXPECT_EQ(RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Panel/Content/Row5/Icon"),
                  nullptr);
        const DrawItem* icon =
            RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Panel/Content/Row0/Icon");
        ASSERT_NE(icon, nullptr);
        // Copied as a number, because the item belongs to a list that the next frame replaces.
        const float y0 = icon->quad[0].y;
        for (int frame = 1; frame <= 4; ++frame) {
            SCOPED_TRACE(frame);
            // The fourth step ends at -100 + 280 = 180, 40 degrees and a scale of 1.5, the
            // arguments of the fresh build below. These steps are exact in float, so the two lists
            // can be compared for equality.
            s.content->SetAnchoredPosition({0, -100.0f + 70.0f * static_cast<float>(frame)});
            s.badge->SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(frame)});
            s.badge->SetLocalScale(
                {1.0f + 0.125f * static_cast<float>(frame), 1.0f + 0.125f * static_cast<float>(frame), 1});
            h.Frame();
            const DrawList& list = RenderSystem::Current().CurrentDrawList();
            icon = list.FindBySource("Canvas/Panel/Content/Row0/Icon");
            if (frame == 1) {
                // The parent's move shows at once, by the move.
                ASSERT_NE(icon, nullptr);
                EXPECT_NEAR(icon->quad[0].y, y0 + 70.0f, 0.05f);
            }
            if (frame == 4) {
                // Scrolled past the mask's top: the first row is gone, the last one (hidden at the start)
                // came into view.
                EXPECT_EQ(icon, nullptr);
                EXPECT_NE(list.FindBySource("Canvas/Panel/Content/Row5/Icon"), nullptr);
            }
        }
        moved = CurrentLines();
        // Guards the comparisons below: if the moves had not shown at all, returning to the start
        // would prove nothing.
        EXPECT_NE(moved, start);
        // Back where it started: the very list of the start.
        s.content->SetAnchoredPosition({0, -100});
        s.badge->SetLocalEulerAngles({0, 0, 0});
        s.badge->SetLocalScale({1, 1, 1});
        h.Frame();
        EXPECT_EQ(CurrentLines(), start);
        // A change of content after the moves still shows in the next frame.
        s.badge->gameObject().GetComponent<Image>()->SetColor(Color::red());
        h.Frame();
        EXPECT_EQ(RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Badge")->color,
                  Color::red());
        // So does an effect added to a kept graphic, and its removal.
        auto badgeItems = [] {
            int n = 0;
            // Compares the whole path, so the dot, whose source is Canvas/Badge/Dot, isn't
            // counted.
            for (const DrawItem& d : RenderSystem::Current().CurrentDrawList().items)
                n += d.Source() == "Canvas/Badge";
            return n;
        };
        auto* outline = s.badge->gameObject().AddComponent<Outline>();
        h.Frame();
        // The outline adds four copies around the original item.
        EXPECT_EQ(badgeItems(), 5);
        GameObject::Destroy(outline);
        h.Frame();  // destroyed at the end of this frame
        h.Frame();
        EXPECT_EQ(badgeItems(), 1);
    }
    {
        // A Headless of its own, so nothing kept from the moved scene can take part in this build.
        testsupport::Headless h;
        BuildMovable(180, 40, 1.5f);
        h.Frame();
        EXPECT_EQ(CurrentLines(), moved);
    }
}

}  // namespace
