// Outlined, flipped and rich texts reach the draw list item for item as recorded, frame after frame, and
// every kind of change to them shows in the next frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/Text.h"
#include "framework/ui/Flip.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/TextOutline.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DrawListDump.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

// Builds a canvas of outlined, mirrored and rich texts, runs frames and compares the resulting
// draw list with a stored reference or with a snapshot taken before a change. Scene hands the
// tests the objects they alter; the other texts stay untouched as a background that must not
// change. The last test is a table of rows: each applies a change, checks the next frame, undoes
// it and needs the earlier list back line for line. The helpers read the current draw list, so a
// frame has to run between a change and a reading.
struct Scene {
    Text* outlined = nullptr;
    QV::TextOutline* outline = nullptr;
    Text* flipped = nullptr;
    QV::LinkImageText* rich = nullptr;
};

// The returned pointers do not own anything; they hold only while the scene's objects exist. Each
// test creates its Headless before calling this.
Scene Build() {
    Scene s;
    Canvas* canvas = uitest::MakeCanvas();
    const auto outlineMat = std::make_shared<Material>("Outline", Material::kOutline);
    for (int i = 0; i < 4; ++i) {
        // Rows start at y -10, -40, -70 and -100. With a height of 24 and a step of 30, neighbours
        // stay 6 units apart.
        auto* text = uitest::MakeRect("Score" + std::to_string(i), &canvas->transform(), {0, 1}, {0, 1},
                                      {0, 1}, {10, -10.0f - 30.0f * static_cast<float>(i)}, {240, 24})
                         ->gameObject()
                         .AddComponent<Text>();
        text->SetFontSize(16);
        text->SetText("Player " + std::to_string(i) + " scored " + std::to_string(1000 + i));
        auto* outline = text->gameObject().AddComponent<QV::TextOutline>();
        outline->OutlineMat = outlineMat;
        // Widths run 1, 2, 1, 2 and colours black, red, black, red, all on one shared material, so
        // the outlines differ by their own settings. The first text gets width 1 and black, the
        // values that later undo steps put back.
        outline->OutlineWidth = 1 + i % 2;
        outline->ChangeColor(i % 2 == 0 ? Color::black() : Color::red());
        if (i == 0) {
            s.outlined = text;
            s.outline = outline;
        }
    }
    for (int i = 0; i < 2; ++i) {
        auto* text = uitest::MakeRect("Mirror" + std::to_string(i), &canvas->transform(), {1, 1}, {1, 1},
                                      {1, 1}, {-10, -10.0f - 30.0f * static_cast<float>(i)}, {200, 24})
                         ->gameObject()
                         .AddComponent<Text>();
        text->SetGlyphMesh(true);
        text->SetText("Upside down " + std::to_string(i));
        // The first mirrored text starts as Vertical; the flip type row below depends on that when
        // it undoes its change.
        text->gameObject().AddComponent<QV::Flip>()->SetFlipType(
            i == 0 ? QV::Flip::EFlipType::Vertical : QV::Flip::EFlipType::HorizontalAndVertical);
        if (i == 0) s.flipped = text;
    }
    s.rich = uitest::MakeRect("Rich", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                              {300, 80})
                 ->gameObject()
                 .AddComponent<QV::LinkImageText>();
    s.rich->SetFontSize(14);
    // Holds both an inline image and a link, so that later rows can swap the sprite or take it
    // away.
    s.rich->SetText("Buy <quad name=coin size=14 width=1 /> at <a href=shop>the shop</a> today, two for one");
    return s;
}

std::vector<std::string> Lines() {
    return testsupport::DumpDrawList(RenderSystem::Current().CurrentDrawList());
}

TEST(EffectTextDrawListTest, MatchesTheReferenceFrameAfterFrame) {
    testsupport::Headless h;
    Build();
    // Nothing in the scene changes between these frames, so a later frame that differs from the
    // reference points at what is carried over from frame to frame.
    for (int frame = 0; frame < 3; ++frame) {
        h.Frame();
        SCOPED_TRACE(frame);
        testsupport::ExpectDrawListMatches(Lines(), "effect_texts");
    }
}

