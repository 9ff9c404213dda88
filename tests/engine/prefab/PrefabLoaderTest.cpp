// Loading prefab text into template trees, and the schema check's errors.
#include "engine/prefab/PrefabLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/prefab/ComponentRegistry.h"
#include "tests/engine/prefab/PrefabTestTypes.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::PrefabErrors;
using engine::PrefabLoader;
using engine::Vector3;
using prefabtest::TestLabel;
using prefabtest::TestSprite;

// A transform kind of its own, like the UI's rect transform.
class TestRectTransform : public engine::Transform {
    ENGINE_COMPONENT(TestRectTransform)
public:
    // The registered reader passes this value as its fallback, so a "testrect" without an "anchor"
    // key keeps (0.5, 0.5).
    engine::Vector2 anchor{0.5f, 0.5f};
};

// An unreadable file becomes empty text, which the loader rejects as bad JSON. The calling test
// then stops at its ASSERT with that message instead of throwing here. QV_TEST_DATA_DIR has to be
// a string the build defines.
std::string HomeFormText() {
    return engine::Files::ReadAllText(std::string(QV_TEST_DATA_DIR) + "/prefab/Forms/HomeForm.json")
        .value_or("");
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty error list.
// The headless application is a member, so it is running before SetUp registers anything and is
// still there when TearDown runs.
class PrefabLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefabtest::RegisterTestTypes();
        // The name given here is the JSON key that selects this transform kind. It sits directly
        // on the object, in the place where "transform" would be, and not in the "components"
        // array.
        engine::ComponentRegistry::RegisterTransform<TestRectTransform>(
            "testrect", [](TestRectTransform& t, const engine::PropertyReader& p) {
                // The pose keys are read by the shared helper, so this kind takes "position" just
                // as the plain transform does. The anchor is the one key it adds itself.
                engine::ComponentRegistry::ReadPose(t, p);
                t.anchor = p.Vector2("anchor", t.anchor);
            });
    }
    // The lookup is static state of the loader and would outlive the test. Without this reset,
    // layer names in later tests would still go through the "Board" lookup.
    void TearDown() override { PrefabLoader::SetLayerLookup(nullptr); }
    testsupport::Headless h;
    PrefabErrors errors;
};

