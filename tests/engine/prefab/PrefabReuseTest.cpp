// Prefabs placing prefabs with overrides, style presets, and the errors of broken placements.
#include "engine/prefab/PrefabLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/engine/prefab/PrefabTestTypes.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::PrefabErrors;
using engine::PrefabLoader;
using prefabtest::TestLabel;
using prefabtest::TestSprite;

// Prefab files live in a map instead of on disk, and the loader is pointed at that map. Tests can
// therefore place prefabs by path with no data files.
class PrefabReuseTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefabtest::RegisterTestTypes();
        // "order" is 1 because the component's own default is 0. A test can then tell a value kept
        // from the prefab from one that was never set.
        files["UI/Widgets/Button.prefab"] = R"({"name": "Button", "tag": "Btn",
            "components": [{"type": "TestSprite", "sprite": "btn_blue", "order": 1}],
            "children": [{"name": "Label", "components": [{"type": "TestLabel", "text": "OK"}]}]})";
        // Places the button under another name, "Btn", which gives the tests a prefab inside a
        // prefab. Paths use the placing node's name, as in "Cell1/Btn".
        files["UI/Widgets/Cell.prefab"] = R"({"name": "Cell", "children": [
            {"name": "Btn", "prefab": "UI/Widgets/Button.prefab"},
            {"name": "Icon", "components": [{"type": "TestSprite", "sprite": "star"}]}]})";
        // Contains itself, so expanding it would never end without the loader's check. A test
        // below expects the error "places itself".
        files["UI/Widgets/Loop.prefab"] =
            R"({"name": "Loop", "children": [{"prefab": "UI/Widgets/Loop.prefab"}]})";
        // The source captures this fixture, so it must be removed before the fixture goes away.
        // For a path that is not in the map it returns nullopt, which the loader reports as "no
        // prefab at".
        PrefabLoader::SetPrefabSource([this](std::string_view path) -> std::optional<std::string> {
            auto it = files.find(std::string(path));
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        // A style may carry a transform, components and children, just like an object. A fatal
        // failure in SetUp makes GoogleTest skip the test body, so no test runs without the
        // preset.
        ASSERT_TRUE(PrefabLoader::AddStyles(R"({"SkinButton": {"transform": {"scale": [2, 2, 1]},
            "components": [{"type": "TestSprite", "sprite": "skin_button", "color": [1, 0.8, 0.2, 1]}],
            "children": [{"name": "Label", "components": [{"type": "TestLabel", "text": "Play"}]}]}})",
                                            "UI/Styles.json"));
    }
    // Both the source and the styles are static state of the loader and would otherwise reach the
    // next test.
    void TearDown() override {
        PrefabLoader::SetPrefabSource(nullptr);
        PrefabLoader::ClearStyles();
    }

    // Follows a slash-separated path of names from the root and returns null when nothing is found
    // there.
    const GameObject* Child(const GameObject* root, std::string_view path) {
        const engine::Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    testsupport::Headless h;
    std::map<std::string, std::string> files;
    PrefabErrors errors;
};

// Overrides merge by identity: plain keys by key, components by type and children by name. What
// matches is changed in place and what does not match is added. "Back" overrides only the name,
// which shows the untouched prefab beside the changed ones.
TEST_F(PrefabReuseTest, PlacedPrefabsTakeOverridesOfKeysComponentsAndChildren) {
    auto prefab = PrefabLoader::Load(R"({"name": "Screen", "children": [
        {"name": "Back", "prefab": "UI/Widgets/Button.prefab"},
        {"name": "Play", "prefab": "UI/Widgets/Button.prefab", "active": false,
         "components": [{"type": "TestSprite", "sprite": "btn_green"}, {"type": "TestLabel", "text": "extra"}],
         "children": [{"name": "Label", "components": [{"type": "TestLabel", "text": "Play"}]},
                      {"name": "Badge"}]},
        {"name": "Cell1", "prefab": "UI/Widgets/Cell.prefab",
         "children": [{"name": "Btn", "children": [{"name": "Label",
                                                    "components": [{"type": "TestLabel", "text": "Go"}]}]}]}]})",
                                     "Screen.prefab", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    const GameObject* root = prefab->Root();

    const GameObject* back = Child(root, "Back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Tag(), "Btn");
    EXPECT_EQ(back->GetComponent<TestSprite>()->sprite, "btn_blue");
    EXPECT_EQ(Child(root, "Back/Label")->GetComponent<TestLabel>()->text, "OK");

    const GameObject* play = Child(root, "Play");
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->ActiveSelf());
    EXPECT_EQ(play->GetComponent<TestSprite>()->sprite, "btn_green") << "merged into the placed sprite";
    EXPECT_EQ(play->GetComponent<TestSprite>()->order, 1) << "keys not overridden stay";
    // Counting the sprites proves the override was merged. If it had been appended, the first
    // sprite found could still look right while a second one sat behind it.
    std::vector<TestSprite*> sprites;
    play->GetComponents(sprites);
    EXPECT_EQ(sprites.size(), 1u);
    EXPECT_EQ(play->GetComponent<TestLabel>()->text, "extra") << "a new component type is added";
    EXPECT_EQ(Child(root, "Play/Label")->GetComponent<TestLabel>()->text, "Play");
    EXPECT_TRUE(Child(root, "Play/Badge")) << "a new child is added";

    // A prefab placed inside a placed prefab, overridden from the outermost file.
    EXPECT_EQ(Child(root, "Cell1/Btn")->GetComponent<TestSprite>()->sprite, "btn_blue");
    // The override descends by name through two placements: "Cell1" is the cell, "Btn" the button
    // placed in it and "Label" the button's child. The outer file's "Go" wins over the button's
    // own "OK".
    EXPECT_EQ(Child(root, "Cell1/Btn/Label")->GetComponent<TestLabel>()->text, "Go");
    EXPECT_EQ(Child(root, "Cell1/Icon")->GetComponent<TestSprite>()->sprite, "star");
}

