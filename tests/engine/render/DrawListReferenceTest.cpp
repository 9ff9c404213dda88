// The frame's draw list for a set of scenes, item for item against recorded references, over several frames
// (the first builds everything, the later ones run whatever the render walk keeps between frames); and each
// kind of change shows in the very next frame's list.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DrawListDump.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// The returned strings are a copy of the current list, so a test can hold them as a snapshot and
// compare them with the list of a later frame.
std::vector<std::string> Lines() {
    return testsupport::DumpDrawList(RenderSystem::Current().CurrentDrawList());
}

// World sprites: plain, sorting groups nested in objects, layers and orders, tiled and sliced, flips, a line.
void BuildWorld() {
    Camera::CreateMain();
    const SpriteShape shapes[] = {SpriteShape::Rect, SpriteShape::Circle, SpriteShape::RoundRect,
                                  SpriteShape::Triangle};
    // Shape repeats every 4 sprites, z and order every 3, and the layer every 5, which mixes the
    // sort criteria: layer 1 gets sprites 0, 5 and 10, and the mirrored ones are 1, 5 and 9. The
    // change tests rely on the results, for example on Sprite2 having order 2 on layer 0.
    for (int i = 0; i < 12; ++i) {
        GameObject* go = GameObject::Create("Sprite" + std::to_string(i));
        go->transform().SetPosition({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f,
                                     static_cast<float>(i % 3) * 0.5f});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::CreateShape("shape" + std::to_string(i % 4), {40, 40}, shapes[i % 4],
                                          Color(0.2f + 0.05f * static_cast<float>(i), 0.5f, 0.7f, 1.0f)));
        sr->SetSortingOrder(i % 3);
        sr->SetSortingLayerID(i % 5 == 0 ? 1 : 0);
        sr->SetFlipX(i % 4 == 1);
    }
    for (int g = 0; g < 2; ++g) {
        GameObject* root = GameObject::Create("Group" + std::to_string(g));
        auto* group = root->AddComponent<SortingGroup>();
        group->SetSortingOrder(1 - g);
        for (int i = 0; i < 3; ++i) {
            GameObject* child = GameObject::Create("Part" + std::to_string(i), &root->transform());
            child->transform().SetLocalPosition(
                {0.3f * static_cast<float>(i), 0.2f * static_cast<float>(g), 0});
            auto* sr = child->AddComponent<SpriteRenderer>();
            sr->SetSprite(Sprite::CreateShape("part", {30, 30}, SpriteShape::Circle, Color::green(), "p"));
            // Orders 5, 4, 3 run against the sibling order, so a list that just followed the
            // hierarchy would differ from a sorted one.
            sr->SetSortingOrder(5 - i);
        }
        GameObject* deep = GameObject::Create("Deep", &root->transform().Find("Part1")->transform());
        deep->AddComponent<SpriteRenderer>()->SetSprite(Sprite::CreatePlaceholder("deep", {20, 20}));
    }
    auto texture = std::make_shared<Texture2D>(30, 30);
    GameObject* tiled = GameObject::Create("Tiled");
    auto* tsr = tiled->AddComponent<SpriteRenderer>();
    tsr->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10}));
    tsr->SetDrawMode(SpriteDrawMode::Tiled);
    // At 100 pixels per unit the 30 pixel sprite is 0.3 units wide, so 1.0 by 0.6 is larger than
    // its natural size and the middle between the 10 pixel borders has to repeat.
    tsr->SetSize({1.0f, 0.6f});
    GameObject* sliced = GameObject::Create("Sliced");
    sliced->transform().SetPosition({2, 2, 0});
    auto* ssr = sliced->AddComponent<SpriteRenderer>();
    ssr->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10}));
    ssr->SetDrawMode(SpriteDrawMode::Sliced);
    ssr->SetSize({0.8f, 0.5f});
    GameObject* lineGo = GameObject::Create("Line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions({{-2, -2, 0}, {0, 1, 0}, {2, -1, 0}});
    line->SetStartWidth(0.1f);
    line->SetEndWidth(0.05f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
}

// UI: texts (line and glyph mode, wrapping, alignments), images, a rect mask with crossing children, a nested
// override-sorting canvas, canvas groups, shadow, outline and flip effects, and an overlay canvas.
struct UiScene {
    // These point at objects in the scene and own nothing. A pointer is dead once its object is
    // destroyed, so a test that has to ask about the object later takes its id first.
    Canvas* main = nullptr;
    Text* title = nullptr;
    Text* glyphs = nullptr;
    Image* icon = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* content = nullptr;
    Canvas* nested = nullptr;
};

UiScene BuildUi() {
    UiScene s;
    s.main = uitest::MakeCanvas("Main");
    Transform* root = &s.main->transform();
    uitest::MakeImage("Back", root, {0, 0}, {1200, 680})->SetColor({0.1f, 0.1f, 0.2f, 1});
    s.title = uitest::MakeRect("Title", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60})
                  ->gameObject()
                  .AddComponent<Text>();
    s.title->SetText("Party board\nRound 3 of 10");
    s.title->SetFontSize(24);
    s.title->SetAlignment(TextAnchor::UpperCenter);
    // The title's two lines make one item each, and the shadow adds a copy of both, four items in
    // all with the copies first. Later tests count on this when they switch the shadow off and
    // expect 2 items fewer.
    s.title->gameObject().AddComponent<Shadow>();
    auto* wrapped = uitest::MakeRect("Wrapped", root, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {150, 120})
                        ->gameObject()
                        .AddComponent<Text>();
    wrapped->SetText("A long line of words that has to wrap inside a narrow box, averyveryverylongword too");
    wrapped->SetAlignment(TextAnchor::LowerRight);
    wrapped->gameObject().AddComponent<Outline>()->SetEffectDistance({2, 2});
    s.glyphs = uitest::MakeRect("Glyphs", root, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 40})
                   ->gameObject()
                   .AddComponent<Text>();
    s.glyphs->SetGlyphMesh(true);
    s.glyphs->SetText("Glyph text\nhere");
    s.glyphs->SetAlignment(TextAnchor::MiddleCenter);
    s.glyphs->gameObject().AddComponent<MeshFlip>();

    s.panel = uitest::MakeRect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    s.panel->gameObject().AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 0.9f});
    s.panel->gameObject().AddComponent<RectMask2D>();
    s.panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.8f);
    // Content starts 40 above the panel's top edge, and its rows are 50 high and 60 apart.
    // Measured from that edge, Row0 spans +40 to -10 and is cut by the top, Row5 spans -260 to
    // -310 and is cut by the bottom at -300, and Row6, from -320 down, is wholly outside.
    s.content = uitest::MakeRect("Content", s.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 500});
    auto sprite = Sprite::CreateShape("icon", {32, 32}, SpriteShape::RoundRect, Color::white(), "ic");
    for (int i = 0; i < 8; ++i) {
        RectTransform* row = uitest::MakeRect("Row" + std::to_string(i), s.content, {0, 1}, {1, 1}, {0.5f, 1},
                                              {0, -60.0f * static_cast<float>(i)}, {-20, 50});
        row->gameObject().AddComponent<Image>()->SetColor({0.2f, 0.4f, 0.6f, 1});
        Image* icon = uitest::MakeImage("Icon", row, {-150, 0}, {40, 40});
        icon->SetSprite(sprite);
        if (i == 0) s.icon = icon;
        auto* label = uitest::MakeRect("Label", row, {0.2f, 0}, {1, 1}, {0, 0.5f}, {}, {})
                          ->gameObject()
                          .AddComponent<Text>();
        label->SetText("Player " + std::to_string(i + 1));
        label->SetAlignment(TextAnchor::MiddleLeft);
    }
    // Inner reaches from (300, 200) to (500, 400) in a panel of 400 by 300, so the two masks
    // overlap only in a 100 by 100 corner, and the image below is wider than Inner as well.
    RectTransform* inner = uitest::MakeRect("Inner", s.panel, {0, 0}, {0, 0}, {0, 0}, {300, 200}, {200, 200});
    inner->gameObject().AddComponent<RectMask2D>();
    uitest::MakeImage("Clipped", inner, {0, 0}, {300, 50});

    RectTransform* popup =
        uitest::MakeRect("Popup", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -100}, {240, 160});
    s.nested = popup->gameObject().AddComponent<Canvas>();
    // With its own sorting the popup is ordered by the number below against the other canvases
    // instead of by its place under Main; a later test sets it to -1 to push the popup behind.
    s.nested->SetOverrideSorting(true);
    s.nested->SetSortingOrder(3);
    popup->gameObject().AddComponent<Image>()->SetColor({0.9f, 0.8f, 0.2f, 1});
    auto* group = popup->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* popupText = uitest::MakeRect("Text", popup, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10})
                          ->gameObject()
                          .AddComponent<Text>();
    popupText->SetText("Popup");
    popupText->SetAlignment(TextAnchor::LowerLeft);
    // Centred on the popup's lower left corner, so three quarters of it lie outside the popup,
    // which has no mask to cut it.
    RectTransform* plain = uitest::MakeRect("Plain", popup, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    plain->gameObject().AddComponent<Canvas>();  // nested, not sorting on its own
    plain->gameObject().AddComponent<Image>()->SetColor(Color::red());

    Canvas* overlay = uitest::MakeCanvas("Overlay", true, -2);
    uitest::MakeImage("Corner", &overlay->transform(), {-600, 320}, {40, 40});
    auto* fps = uitest::MakeRect("Fps", &overlay->transform(), {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {120, 30})
                    ->gameObject()
                    .AddComponent<Text>();
    fps->SetText("60 fps");
    return s;
}

TEST(DrawListReferenceTest, WorldScene) {
    testsupport::Headless h;
    BuildWorld();
    for (int frame = 0; frame < 3; ++frame) {
        h.Frame();
        SCOPED_TRACE(frame);
        testsupport::ExpectDrawListMatches(Lines(), "world");
    }
}

TEST(DrawListReferenceTest, UiScene) {
    testsupport::Headless h;
    BuildUi();
    for (int frame = 0; frame < 3; ++frame) {
        h.Frame();
        SCOPED_TRACE(frame);
        testsupport::ExpectDrawListMatches(Lines(), "ui");
    }
}

TEST(DrawListReferenceTest, UiOverWorld) {
    testsupport::Headless h;
    BuildWorld();
    UiScene s = BuildUi();
    h.Frame();
    testsupport::ExpectDrawListMatches(Lines(), "ui_over_world");
    // Scrolled and moved back: the same list as before the move.
    s.content->SetAnchoredPosition({0, 140});
    // Raised by 100, Row0 and Row1 are above the panel's top edge (Row1 spans +80 to +30), Row2 is
    // cut by it, and Row7, at -280 to -330, now crosses the bottom edge.
    h.Frame();
    testsupport::ExpectDrawListMatches(Lines(), "ui_over_world_scrolled");
    s.content->SetAnchoredPosition({0, 40});
    h.Frame();
    testsupport::ExpectDrawListMatches(Lines(), "ui_over_world");
}

// --- each change shows in the next frame
// --------------------------------------------------------------------

const DrawItem* Find(std::string_view source) {
    // Items are looked up by the path of object names from the root, such as
    // Main/Panel/Content/Row0/Icon, so moving an object to another parent changes the string to
    // ask for. The pointer is null when the object drew nothing, and it refers to the current
    // list, so tests copy out what they compare across frames.
    return RenderSystem::Current().CurrentDrawList().FindBySource(source);
}
int IndexOf(std::string_view source) {
    // Gives the first item of that source when it has several, and a negative number when it has
    // none; tests compare with 0 rather than with one particular value.
    return RenderSystem::Current().CurrentDrawList().IndexOfSource(source);
}

TEST(DrawListChangeTest, UiChangesShowInTheNextFrame) {
    testsupport::Headless h;
    UiScene s = BuildUi();
    h.Frame();
    h.Frame();
    const std::vector<std::string> before = Lines();

    // Text.
    s.title->SetText("Final round");
    h.Frame();
    ASSERT_NE(Find("Main/Title"), nullptr);
    bool found = false;
    for (const DrawItem& d : RenderSystem::Current().CurrentDrawList().items)
        found |= d.text == "Final round";
    EXPECT_TRUE(found);
    s.title->SetText("Party board\nRound 3 of 10");
    h.Frame();
    EXPECT_EQ(Lines(), before);

    // Colour.
    s.icon->SetColor(Color::red());
    h.Frame();
    // The icon's own alpha is 1 and the group on the panel has alpha 0.8, so the item gets 1 *
    // 0.8.
    EXPECT_EQ(Find("Main/Panel/Content/Row0/Icon")->color, Color(1, 0, 0, 0.8f));
    s.icon->SetColor(Color::white());

    // Size: the icon's quad follows its rect.
    const std::array<Vector2, 4> quad = Find("Main/Panel/Content/Row0/Icon")->quad;
    s.icon->GetRectTransform()->SetSizeDelta({80, 80});
    h.Frame();
    // The width should double, from 40 to 80; asking for more than 1.5 times leaves room for
    // rounding but still fails if the quad is stale.
    EXPECT_GT(
        Find("Main/Panel/Content/Row0/Icon")->quad[1].x - Find("Main/Panel/Content/Row0/Icon")->quad[0].x,
        (quad[1].x - quad[0].x) * 1.5f);
    s.icon->GetRectTransform()->SetSizeDelta({40, 40});

    // Font size.
    s.glyphs->SetFontSize(30);
    h.Frame();
    EXPECT_NE(Lines(), before);
    // BuildUi sets no font size on this text, so 14 has to be the size it started with for the
    // list to equal the snapshot. The comparison also needs the icon's colour and size, both put
    // back above.
    s.glyphs->SetFontSize(14);
    h.Frame();
    EXPECT_EQ(Lines(), before);

    // Sprite.
    s.icon->SetSprite(Sprite::CreateShape("star", {32, 32}, SpriteShape::Triangle, Color::white()));
    h.Frame();
    EXPECT_EQ(Find("Main/Panel/Content/Row0/Icon")->sprite, "star");

    // Parent: the icon leaves the masked panel for the canvas root.
    s.icon->transform().SetParent(&s.main->transform(), false);
    h.Frame();
    ASSERT_NE(Find("Main/Icon"), nullptr);
    EXPECT_EQ(Find("Main/Panel/Content/Row0/Icon"), nullptr);
    EXPECT_FALSE(Find("Main/Icon")->clipped);

    // Active state.
    s.panel->gameObject().SetActive(false);
    h.Frame();
    EXPECT_LT(IndexOf("Main/Panel"), 0);
    EXPECT_LT(IndexOf("Main/Panel/Content/Row1/Label"), 0);
    s.panel->gameObject().SetActive(true);
    h.Frame();
    EXPECT_GE(IndexOf("Main/Panel/Content/Row1/Label"), 0);
    s.title->SetEnabled(false);
    h.Frame();
    EXPECT_LT(IndexOf("Main/Title"), 0);
    // No frame runs for this step alone; the title is drawn again by the next one, and the shadow
    // checks further down need it there.
    s.title->SetEnabled(true);

    // Sibling order: the third row moves to the front and draws first.
    ASSERT_LT(IndexOf("Main/Panel/Content/Row1"), IndexOf("Main/Panel/Content/Row2"));
    s.content->GetChild(2)->SetAsFirstSibling();
    h.Frame();
    EXPECT_LT(IndexOf("Main/Panel/Content/Row2"), IndexOf("Main/Panel/Content/Row1"));

    // Material: a property set on the image's own material reaches its item.
    auto material = std::make_shared<Material>("Scroll", Material::kTextureScroll);
    s.panel->gameObject().GetComponent<Image>()->SetMaterial(material);
    h.Frame();
    EXPECT_EQ(Find("Main/Panel")->shader, Material::kTextureScroll);
    // Only the material is touched here, through the pointer the test kept, and not the image, so
    // the change has to be noticed through the material itself.
    material->SetMainTextureOffset({0.25f, 0});
    h.Frame();
    EXPECT_EQ(Find("Main/Panel")->textureOffset, Vector2(0.25f, 0));

    // Group alpha.
    s.panel->gameObject().GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    h.Frame();
    EXPECT_FLOAT_EQ(Find("Main/Panel/Content/Row1")->color.a, 0.5f);

    // A mask moved: what it clips follows.
    const Vector2 clipMin = Find("Main/Panel/Content/Row1")->clipMin;
    s.panel->SetAnchoredPosition({30, 0});
    h.Frame();
    // The panel moved by 30 and the mask's left edge goes with it; a row that moved but kept its
    // old clip rectangle would fail here.
    EXPECT_GT(Find("Main/Panel/Content/Row1")->clipMin.x, clipMin.x + 10.0f);

    // An effect switched off: the shadow copies go.
    const size_t withShadow = RenderSystem::Current().CurrentDrawList().items.size();
    const float shadowX = Find("Main/Title")->quad[0].x;  // the shadow copies come first
    s.title->gameObject().GetComponent<Shadow>()->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().items.size(), withShadow - 2);
    s.title->gameObject().GetComponent<Shadow>()->SetEnabled(true);
    s.title->gameObject().GetComponent<Shadow>()->SetEffectDistance({5, -5});
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().items.size(), withShadow);
    // Enabling the shadow again and changing its distance share one frame. The copy moves by 4
    // when the x distance becomes 5, which means the distance was 1 before, as a canvas unit
    // equals one quad unit here.
    EXPECT_NEAR(Find("Main/Title")->quad[0].x, shadowX + 4.0f, 0.01f);

    // Sorting order: the popup drops under the main canvas's graphics.
    h.Frame();
    EXPECT_GT(IndexOf("Main/Popup"), IndexOf("Main/Glyphs"));
    s.nested->SetSortingOrder(-1);
    h.Frame();
    // Back is the first graphic under Main, so an index below it puts the popup behind everything
    // the main canvas draws itself.
    EXPECT_LT(IndexOf("Main/Popup"), IndexOf("Main/Back"));
}