// Checks a whole tree from one data file: object settings, components, poses, hidden branches and
// child order. ASSERT guards each pointer that the following lines dereference, while EXPECT lets
// the remaining checks go on.
TEST_F(PrefabLoaderTest, BuildsTheTreeWithItsComponentsAndSettings) {
    auto prefab = PrefabLoader::Load(HomeFormText(), "Forms/HomeForm.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    EXPECT_TRUE(errors.Empty());
    const GameObject* root = prefab->Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "HomeForm");
    EXPECT_EQ(root->Layer(), 5);  // "UI"
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(root->ActiveInHierarchy());  // templates never play
    EXPECT_TRUE(root->GetComponent<prefabtest::TestHomeForm>());

    const GameObject* pause = prefab->Find("Center/BtnPause");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->CompareTag("Button"));
    const auto* sprite = pause->GetComponent<TestSprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sprite, "btn_pause");
    EXPECT_EQ(sprite->size, engine::Vector2(100, 40));
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
    // An alpha byte of 128 maps to 128 / 255, about 0.502, so the colour is compared with a small
    // tolerance.
    EXPECT_NEAR(sprite->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(sprite->order, 0);  // not in the file: the component's own default

    const GameObject* start = prefab->Find("Center/Btn Start (1)");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Layer(), 3);
    EXPECT_EQ(start->transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(start->transform().LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(start->transform().LocalScale(), Vector3(2, 2, 1));
    // The world position adds the parent's offset to the local one: y is 2 + 10 = 12. The object's
    // own rotation and scale do not move its own origin.
    EXPECT_EQ(start->transform().Position(), Vector3(1, 12, 3));  // under Center at (0, 10)
    const auto* label = start->GetComponent<TestLabel>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "Go");
    EXPECT_EQ(label->lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(label->bold);

    const GameObject* hidden = prefab->Find("Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(hidden->GetComponent<prefabtest::TestPopup>());
    EXPECT_TRUE(prefab->Find("Hidden/Inner"));
    // Counts direct children only: "Center" and "Hidden". "Hidden/Inner" belongs to the level
    // below.
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(0)->Name(), "Center");  // file order

    // The root is active by its own flag, so running frames is what proves that a template's logic
    // stays asleep. The counters were zeroed in SetUp, which makes 0 mean that no hook ran in this
    // test.
    h.Frames(3);
    EXPECT_EQ(prefabtest::g_homeHooks.awake, 0);
    EXPECT_EQ(prefabtest::g_homeHooks.update, 0);
}

// A custom lookup maps names to layer indexes and signals an unknown name with a negative value,
// which the loader turns into an error.
TEST_F(PrefabLoaderTest, LayerNamesGoThroughTheLookup) {
    PrefabLoader::SetLayerLookup([](std::string_view name) { return name == "Board" ? 9 : -1; });
    auto prefab = PrefabLoader::Load(R"({"name": "A", "layer": "Board"})", "a.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    EXPECT_EQ(prefab->Root()->Layer(), 9);
    // The lookup replaces the default names and does not extend them. "UI" loads as layer 5 in the
    // tree test above, but fails here because this lookup answers -1 for it.
    EXPECT_FALSE(PrefabLoader::Load(R"({"name": "A", "layer": "UI"})", "a.json", &errors));
    EXPECT_TRUE(errors.Contains("a.json: A: layer: unknown layer name \"UI\""));
}

// A registered transform key changes the kind of transform the object is built with. The choice
// holds for that object alone and is not passed on to its children.
TEST_F(PrefabLoaderTest, TransformKindsReplaceThePlainTransform) {
    auto prefab = PrefabLoader::Load(
        R"({"name": "Panel", "testrect": {"position": [4, 5], "anchor": [0, 1]}, "children": [{"name": "Plain"}]})",
        "panel.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    // The cast is done on a pointer, so a transform of another kind gives null, which the ASSERT
    // can report. A cast on the reference would throw instead.
    auto* rect = dynamic_cast<const TestRectTransform*>(&prefab->Root()->transform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->anchor, engine::Vector2(0, 1));
    // The two-number position [4, 5] sets x and y and leaves z at 0.
    EXPECT_EQ(rect->LocalPosition(), Vector3(4, 5, 0));
    EXPECT_FALSE(dynamic_cast<const TestRectTransform*>(&prefab->Find("Plain")->transform()));
    EXPECT_EQ(prefab->Find("Plain")->Parent(), prefab->Root());
}

// Both ways of naming a logic class may appear on one object, and both instances are created. The
// order follows the loader's own steps and not the text: "logic" is written first in the JSON, yet
// its component comes last.
TEST_F(PrefabLoaderTest, LogicComesFromTheClassNameInEitherForm) {
    auto prefab = PrefabLoader::Load(
        R"({"name": "A", "logic": "TestHomeForm", "components": [{"type": "Logic", "class": "TestPopup"}]})",
        "a.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    const auto& components = prefab->Root()->Components();
    ASSERT_EQ(components.size(), 3u);  // transform, the listed logic, then the shorthand one
    EXPECT_EQ(components[1]->TypeName(), "TestPopup");
    EXPECT_EQ(components[2]->TypeName(), "TestHomeForm");
}

// Each case is one broken file and the message it must give. A new schema rule belongs here as
// another row.
TEST_F(PrefabLoaderTest, SchemaErrorsNameTheFileThePathAndTheProblem) {
    struct Case {
        const char* json;
        // Matched as a part of the collected text, so a row may stop early. The "bad JSON: " rows
        // do, which leaves the parser's own wording free.
        const char* message;
    };
    // The path in a message is built from object names, as in "Home/Center/BtnPause". A child
    // without a usable name is identified by its index, "A/children[0]". An entry that is not an
    // object at all is a problem of its parent, "A: children[0]". Duplicate keys, a root that is
    // no object and bad JSON carry only the file name.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}]})",
         "f.json: A: components[0]: unknown component type \"Nope\""},
        {R"({"name": "Home", "children": [{"name": "Center", "children": [{"name": "BtnPause",
            "components": [{"type": "TestSprite", "colour": "#FFFFFF"}]}]}]})",
         "f.json: Home/Center/BtnPause: TestSprite.colour: unknown property"},
        {R"({"name": "A", "components": [{"type": "TestLabel", "style": {"bold": true, "italic": true}}]})",
         "f.json: A: TestLabel.style.italic: unknown property"},
        {R"({"name": "A", "components": [{"type": "TestSprite", "size": "big"}]})",
         "f.json: A: TestSprite.size: expected an array of 2 numbers"},
        {R"({"name": "A", "components": [{"type": "TestSprite", "order": 1.5}]})",
         "f.json: A: TestSprite.order: expected a whole number"},
        {R"({"name": "A", "components": [{"type": "TestSprite", "color": 5}]})",
         "f.json: A: TestSprite.color: expected a colour"},
        {R"({"name": "A", "logic": "Missing"})", "f.json: A: logic: unknown logic class \"Missing\""},
        {R"({"name": "A", "logic": 3})", "f.json: A: logic: expected a class name"},
        {R"({"name": "A", "components": [{"type": "Logic", "class": "Missing"}]})",
         "f.json: A: Logic.class: unknown logic class \"Missing\""},
        {R"({"name": "A", "components": [{"type": "Logic"}]})",
         "f.json: A: Logic.class: expected a class name"},
        {R"({"name": "A", "components": [{"type": "Logic", "class": "TestPopup", "speed": 2}]})",
         "f.json: A: Logic.speed: unknown property"},
        {R"({"name": "A", "components": [{"colour": 1}]})",
         "f.json: A: components[0]: expected a \"type\" string"},
        {R"({"name": "A", "components": [{"type": "transform"}]})",
         "f.json: A: components[0]: unknown component type \"transform\""},
        {R"({"name": "A", "components": {"type": "TestSprite"}})",
         "f.json: A: components: expected an array"},
        {R"({"name": "A", "childs": []})", "f.json: A: childs: unknown key"},
        {R"({"name": "A", "children": [{"active": true}]})", "f.json: A/children[0]: missing name"},
        {R"({"name": "A", "children": [{"name": ""}]})",
         "f.json: A/children[0]: name: expected a non-empty string"},
        {R"({"name": "A", "children": [3]})", "f.json: A: children[0]: expected an object"},
        {R"({"name": "A", "children": {}})", "f.json: A: children: expected an array"},
        {R"({"name": "A", "active": "yes"})", "f.json: A: active: expected true or false"},
        {R"({"name": "A", "tag": 1})", "f.json: A: tag: expected a string"},
        {R"({"name": "A", "layer": 32})", "f.json: A: layer: expected a layer index 0..31 or a layer name"},
        {R"({"name": "A", "layer": "Nope"})", "f.json: A: layer: unknown layer name \"Nope\""},
        {R"({"name": "A", "transform": {"positon": [1, 2]}})",
         "f.json: A: transform.positon: unknown property"},
        {R"({"name": "A", "transform": {"position": [1]}})",
         "f.json: A: transform.position: expected an array of 2 to 3 numbers"},
        {R"({"name": "A", "transform": [1, 2]})", "f.json: A: transform: expected an object"},
        {R"({"name": "A", "transform": {}, "testrect": {}})",
         "f.json: A: transform: an object has one transform"},
        {R"({"name": "A", "name": "B"})", "f.json: duplicate key \"name\""},
        {R"({"name": "A", "children": [{"name": "B", "tag": "x", "tag": "y"}]})",
         "f.json: duplicate key \"tag\""},
        {R"([{"name": "A"}])", "f.json: the root must be an object"},
        {R"({"name": "A",)", "f.json: bad JSON: "},
        {"", "f.json: bad JSON: "},
    };
    for (const Case& c : cases) {
        // The list is shared by all rows. Without clearing it, a message left by an earlier row
        // could satisfy a later one.
        errors.Clear();
        EXPECT_FALSE(PrefabLoader::Load(c.json, "f.json", &errors)) << c.json;
        // All rows share this one line, so the failure output has to carry the JSON and the errors
        // that were really collected.
        EXPECT_TRUE(errors.Contains(c.message)) << c.json << "\n  got: " << errors.Text();
    }
}