// The layers apply in a fixed order: the placed prefab, then the style, then the node's own keys.
// Each later layer replaces only the keys it names.
TEST_F(PrefabReuseTest, StylePresetsGiveTheLookAndTheNodeStillOverrides) {
    auto prefab = PrefabLoader::Load(R"({"name": "Screen", "children": [
        {"name": "Start", "style": "SkinButton"},
        {"name": "Quit", "style": "SkinButton", "transform": {"position": [0, -90, 0]},
         "children": [{"name": "Label", "components": [{"type": "TestLabel", "text": "Quit"}]}]},
        {"name": "Shop", "prefab": "UI/Widgets/Button.prefab", "style": "SkinButton"}]})",
                                     "Screen.prefab", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    const GameObject* root = prefab->Root();
    const TestSprite* start = Child(root, "Start")->GetComponent<TestSprite>();
    EXPECT_EQ(start->sprite, "skin_button");
    EXPECT_FLOAT_EQ(start->color.g, 0.8f);
    EXPECT_EQ(Child(root, "Start/Label")->GetComponent<TestLabel>()->text, "Play");
    // The preset's child "Label" is matched by name, just like a prefab's child, so "Quit"
    // replaces the preset's "Play".
    EXPECT_EQ(Child(root, "Quit/Label")->GetComponent<TestLabel>()->text, "Quit");
    // The node's transform keys merge into the preset's: its position, the preset's scale.
    EXPECT_EQ(Child(root, "Quit")->transform().LocalPosition(), engine::Vector3(0, -90, 0));
    EXPECT_EQ(Child(root, "Quit")->transform().LocalScale(), engine::Vector3(2, 2, 1));
    // Placed prefab first, the style over it.
    EXPECT_EQ(Child(root, "Shop")->GetComponent<TestSprite>()->sprite, "skin_button");
    // The style's sprite entry has no "order", so the button's value 1 survives beneath it. The
    // tag stays for the same reason.
    EXPECT_EQ(Child(root, "Shop")->GetComponent<TestSprite>()->order, 1);
    EXPECT_EQ(Child(root, "Shop")->Tag(), "Btn");
}

// Covers a missing file, a path of the wrong type, an unknown style, a prefab that contains itself
// and an unknown key on a placing node. The last shows that placing a prefab does not relax the
// key check.
TEST_F(PrefabReuseTest, BrokenPlacementsFailTheLoadWithTheirReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"name": "S", "children": [{"name": "A", "prefab": "UI/Missing.prefab"}]})", "no prefab at"},
        {R"({"name": "S", "children": [{"name": "A", "prefab": 3}]})", "prefab: expected an asset path"},
        {R"({"name": "S", "children": [{"name": "A", "style": "Nope"}]})", "unknown style \"Nope\""},
        {R"({"name": "S", "children": [{"name": "A", "prefab": "UI/Widgets/Loop.prefab"}]})",
         "places itself"},
        {R"({"name": "S", "children": [{"name": "A", "prefab": "UI/Widgets/Button.prefab", "colour": 1}]})",
         "colour: unknown key"},
    };
    for (const auto& c : cases) {
        // Adds the JSON text to any failure inside the loop body, since all cases fail on the same
        // lines.
        SCOPED_TRACE(c.text);
        // A fresh list for each case keeps earlier messages from matching.
        PrefabErrors local;
        EXPECT_FALSE(PrefabLoader::Load(c.text, "S.prefab", &local));
        EXPECT_NE(local.Text().find(c.error), std::string::npos) << local.Text();
    }
    EXPECT_FALSE(PrefabLoader::AddStyles("[1, 2]", "bad.json"));
    // A style may not place a prefab. The refused style is not stored either, which the next check
    // shows.
    EXPECT_FALSE(PrefabLoader::AddStyles(R"({"X": {"prefab": "a"}})", "bad.json"));
    EXPECT_FALSE(PrefabLoader::HasStyle("X"));
    // Failed additions leave the styles that were registered earlier in place.
    EXPECT_TRUE(PrefabLoader::HasStyle("SkinButton"));
}

}  // namespace