TEST(DrawListChangeTest, WorldChangesShowInTheNextFrame) {
    testsupport::Headless h;
    BuildWorld();
    h.Frame();
    h.Frame();
    GameObject* sprite = GameObject::Find("Sprite3");
    auto* sr = sprite->GetComponent<SpriteRenderer>();

    sr->SetColor(Color::blue());
    h.Frame();
    // The renderer's colour multiplies the shape's. Sprite3 was made with (0.35, 0.5, 0.7), so
    // blue leaves (0, 0, 0.7).
    EXPECT_EQ(Find("Sprite3")->color, Color::blue() * sr->GetSprite()->ShapeColor());

    sr->SetSprite(Sprite::CreateShape("other", {80, 20}, SpriteShape::Rect, Color::white()), true);
    h.Frame();
    EXPECT_EQ(Find("Sprite3")->sprite, "other");

    const std::array<Vector2, 4> quad = Find("Sprite3")->quad;
    sprite->transform().SetLocalScale({2, 2, 1});
    h.Frame();
    EXPECT_GT(Find("Sprite3")->quad[1].x - Find("Sprite3")->quad[0].x, (quad[1].x - quad[0].x) * 1.5f);

    // Parent: into a sorting group, then the group's order moves it.
    GameObject* group0 = GameObject::Find("Group0");
    sprite->transform().SetParent(&group0->transform(), true);
    h.Frame();
    EXPECT_EQ(Find("Group0/Sprite3")->key.group, group0->GetComponent<SortingGroup>()->InstanceId());
    const int inGroup = IndexOf("Group0/Sprite3");
    // The group holds Part0, Part1, Part2, Deep and now Sprite3. When these five items lie
    // together, two of them are at most 4 places apart, which the limit of 6 allows for.
    EXPECT_EQ(std::abs(inGroup - IndexOf("Group0/Part0")) < 6, true);
    group0->GetComponent<SortingGroup>()->SetSortingOrder(50);
    h.Frame();
    EXPECT_EQ(Find("Group0/Sprite3")->key.order, 50);
    // key.order is the group's order, not the renderer's. Sprite11 has order 2 on layer 0, so 50
    // puts the whole group after it.
    EXPECT_GT(IndexOf("Group0/Sprite3"), IndexOf("Sprite11"));
    // A disabled group no longer groups.
    group0->GetComponent<SortingGroup>()->SetEnabled(false);
    h.Frame();
    // Zero is the value for an item outside any group; the sprite is still a child of Group0.
    EXPECT_EQ(Find("Group0/Sprite3")->key.group, 0);
    group0->GetComponent<SortingGroup>()->SetEnabled(true);
    // A group added above a renderer takes it in.
    GameObject* part = GameObject::Find("Group1/Part0");
    auto* added = part->AddComponent<SortingGroup>();
    h.Frame();
    // Both Part0 and its parent Group1 now carry a group, and the one nearest to the renderer
    // decides.
    EXPECT_EQ(Find("Group1/Part0")->key.group, added->InstanceId());
    GameObject::Destroy(added);
    h.Frame();
    EXPECT_EQ(Find("Group1/Part0")->key.group,
              GameObject::Find("Group1")->GetComponent<SortingGroup>()->InstanceId());

    // Sorting order of the renderer itself.
    sr->SetSortingOrder(-7);
    h.Frame();
    // Inside a group, key.order stays the group's 50 and the renderer's own order goes into
    // key.innerOrder, so -7 moves the sprite among the group's members only.
    EXPECT_EQ(Find("Group0/Sprite3")->key.innerOrder, -7);

    // Active state.
    sprite->SetActive(false);
    h.Frame();
    EXPECT_LT(IndexOf("Group0/Sprite3"), 0);
    sprite->SetActive(true);
    h.Frame();
    EXPECT_GE(IndexOf("Group0/Sprite3"), 0);
}