// The check goes on after a problem, so one load shows an author everything that is wrong with a
// file.
TEST_F(PrefabLoaderTest, EveryErrorIsReportedNotJustTheFirst) {
    EXPECT_FALSE(PrefabLoader::Load(R"({"name": "A", "colour": 1, "children": [{"name": "B",
        "components": [{"type": "Nope"}, {"type": "TestSprite", "sprit": "x", "order": "2"}]}]})",
                                    "f.json", &errors));
    // The four are the root's "colour", the unknown type "Nope", the misspelt "sprit" and the
    // "order" given as text. The root's error does not stop the children from being checked, an
    // unknown component does not stop the next one, and the string "2" is not converted to a
    // number.
    EXPECT_EQ(errors.Count(), 4u) << errors.Text();
    EXPECT_TRUE(errors.Contains("A: colour: unknown key"));
    EXPECT_TRUE(errors.Contains("A/B: components[0]: unknown component type"));
    EXPECT_TRUE(errors.Contains("A/B: TestSprite.sprit: unknown property"));
    EXPECT_TRUE(errors.Contains("A/B: TestSprite.order: expected a whole number"));
}

TEST_F(PrefabLoaderTest, ErrorsAddToTheGivenListAndAreLogged) {
    std::vector<std::string> logged;
    // The hook captures the local vector by reference, so it must be removed before this test
    // returns. Only EXPECT checks stand between here and the removal, because a failing ASSERT
    // would return early and leave the hook in place.
    engine::Log::SetHook([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Error) logged.emplace_back(message);
    });
    // With an empty path the text goes straight from the file to the message, "earlier.json:
    // kept". The entry also proves that a load appends to the caller's list and does not clear it.
    errors.Add("earlier.json", {}, "kept");
    EXPECT_FALSE(PrefabLoader::Load(R"({"name": "A", "childs": []})", "f.json", &errors));
    EXPECT_FALSE(PrefabLoader::Load(R"({"name": "A", "childs": []})", "g.json"));  // no list: still logged
    engine::Log::SetHook(nullptr);
    // One entry was added by hand and one came from the f.json load. The g.json load had no list
    // to add to.
    EXPECT_EQ(errors.Count(), 2u);
    EXPECT_TRUE(errors.Contains("earlier.json: kept"));
    // The hook sees three errors: the one added by hand and one from each load. That puts the
    // g.json message last, at index 2.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[2].find("g.json: A: childs: unknown key"), std::string::npos);
}