TEST(EffectTextDrawListTest, TextAndOutlineChangesShowInTheNextFrame) {
    testsupport::Headless h;
    Scene s = Build();
    h.Frame();
    // A second frame runs before the snapshot, so the baseline comes from an unchanged scene and
    // not from its first build.
    h.Frame();
    const std::vector<std::string> before = Lines();
    // Compares an item's whole text, not a part of it: "W" is found only where a glyph has an item
    // of its own.
    auto hasText = [](const std::string& t) {
        for (const DrawItem& d : RenderSystem::Current().CurrentDrawList().items) {
            if (d.text == t) return true;
        }
        return false;
    };
    s.outlined->SetText("Winner!");
    h.Frame();
    EXPECT_TRUE(hasText("W"));
    // Looking for "P" alone would prove nothing, since the other three score lines still begin
    // with "Player". The second half asks about the first item of the changed text itself.
    EXPECT_FALSE(hasText("P") &&
                 RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Score0")->text == "P");
    // Putting the old words back must restore the entire dump, which also shows that no other text
    // was disturbed.
    s.outlined->SetText("Player 0 scored 1000");
    h.Frame();
    EXPECT_EQ(Lines(), before);

    s.outline->ChangeColor(Color::green());
    h.Frame();
    EXPECT_EQ(RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Score0")->outlineColor,
              Color::green());
    s.outline->ChangeColor(Color::black());
    h.Frame();
    EXPECT_EQ(Lines(), before);

    s.rich->SetText("Now <a href=shop>closed</a>");
    h.Frame();
    EXPECT_TRUE(hasText("c"));
    EXPECT_NE(Lines(), before);
}

// What one source drew in a frame: its items and where the first of them stood in the list.
struct Drawn {
    std::string path;
    // Copies, so that what was drawn before a change can still be compared after later frames.
    std::vector<DrawItem> items;
    // Stays -1 when the source drew nothing.
    int first = -1;
};

// The path is read at the time of the call, so a text that has moved is looked up under its new
// parent. Only an exact match counts: the inline image at Canvas/Rich/QuadImage is not part of
// what Canvas/Rich drew.
Drawn DrawnBy(const Text& text) {
    Drawn d;
    d.path = *text.transform().SharedPath();
    const auto& items = RenderSystem::Current().CurrentDrawList().items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Source() != d.path) continue;
        if (d.first < 0) d.first = static_cast<int>(i);
        d.items.push_back(items[i]);
    }
    return d;
}

// Corners 0 and 2 are opposite each other. The absolute value is needed because a vertical flip
// swaps which of them is higher.
float Height(const DrawItem& d) {
    return std::fabs(d.quad[2].y - d.quad[0].y);
}

// The first line where two dumped lists differ, empty when they are the same.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // Compares the common part first, then the lengths: {a, b} against {a, b, c} has no differing
    // line and gives "lengths 2 / 3".
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) return "line " + std::to_string(i) + ": " + a[i] + " / " + b[i];
    }
    return a.size() == b.size() ? std::string()
                                : "lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size());
}

bool Draws(const Drawn& d, const std::string& text) {
    for (const DrawItem& item : d.items) {
        if (item.text == text) return true;
    }
    return false;
}