// A graphic that changes frame after frame is rebuilt every frame without keeping its items, then kept again
// once it stays: every frame's list is right on the way, and a change after it settled still shows.
TEST(DrawListChangeTest, AGraphicChangingEveryFrameDrawsRightAndSettles) {
    testsupport::Headless h;
    UiScene s = BuildUi();
    h.Frame();
    h.Frame();
    const std::vector<std::string> before = Lines();
    RectTransform* title = s.title->GetRectTransform();
    const Vector2 home = title->AnchoredPosition();
    const float x0 = Find("Main/Title")->quad[0].x;
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        title->SetAnchoredPosition(home + Vector2(5.0f * static_cast<float>(frame), 0));
        if (frame == 4) s.title->SetColor(Color::red());
        h.Frame();
        EXPECT_NEAR(Find("Main/Title")->quad[0].x, x0 + 5.0f * static_cast<float>(frame), 0.01f);
        // The text itself draws last (the shadow copies first), in the colour set.
        const DrawList& list = RenderSystem::Current().CurrentDrawList();
        // The title's fourth and last item, its second text line; with another number of lines, or
        // without the shadow, the offset of 3 would be wrong.
        const DrawItem& last = list.items[static_cast<size_t>(IndexOf("Main/Title") + 3)];
        EXPECT_EQ(last.color, frame >= 4 ? Color::red() : Color::white());
    }
    s.title->SetColor(Color::white());
    title->SetAnchoredPosition(home);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        h.Frame();
        EXPECT_EQ(Lines(), before);
    }
    // Settled and kept: the next change shows at once.
    s.title->SetText("Settled");
    h.Frame();
    bool found = false;
    for (const DrawItem& d : RenderSystem::Current().CurrentDrawList().items) found |= d.text == "Settled";
    EXPECT_TRUE(found);
}