// The error sits in the child, so this covers a failure below a root that is valid in itself.
TEST_F(PrefabLoaderTest, AFailedLoadLeavesNoObjectsBehind) {
    // Asking for the holder first makes its own object part of the baseline. If the load were the
    // first to need it, the count could rise without anything having leaked.
    Prefab::Holder();
    const size_t before = engine::Object::LiveCount();
    EXPECT_FALSE(
        PrefabLoader::Load(R"({"name": "A", "children": [{"name": "B", "logic": "Missing"}]})", "f.json"));
    // A frame runs before counting, so that objects whose destruction is deferred are gone as
    // well.
    h.Frame();
    EXPECT_EQ(engine::Object::LiveCount(), before);
    EXPECT_EQ(Prefab::Holder().ChildCount(), 0u);
}

// Nesting must end in a reported error before recursion can exhaust the stack.
TEST_F(PrefabLoaderTest, ADeeplyNestedFileIsAnErrorNotACrash) {
    std::string text;
    // Each round opens an object and its "children" array. With the leaf this makes 301 nested
    // objects, or 601 levels of JSON.
    for (int i = 0; i < 300; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    // Closes one array and one object per round, so the text is valid JSON and depth is the only
    // thing wrong with it.
    for (int i = 0; i < 300; ++i) text += "]}";
    EXPECT_FALSE(PrefabLoader::Load(text, "deep.json", &errors));
    EXPECT_TRUE(errors.Contains("objects nested too deeply"));
}

}  // namespace
