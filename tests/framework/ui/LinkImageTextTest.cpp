// Rich text: anchor tags replaced by their text with links in vertex indices, link boxes per line, clicks on
// links, quad tags as pooled child images over collapsed placeholders, and the prefab reader.
#include "framework/ui/LinkImageText.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/ui/UiPrefabTypes.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using engine::Vector2;
using QV::LinkImageText;

// Screen pixel of a canvas point given from the canvas centre (1280x720 reference screen).
Vector2 Px(float x, float y) {
    return {640.0f + x, 360.0f + y};
}

class LinkImageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        rect = uitest::MakeRect("Rich", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                {100, 60});
        text = rect->gameObject().AddComponent<LinkImageText>();
        text->SetFontSize(10);  // 5 units a character: 20 characters a line
    }
    void TearDown() override { LinkImageText::funLoadSprite = nullptr; }
    engine::VertexHelper Mesh() const {
        engine::VertexHelper mesh;
        text->BuildMesh(mesh);
        return mesh;
    }
    size_t EnabledImages() const {
        size_t n = 0;
        for (const auto& image : text->ImagesPool()) n += image && image->Enabled() ? 1 : 0;
        return n;
    }
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::RectTransform* rect = nullptr;
    LinkImageText* text = nullptr;
};

TEST_F(LinkImageTextTest, AnchorTagsAreReplacedByTheirTextAndBecomeLinksInVertexIndices) {
    struct Link {
        int start, end;
        const char* name;
    };
    struct Case {
        const char* in;
        const char* out;
        std::vector<Link> links;
    };
    const Case cases[] = {
        {"abc<a href=shop>link</a>def", "abclinkdef", {{12, 27, "shop"}}},
        {"<a href=1>x</a><a href=2>yz</a>", "xyz", {{0, 3, "1"}, {4, 11, "2"}}},
        {"\xE4\xB8\xAD<a href=cn>a</a>", "\xE4\xB8\xAD" "a", {{4, 7, "cn"}}},  // counted in characters
        {"<a href=n>a\nb</a>", "a\nb", {{0, 11, "n"}}},                          // a line feed inside a link
        {"<a href=e></a>!", "!", {{0, -1, "e"}}},
        {"plain <a href=no space>x</a>", "plain <a href=no space>x</a>", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        text->SetText(c.in);
        EXPECT_EQ(text->OutputText(), c.out) << c.in;
        ASSERT_EQ(text->HrefInfos().size(), c.links.size()) << c.in;
        for (size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(text->HrefInfos()[i].startIndex, c.links[i].start) << c.in;
            EXPECT_EQ(text->HrefInfos()[i].endIndex, c.links[i].end) << c.in;
            EXPECT_EQ(text->HrefInfos()[i].name, c.links[i].name) << c.in;
        }
    }
    EXPECT_EQ(text->GetText(), "");  // the text as set is kept
    text->SetText("abc<a href=shop>link</a>def");
    EXPECT_EQ(text->GetText(), "abc<a href=shop>link</a>def");
    EXPECT_EQ(Mesh().QuadCount(), 10u);  // the output text is what is laid out
}

TEST_F(LinkImageTextTest, ALinkOnOneLineGetsOneBoxAndAWrappedLinkTwo) {
    text->SetText("ab<a href=x>cd</a>");
    Mesh();
    ASSERT_EQ(text->HrefInfos()[0].boxes.size(), 1u);
    const engine::Rect one = text->HrefInfos()[0].boxes[0];
    EXPECT_FLOAT_EQ(one.xMin(), -40.0f);  // upper left of the 100x60 rect: "cd" is 10 wide after "ab"
    EXPECT_FLOAT_EQ(one.xMax(), -30.0f);
    EXPECT_FLOAT_EQ(one.yMax(), 30.0f);
    EXPECT_FLOAT_EQ(one.height, 10.0f);
    // "bbbbb ccccc" starts after 11 characters: "ccccc" wraps to the second line.
    text->SetText("aaaaaaaaaa <a href=x>bbbbb ccccc</a>");
    Mesh();
    const auto& boxes = text->HrefInfos()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].xMin(), 5.0f);
    EXPECT_FLOAT_EQ(boxes[0].xMax(), 30.0f);
    EXPECT_FLOAT_EQ(boxes[0].yMin(), 20.0f);
    EXPECT_FLOAT_EQ(boxes[1].xMin(), -50.0f);
    EXPECT_FLOAT_EQ(boxes[1].xMax(), -25.0f);
    EXPECT_FLOAT_EQ(boxes[1].yMin(), 10.0f);
}

TEST_F(LinkImageTextTest, AClickInsideABoxRaisesTheLinkTargetAndOneOutsideDoesNothing) {
    std::vector<std::string> clicked;
    text->onHrefClick().Add([&](const std::string& target) { clicked.push_back(target); });
    text->SetText("ab<a href=first>cd</a> <a href=second>ef</a>");  // "abcd ef": cd at x -40..-30, ef -25..-15
    h.Frame();
    h.Tap(Px(-35, 25));
    EXPECT_EQ(clicked, (std::vector<std::string>{"first"}));
    h.Tap(Px(-20, 25));
    EXPECT_EQ(clicked, (std::vector<std::string>{"first", "second"}));
    h.Tap(Px(-45, 25));  // on "ab"
    h.Tap(Px(20, -20));  // inside the text's rect, below the line
    EXPECT_EQ(clicked.size(), 2u);
    // The boxes follow a new text at once.
    text->SetText("<a href=third>abcdefgh</a>");
    h.Tap(Px(-20, 25));
    EXPECT_EQ(clicked.back(), "third");
}