// What items take from their material (outline width and colour, texture offset) follows the material.
TEST(DrawListChangeTest, MaterialPropertiesShowInTheNextFrame) {
    testsupport::Headless h;
    Canvas* canvas = uitest::MakeCanvas();
    auto* text = uitest::MakeRect("Label", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, {300, 40})
                     ->gameObject()
                     .AddComponent<Text>();
    text->SetText("Outlined");
    text->SetFontSize(20);
    auto material = std::make_shared<Material>("Outline", Material::kOutline);
    material->SetFloat("_OutlineWidth", 2.0f);
    material->SetColor("_OutlineColor", Color::black());
    text->SetMaterial(material);
    h.Frame();
    h.Frame();
    ASSERT_NE(Find("Canvas/Label"), nullptr);
    // The share is width / (font size + 2 * width): 2 / (20 + 4) = 2 / 24, and with width 3 below
    // it is 3 / (20 + 6) = 3 / 26.
    EXPECT_FLOAT_EQ(Find("Canvas/Label")->outlineShare, 2.0f / 24.0f);
    EXPECT_EQ(Find("Canvas/Label")->outlineColor, Color::black());
    material->SetFloat("_OutlineWidth", 3.0f);
    h.Frame();
    EXPECT_FLOAT_EQ(Find("Canvas/Label")->outlineShare, 3.0f / 26.0f);
    material->SetColor("_OutlineColor", Color::red());
    h.Frame();
    EXPECT_EQ(Find("Canvas/Label")->outlineColor, Color::red());
    material->SetShader(Material::kUIDefault);
    h.Frame();
    // The width property is still 3, but the new shader has no outline, so the share has to drop
    // to 0 on the shader change alone.
    EXPECT_FLOAT_EQ(Find("Canvas/Label")->outlineShare, 0.0f);
    EXPECT_EQ(Find("Canvas/Label")->shader, Material::kUIDefault);
}

