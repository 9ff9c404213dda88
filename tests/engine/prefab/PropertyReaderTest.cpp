// Typed property reads: values, fallbacks, wrong types and the unread-key report.
#include "engine/prefab/PropertyReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefab/PrefabErrors.h"

namespace {

using engine::Color;
using engine::PrefabErrors;
using engine::PropertyReader;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Keeps the parsed document and the error list as members, so both are still there for every read
// and check in a test.
class PropertyReaderTest : public ::testing::Test {
protected:
    // The last three arguments become the message prefix "f.json: Root/Child: Thing.", which the
    // tests below look for. A further call replaces the parsed document, so finish with one reader
    // before making the next. Malformed text makes the parse throw.
    PropertyReader Reader(const char* text) {
        doc = nlohmann::json::parse(text);
        return PropertyReader(doc, errors, "f.json", "Root/Child", "Thing");
    }
    nlohmann::json doc;
    PrefabErrors errors;
};

TEST_F(PropertyReaderTest, ReadsEveryKindOfValue) {
    PropertyReader p =
        Reader(R"({"f": 1.5, "fi": 2, "i": -7, "b": true, "s": "hi", "v2": [1, 2], "v3": [1, 2, 3],
        "v4": [1, 2, 3, 4], "hex": "#FF000080", "arr": [0.5, 0.25, 1], "mode": "Sliced",
        "names": ["a", "b c"], "nums": [1, 2.5], "nested": {"x": 3}, "list": [{"y": 1}, {"y": 2}]})");
    EXPECT_FLOAT_EQ(p.Float("f", 0), 1.5f);
    // A whole number is accepted where a float is wanted. The reverse is refused, as the 1.5 case
    // further down shows.
    EXPECT_FLOAT_EQ(p.Float("fi", 0), 2.0f);
    EXPECT_EQ(p.Int("i", 0), -7);
    EXPECT_TRUE(p.Bool("b", false));
    EXPECT_EQ(p.String("s"), "hi");
    EXPECT_EQ(p.Vector2("v2", {}), Vector2(1, 2));
    EXPECT_EQ(p.Vector3("v3", {}), Vector3(1, 2, 3));
    EXPECT_EQ(p.Vector4("v4", {}), Vector4(1, 2, 3, 4));
    const Color hex = p.Color("hex", Color::white());
    EXPECT_FLOAT_EQ(hex.r, 1.0f);
    // The last two hex digits are the alpha: 80 is 128, so the value is 128 / 255.
    EXPECT_NEAR(hex.a, 128.0f / 255.0f, 1e-6f);
    // Three numbers are enough for a colour, and alpha is then 1.
    EXPECT_EQ(p.Color("arr", Color::white()), Color(0.5f, 0.25f, 1.0f, 1.0f));
    // Returns the position of the matching name in the list, here 1 for "Sliced". The order of
    // that list therefore has to agree with whatever the caller indexes with the result.
    EXPECT_EQ(p.Choice("mode", {"Simple", "Sliced", "Filled"}, 0), 1);
    EXPECT_EQ(p.Strings("names"), (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(p.Floats("nums"), (std::vector<float>{1.0f, 2.5f}));
    auto nested = p.Object("nested");
    ASSERT_TRUE(nested.has_value());
    EXPECT_EQ(nested->Int("x", 0), 3);
    auto list = p.Objects("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Int("y", 0), 1);
    EXPECT_EQ(list[1].Int("y", 0), 2);
    // Nothing is left over, because the keys inside "nested" and "list" were read as well.
    EXPECT_EQ(p.ReportUnread(), 0u);
    EXPECT_TRUE(errors.Empty()) << errors.Text();
}

// An absent key is normal and adds no error, which is what sets it apart from a key of the wrong
// type.
TEST_F(PropertyReaderTest, MissingKeysGiveTheFallbackSilently) {
    PropertyReader p = Reader("{}");
    EXPECT_FLOAT_EQ(p.Float("f", 4.0f), 4.0f);
    EXPECT_EQ(p.Int("i", 9), 9);
    EXPECT_EQ(p.String("s", "dflt"), "dflt");
    EXPECT_EQ(p.Color("c", Color::red()), Color::red());
    EXPECT_EQ(p.Strings("l", {"x"}), (std::vector<std::string>{"x"}));
    EXPECT_FALSE(p.Object("o").has_value());
    EXPECT_TRUE(p.Objects("a").empty());
    EXPECT_EQ(p.Raw("r"), nullptr);
    EXPECT_TRUE(errors.Empty());
}

// An array may stop early, and the missing numbers come from the fallback, not from zero.
TEST_F(PropertyReaderTest, ShortVectorsKeepTheFallbackTail) {
    PropertyReader p = Reader(R"({"scale": [2, 3], "quad": [5, 6, 7]})");
    // [2, 3] over (1, 1, 1) gives (2, 3, 1), so a scale written with two numbers does not flatten
    // z.
    EXPECT_EQ(p.Vector3("scale", {1, 1, 1}), Vector3(2, 3, 1));
    EXPECT_EQ(p.Vector4("quad", {0, 0, 0, 9}), Vector4(5, 6, 7, 9));
    EXPECT_TRUE(errors.Empty());
}

// A bad value gives exactly one error and the caller's fallback, so reading can go on and find
// further problems.
TEST_F(PropertyReaderTest, WrongTypesAreReportedAndFallBack) {
    struct Case {
        const char* json;
        // True when the read returned its fallback. Each row makes its own typed call, since the
        // return types differ.
        std::function<bool(const PropertyReader&)> readGivesFallback;
        const char* message;
    };
    // Some rows test ranges: 1e300 does not fit a float, and 3000000000 is above the largest
    // 32-bit int, 2147483647. Others test partly good arrays: ["a", 1] yields no strings at all
    // instead of just "a", and an array too long for a Vector2 is refused, not cut.
    const Case cases[] = {
        {R"({"k": "1"})", [](const PropertyReader& p) { return p.Float("k", 7) == 7; },
         "Thing.k: expected a number"},
        {R"({"k": 1e300})", [](const PropertyReader& p) { return p.Float("k", 7) == 7; },
         "expected a number"},
        {R"({"k": 1.5})", [](const PropertyReader& p) { return p.Int("k", 7) == 7; },
         "expected a whole number"},
        {R"({"k": 3000000000})", [](const PropertyReader& p) { return p.Int("k", 7) == 7; },
         "expected a whole number"},
        {R"({"k": 1})", [](const PropertyReader& p) { return p.Bool("k", true); }, "expected true or false"},
        {R"({"k": 5})", [](const PropertyReader& p) { return p.String("k", "d") == "d"; },
         "expected a string"},
        {R"({"k": [1]})", [](const PropertyReader& p) { return p.Vector3("k", {}) == Vector3(); },
         "expected an array of 2 to 3 numbers"},
        {R"({"k": [1, 2, 3]})", [](const PropertyReader& p) { return p.Vector2("k", {}) == Vector2(); },
         "expected an array of 2 numbers"},
        {R"({"k": [1, "2"]})", [](const PropertyReader& p) { return p.Vector2("k", {}) == Vector2(); },
         "expected an array of 2 numbers"},
        {R"({"k": "#GG0000"})",
         [](const PropertyReader& p) { return p.Color("k", Color::red()) == Color::red(); },
         "expected a colour"},
        {R"({"k": [1, 0]})",
         [](const PropertyReader& p) { return p.Color("k", Color::red()) == Color::red(); },
         "expected a colour"},
        {R"({"k": "Tiled"})",
         [](const PropertyReader& p) {
             return p.Choice("k", {"Simple", "Sliced"}, 0) == 0;
         },
         "Thing.k: unknown value \"Tiled\" (one of: Simple, Sliced)"},
        {R"({"k": ["a", 1]})", [](const PropertyReader& p) { return p.Strings("k").empty(); },
         "expected an array of strings"},
        {R"({"k": [1, null]})", [](const PropertyReader& p) { return p.Floats("k").empty(); },
         "expected an array of numbers"},
        {R"({"k": [1]})", [](const PropertyReader& p) { return !p.Object("k").has_value(); },
         "expected an object"},
        {R"({"k": [{}, 2]})", [](const PropertyReader& p) { return p.Objects("k").empty(); },
         "expected an array of objects"},
    };
    for (const Case& c : cases) {
        // Must come before the read, because the count below expects only this row's error.
        errors.Clear();
        PropertyReader p = Reader(c.json);
        EXPECT_TRUE(c.readGivesFallback(p)) << c.json;
        // Fatal on purpose: the checks below index the first item, which must exist.
        ASSERT_EQ(errors.Count(), 1u) << c.json;
        EXPECT_TRUE(errors.Contains(c.message)) << c.json << " -> " << errors.Text();
        EXPECT_EQ(errors.Items()[0].file, "f.json");
        EXPECT_EQ(errors.Items()[0].path, "Root/Child");
    }
}

// A key that nothing read is treated as a misspelling, so a component has to read every key it
// supports.
TEST_F(PropertyReaderTest, UnreadKeysAreReportedDownToNestedObjects) {
    PropertyReader p = Reader(R"({"color": 1, "colour": 2, "style": {"bold": true, "italics": true},
        "items": [{"a": 1}, {"a": 1, "b": 2}], "skipped": {"x": 1}})");
    EXPECT_TRUE(p.Has("colour"));  // looking does not count as reading
    // Fetching the raw value counts as a read, whatever its type, so "color" is not reported.
    p.Raw("color");
    // This reader and those in the loop below are temporaries, gone before the report runs. What
    // they read still counts, so the report on the outer reader covers them.
    p.Object("style")->Bool("bold", false);
    for (const PropertyReader& item : p.Objects("items")) item.Int("a", 0);
    // The four are "colour", "style.italics", "items[1].b" and "skipped". Messages for list
    // entries carry the index.
    EXPECT_EQ(p.ReportUnread(), 4u);
    EXPECT_TRUE(errors.Contains("f.json: Root/Child: Thing.colour: unknown property"));
    EXPECT_TRUE(errors.Contains("Thing.style.italics: unknown property"));
    EXPECT_TRUE(errors.Contains("Thing.items[1].b: unknown property"));
    // An object nobody opened is one unknown key, not one per inner key.
    EXPECT_TRUE(errors.Contains("Thing.skipped: unknown property"));
    EXPECT_FALSE(errors.Contains("skipped.x"));
}

// A caller can add rules of its own, and the message gets the same file, object and key path as
// the built-in ones.
TEST_F(PropertyReaderTest, CallerReportedErrorsCarryTheKeyPath) {
    PropertyReader p = Reader(R"({"style": {"size": -1}})");
    auto style = p.Object("style");
    // -1 is a valid whole number, so the read itself reports nothing and the sign has to be
    // checked here.
    if (style->Int("size", 0) < 0) style->Error("size", "must not be negative");
    EXPECT_EQ(errors.Text(), "f.json: Root/Child: Thing.style.size: must not be negative\n");
}

}  // namespace