TEST_F(LinkImageTextTest, QuadTagsShowPooledChildImagesOverCollapsedPlaceholders) {
    std::vector<std::string> loads;
    LinkImageText::funLoadSprite = [&](const std::string& name) {
        loads.push_back(name);
        return engine::Sprite::CreatePlaceholder(name);
    };
    // One image already among the children, as a form template would carry it.
    engine::Image* existing = uitest::MakeImage("Existing", &rect->transform(), {}, {10, 10});
    text->SetText("a<quad name=coin size=20 width=1 />b<quad name=gem size=12.5 width=1 />");
    ASSERT_EQ(text->ImagesPool().size(), 2u);
    EXPECT_EQ(text->ImagesPool()[0].Get(), existing);
    engine::Image* created = text->ImagesPool()[1].Get();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().Parent(), &rect->gameObject());
    EXPECT_EQ(created->gameObject().Layer(), rect->gameObject().Layer());
    EXPECT_EQ(loads, (std::vector<std::string>{"coin", "gem"}));
    EXPECT_EQ(existing->GetSprite()->Name(), "coin");
    EXPECT_EQ(created->GetRectTransform()->SizeDelta(), Vector2(12.5f, 12.5f));
    EXPECT_EQ(EnabledImages(), 2u);

    // The tag stays in the laid-out text: its first character is as wide as the image and collapsed, the
    // others take no width; "b" follows the image.
    const engine::VertexHelper mesh = Mesh();
    const size_t coin = 1, b = 1 + 34;  // the tag is 34 characters
    for (size_t k = 1; k < 4; ++k) EXPECT_EQ(mesh.vertices[coin * 4 + k].position, mesh.vertices[coin * 4].position);
    EXPECT_FLOAT_EQ(mesh.vertices[b * 4].position.x, -50.0f + 5.0f + 20.0f);
    // The image stands on the line at the placeholder: its centre half its size up and right of the corner.
    const engine::Vector3 corner = mesh.vertices[coin * 4].position;
    EXPECT_EQ(existing->GetRectTransform()->AnchoredPosition(), Vector2(corner.x + 10.0f, corner.y + 10.0f));
    EXPECT_EQ(existing->GetRectTransform()->AnchorMin(), rect->Pivot());

    // Dropping a tag disables the spare image; the same sprite name is not loaded again.
    text->SetText("<quad name=coin size=20 width=1 /> only");
    EXPECT_EQ(text->ImagesPool().size(), 2u);
    EXPECT_TRUE(existing->Enabled());
    EXPECT_FALSE(created->Enabled());
    EXPECT_EQ(loads.size(), 2u);
    // A destroyed pooled image is replaced.
    engine::GameObject::Destroy(&existing->gameObject());
    h.Frame();
    text->SetText("<quad name=star size=8 width=1 />");
    ASSERT_EQ(EnabledImages(), 1u);
    EXPECT_EQ(text->ImagesPool()[0]->GetSprite()->Name(), "star");
}

TEST_F(LinkImageTextTest, SpritesWithoutALoaderComeFromTheAtlasLibraryOrArePlaceholders) {
    text->SetText("<quad name=heart size=16 width=1 />");
    ASSERT_EQ(text->ImagesPool().size(), 1u);
    EXPECT_EQ(text->ImagesPool()[0]->GetSprite()->Name(), "heart");
    // A loader that has nothing is logged; the image stays without a sprite.
    LinkImageText::funLoadSprite = [](const std::string&) { return std::shared_ptr<engine::Sprite>(); };
    qvtest::LogCapture log;
    text->SetText("<quad name=missing size=16 width=1 />");
    EXPECT_TRUE(log.HasError("no sprite named \"missing\""));
    EXPECT_EQ(text->ImagesPool()[0]->GetSprite(), nullptr);
}

TEST_F(LinkImageTextTest, PreferredHeightMeasuresTheOutputText) {
    // As written the tag alone would need more than one 20-character line.
    text->SetText("<a href=a_very_long_target_name_indeed>go</a>");
    EXPECT_FLOAT_EQ(text->preferredHeight(), 10.0f);
}

TEST_F(LinkImageTextTest, PrefabReaderTakesTheTextProperties) {
    engine::RegisterUiPrefabTypes();
    QV::RegisterLinkImageTextPrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(R"({"name": "Notice", "rect": {"sizeDelta": [300, 40]},
        "components": [{"type": "LinkImageText", "text": "see <a href=rules>the rules</a>", "fontSize": 18}]})",
                                             "Forms/Notice.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    engine::GameObject* go = prefab->Instantiate(&canvas->transform());
    ASSERT_NE(go, nullptr);
    auto* rich = go->GetComponent<LinkImageText>();
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->FontSize(), 18);
    EXPECT_EQ(rich->OutputText(), "see the rules");
    EXPECT_TRUE(rich->GlyphMesh());
}

}  // namespace