// Each camera's items sort on their own: two cameras over the same sprites draw them in the same order, each
// pass in key order, and a changed sorting order re-sorts both.
TEST(DrawListChangeTest, EachCamerasItemsSortInTheirOwnPass) {
    testsupport::Headless h;
    BuildWorld();
    GameObject* second = GameObject::Create("Second Camera");
    // The same place as the main camera, so both see the same sprites and the two passes can be
    // compared name by name.
    second->transform().SetLocalPosition({0.0f, 0.0f, -8.0f});
    second->AddComponent<Camera>()->SetDepth(5.0f);
    auto check = [] {
        const DrawList& list = RenderSystem::Current().CurrentDrawList();
        // The array below has two entries and is indexed by the item's pass number, so the count
        // is asserted first. A failed ASSERT returns only from the lambda, and the test itself
        // goes on.
        ASSERT_EQ(list.passes.size(), 2u);
        std::vector<std::string> pass[2];
        for (size_t i = 0; i < list.items.size(); ++i) {
            if (i > 0) {
                EXPECT_FALSE(list.items[i].key < list.items[i - 1].key) << i;
            }
            pass[list.items[i].pass].emplace_back(list.items[i].Source());
        }
        EXPECT_FALSE(pass[0].empty());
        EXPECT_EQ(pass[0], pass[1]);
    };
    h.Frame();
    check();
    h.Frame();
    check();
    const int before = IndexOf("Sprite2");
    GameObject::Find("Sprite2")->GetComponent<SpriteRenderer>()->SetSortingOrder(-20);
    h.Frame();
    check();
    EXPECT_LT(IndexOf("Sprite2"), before);
    // Sprite2 is on layer 0, and -20 is below every order set in BuildWorld, so it becomes the
    // first item of the first pass.
    EXPECT_EQ(IndexOf("Sprite2"), 0);
}

}  // namespace