// Each change to an outlined, a shadowed (under its own sorting canvas), a flipped and a rich text shows in
// the very next frame's list, and undoing it brings back the list as it was.
TEST(EffectTextDrawListTest, EachChangeShowsInTheNextFrame) {
    testsupport::Headless h;
    Scene s = Build();
    Transform* root = &GameObject::Find("Canvas")->transform();
    RectTransform* holder = uitest::MakeRect("Holder", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform* over = uitest::MakeRect("Over", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Canvas* overCanvas = over->gameObject().AddComponent<Canvas>();
    overCanvas->SetOverrideSorting(true);
    // Order 1 sets this canvas apart from the main one; a later row drops it to -1 and back.
    overCanvas->SetSortingOrder(1);
    auto* shadowed = uitest::MakeRect("Shadowed", over, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {160, 60})
                         ->gameObject()
                         .AddComponent<Text>();
    shadowed->SetText("Shadowed words that wrap in their box");
    auto* shadow = shadowed->gameObject().AddComponent<Shadow>();
    shadow->SetEffectDistance({2, -2});
    // Gives the shadowed text a sibling. As an only child it could not change places in the
    // sibling order row.
    uitest::MakeImage("Badge", over, {100, 0}, {20, 20});
    h.Frame();
    h.Frame();
    const std::vector<std::string> before = Lines();

    // One change and its way back. The loop at the end runs apply, a frame, check, undo and
    // another frame, so undo has to restore everything apply touched or the rows after it start
    // from a wrong list.
    struct Row {
        std::string name;
        Text* text;
        std::function<void()> apply;
        std::function<void(const Drawn& was, const Drawn& now)> check;
        std::function<void()> undo;
    };
    std::vector<Row> rows;
    const std::pair<const char*, Text*> targets[] = {
        {"outlined", s.outlined}, {"shadowed", shadowed}, {"flipped", s.flipped}, {"rich", s.rich}};
    for (const auto& [label, text] : targets) {
        // The lambdas run after this loop has ended, so they capture plain copies. Structured
        // bindings could not be captured before C++20.
        Text* t = text;
        const std::string name = label;
        const std::string words = t->GetText();
        const int size = t->FontSize();
        Transform* parent = t->transform().Parent();
        const int sibling = t->transform().GetSiblingIndex();
        // A text with glyph quads yields an item "W", one drawn by lines yields "Winner"; either
        // counts.
        rows.push_back(
            {name + " text", t, [t] { t->SetText("Winner"); },
             [](const Drawn&, const Drawn& now) { EXPECT_TRUE(Draws(now, "W") || Draws(now, "Winner")); },
             [t, words] { t->SetText(words); }});
        rows.push_back({name + " colour", t, [t] { t->SetColor(Color::red()); },
                        [](const Drawn& was, const Drawn& now) {
                            // Guards the back() calls below. A failed ASSERT leaves only this
                            // lambda, and the row still goes on to its undo.
                            ASSERT_FALSE(now.items.empty());
                            // The last item belongs to the text itself, as a shadow is drawn
                            // before it. Red keeps the red and alpha of what was drawn in white:
                            // (r, g, b, a) becomes (r, 0, 0, a).
                            const Color c = was.items.back().color;
                            EXPECT_EQ(now.items.back().color, Color(c.r, 0, 0, c.a));
                        },
                        [t] { t->SetColor(Color::white()); }});
        // Eight more takes the outlined text from 16 to 24; its items must grow by more than 4
        // units.
        rows.push_back({name + " font size", t, [t, size] { t->SetFontSize(size + 8); },
                        [](const Drawn& was, const Drawn& now) {
                            ASSERT_FALSE(now.items.empty());
                            EXPECT_GT(Height(now.items.back()), Height(was.items.back()) + 4.0f);
                        },
                        [t, size] { t->SetFontSize(size); }});
        // Half as wide, twice as high: the words wrap again.
        RectTransform* rect = t->GetRectTransform();
        // Read before any change, so undo restores the exact size. The outlined box goes from
        // 240x24 to 120x48, the shadowed one from 160x60 to 80x120.
        const Vector2 box = rect->SizeDelta();
        rows.push_back({name + " rect size", t,
                        [rect, box] {
                            rect->SetSizeDelta({box.x * 0.5f, box.y * 2.0f});
                        },
                        [](const Drawn& was, const Drawn& now) {
                            // Glyphs move; lines (one item each without glyph quads) may grow in number.
                            bool moved = now.items.size() != was.items.size();
                            // A different item count already proves the change. The loop then
                            // never starts, which keeps the index inside both lists.
                            for (size_t i = 0; !moved && i < now.items.size(); ++i)
                                moved = now.items[i].quad != was.items[i].quad;
                            EXPECT_TRUE(moved);
                        },
                        [rect, box] { rect->SetSizeDelta(box); }});
        rows.push_back({name + " parent", t, [t, holder] { t->transform().SetParent(holder, false); },
                        [](const Drawn& was, const Drawn& now) {
                            EXPECT_NE(now.path, was.path);
                            EXPECT_EQ(now.path.find("Canvas/Holder/"), 0u);
                            EXPECT_EQ(now.items.size(), was.items.size());
                            // DrawnBy now looks only under the new path, so items left behind at
                            // the old place need a check of their own.
                            EXPECT_EQ(RenderSystem::Current().CurrentDrawList().IndexOfSource(was.path), -1);
                        },
                        [t, parent, sibling] {
                            // The sibling index counts among the children of the current parent,
                            // so the parent has to be restored first.
                            t->transform().SetParent(parent, false);
                            t->transform().SetSiblingIndex(sibling);
                        }});
        // This row switches off the whole object, the next one only its text component. Both must
        // empty the text's share of the list.
        rows.push_back({name + " object inactive", t, [t] { t->gameObject().SetActive(false); },
                        [](const Drawn&, const Drawn& now) { EXPECT_TRUE(now.items.empty()); },
                        [t] { t->gameObject().SetActive(true); }});
        rows.push_back({name + " text disabled", t, [t] { t->SetEnabled(false); },
                        [](const Drawn&, const Drawn& now) { EXPECT_TRUE(now.items.empty()); },
                        [t] { t->SetEnabled(true); }});
        // To the other end of its siblings: first when it is not, else last.
        rows.push_back({name + " sibling order", t,
                        [t, sibling] {
                            // Score0 and Shadowed are the first children of their parents and go
                            // last, so their items come later in the list. Mirror0 and Rich stand
                            // further back and go first, so theirs come earlier.
                            if (sibling == 0) {
                                t->transform().SetAsLastSibling();
                            } else {
                                t->transform().SetAsFirstSibling();
                            }
                        },
                        [sibling](const Drawn& was, const Drawn& now) {
                            if (sibling == 0) {
                                EXPECT_GT(now.first, was.first);
                            } else {
                                EXPECT_LT(now.first, was.first);
                            }
                        },
                        [t, sibling] { t->transform().SetSiblingIndex(sibling); }});
        rows.push_back({name + " own sorting canvas", t,
                        [t] {
                            // Order -1 sorts below both other canvases, so the text's first item
                            // must open the list at index 0.
                            auto* canvas = t->gameObject().AddComponent<Canvas>();
                            canvas->SetOverrideSorting(true);
                            canvas->SetSortingOrder(-1);
                        },
                        [](const Drawn&, const Drawn& now) {
                            ASSERT_FALSE(now.items.empty());
                            EXPECT_EQ(now.first, 0);
                            for (const DrawItem& d : now.items) EXPECT_EQ(d.key.order, -1);
                        },
                        [t] {
                            // Off at once; the component itself goes at the end of the frame.
                            auto* canvas = t->gameObject().GetComponent<Canvas>();
                            canvas->SetEnabled(false);
                            GameObject::Destroy(canvas);
                        }});
    }
    // Capturing s by reference is fine here because the rows run inside this function, while s
    // still exists.
    rows.push_back({"outlined width", s.outlined,
                    [&s] {
                        s.outline->OutlineWidth = 2;
                        // The width is a plain field, so each write to it is followed by this
                        // call.
                        s.outline->SetParams();
                    },
                    [](const Drawn& was, const Drawn& now) {
                        ASSERT_FALSE(now.items.empty());
                        // The share is the width over the font size plus the outline on both
                        // sides: 2 / (16 + 2 * 2) = 0.1.
                        EXPECT_FLOAT_EQ(now.items[0].outlineShare, 2.0f / (16.0f + 4.0f));
                        // Going from width 1 to 2 adds one unit above and one below, hence 2 in
                        // height.
                        EXPECT_NEAR(Height(now.items[0]), Height(was.items[0]) + 2.0f, 0.01f);
                    },
                    [&s] {
                        s.outline->OutlineWidth = 1;
                        s.outline->SetParams();
                    }});
    rows.push_back({"outlined outline off", s.outlined, [&s] { s.outline->SetEnabled(false); },
                    [](const Drawn& was, const Drawn& now) {
                        ASSERT_FALSE(now.items.empty());
                        EXPECT_EQ(now.items[0].outlineShare, 0.0f);
                        // Without the outline the quad loses the single unit it had on each side.
                        EXPECT_NEAR(Height(now.items[0]), Height(was.items[0]) - 2.0f, 0.01f);
                    },
                    [&s] { s.outline->SetEnabled(true); }});
    rows.push_back({"shadowed shadow colour", shadowed, [shadow] { shadow->SetEffectColor(Color::blue()); },
                    [](const Drawn&, const Drawn& now) {
                        ASSERT_FALSE(now.items.empty());
                        // The shadow is drawn ahead of the text, so its colour is on the first
                        // item, not the last.
                        EXPECT_EQ(now.items[0].color, Color::blue());
                    },
                    [shadow] {
                        // No colour was set when the shadow was added, so this has to equal the
                        // component's default for the list to come back.
                        shadow->SetEffectColor({0.0f, 0.0f, 0.0f, 0.5f});
                    }});
    // The shadow draws every item a second time: three lines make six items with it and three
    // without.
    rows.push_back(
        {"shadowed shadow off", shadowed, [shadow] { shadow->SetEnabled(false); },
         [](const Drawn& was, const Drawn& now) { EXPECT_EQ(now.items.size() * 2, was.items.size()); },
         [shadow] { shadow->SetEnabled(true); }});
    rows.push_back({"shadowed canvas order", shadowed, [overCanvas] { overCanvas->SetSortingOrder(-1); },
                    [](const Drawn& was, const Drawn& now) {
                        EXPECT_LT(now.first, was.first);
                        // Sorting below the main canvas must put the text before Score0, not
                        // merely earlier than it was.
                        EXPECT_LT(now.first,
                                  RenderSystem::Current().CurrentDrawList().IndexOfSource("Canvas/Score0"));
                    },
                    [overCanvas] { overCanvas->SetSortingOrder(1); }});
    QV::Flip* flip = s.flipped->gameObject().GetComponent<QV::Flip>();
    rows.push_back({"flipped flip type", s.flipped,
                    [flip] { flip->SetFlipType(QV::Flip::EFlipType::Horizontal); },
                    [](const Drawn& was, const Drawn& now) {
                        // Vertical to Horizontal takes away one mirroring and adds the other, so
                        // the corner moves on both axes.
                        ASSERT_EQ(now.items.size(), was.items.size());
                        EXPECT_NE(now.items[0].quad[0].x, was.items[0].quad[0].x);
                        EXPECT_NE(now.items[0].quad[0].y, was.items[0].quad[0].y);
                    },
                    [flip] { flip->SetFlipType(QV::Flip::EFlipType::Vertical); }});
    const std::string richWords = s.rich->GetText();
    rows.push_back(
        {"rich inline sprite", s.rich,
         [&s] { s.rich->SetText("Buy <quad name=gem size=14 width=1 /> at <a href=shop>the shop</a>"); },
         [](const Drawn&, const Drawn&) {
             // The sprite is drawn by a child under its own path, so it is looked up directly and
             // the two arguments go unused.
             const DrawItem* image =
                 RenderSystem::Current().CurrentDrawList().FindBySource("Canvas/Rich/QuadImage");
             ASSERT_NE(image, nullptr);
             EXPECT_EQ(image->sprite, "gem");
         },
         [&s, richWords] { s.rich->SetText(richWords); }});
    rows.push_back(
        {"rich link text", s.rich, [&s] { s.rich->SetText("Now <a href=shop>closed</a>"); },
         [](const Drawn& was, const Drawn& now) {
             EXPECT_TRUE(Draws(now, "c"));
             EXPECT_LT(now.items.size(), was.items.size());
             // The new words hold no image tag, so the old sprite has to leave the list along with
             // the old glyphs.
             EXPECT_LT(RenderSystem::Current().CurrentDrawList().IndexOfSource("Canvas/Rich/QuadImage"), 0);
         },
         [&s, richWords] { s.rich->SetText(richWords); }});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Drawn was = DrawnBy(*row.text);
        // A text that drew nothing beforehand could not show a change, so the test stops here.
        ASSERT_FALSE(was.items.empty());
        row.apply();
        h.Frame();
        row.check(was, DrawnBy(*row.text));
        // Catches a change that never reached the list; without it the comparison after undo would
        // pass on a list that had stayed the same.
        EXPECT_NE(FirstDifference(Lines(), before), "");
        row.undo();
        h.Frame();
        EXPECT_EQ(FirstDifference(Lines(), before), "");
        h.Frame();  // and it stays so once kept again
        EXPECT_EQ(FirstDifference(Lines(), before), "");
    }
}

}  // namespace