TEST(DrawListChangeTest, ASpritesCornersFollowItsFlipsSizeAndParentInTheNextFrame) {
    testsupport::Headless h;
    Camera::CreateMain();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    auto* sr = child->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::CreateShape("box", {100, 50}, SpriteShape::Rect, Color::white()));
    h.Frame();
    const std::array<Vector2, 4> start = Find("Parent/Child")->quad;

    parent->transform().SetPosition({1, 0, 0});  // the parent's move alone
    h.Frame();
    EXPECT_GT(Find("Parent/Child")->quad[0].x, start[0].x + 10.0f);
    parent->transform().SetPosition({0, 0, 0});
    h.Frame();
    EXPECT_EQ(Find("Parent/Child")->quad, start);

    sr->SetFlipX(true);
    h.Frame();
    EXPECT_EQ(Find("Parent/Child")->quad[0], start[1]);
    EXPECT_EQ(Find("Parent/Child")->quad[1], start[0]);
    // Undone before the tiled check, because with the corners swapped the width quad[1].x -
    // quad[0].x would be negative.
    sr->SetFlipX(false);

    sr->SetDrawMode(SpriteDrawMode::Tiled);
    sr->SetSize({2.0f, 0.5f});
    h.Frame();
    const std::array<Vector2, 4> tiled = Find("Parent/Child")->quad;
    EXPECT_NEAR(tiled[1].x - tiled[0].x, (start[1].x - start[0].x) * 2.0f, 0.5f);

    // Out of the view and back: culled, then drawn where it is.
    parent->transform().SetPosition({100, 0, 0});
    h.Frame();
    EXPECT_EQ(Find("Parent/Child"), nullptr);
    parent->transform().SetPosition({0, 0, 0});
    h.Frame();
    ASSERT_NE(Find("Parent/Child"), nullptr);
    EXPECT_EQ(Find("Parent/Child")->quad, tiled);
}

TEST(DrawListChangeTest, AGraphicDestroyedAtTheEndOfAFrameLeavesThatFramesListWhole) {
    testsupport::Headless h;
    UiScene s = BuildUi();
    h.Frames(2);  // the icon's items are kept and lent to the list
    const std::vector<std::string> kept = Lines();
    // Taken while the object exists, since s.icon can't be used after the destruction; the id can
    // still be resolved then and gives null.
    const ObjectId icon = s.icon->Id();
    // Drawn in this frame, then gone at its end: the list still holds the items it drew.
    GameObject::Destroy(&s.icon->gameObject());
    h.Frame();
    EXPECT_EQ(Object::Resolve(icon), nullptr);
    // The strings are made from the list after the icon has gone, so the items must hold what they
    // need themselves instead of reading it from the object.
    EXPECT_EQ(Lines(), kept);
    h.Frame();
    EXPECT_EQ(Find("Main/Panel/Content/Row0/Icon"), nullptr);
}
