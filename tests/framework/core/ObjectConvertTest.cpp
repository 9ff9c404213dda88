// Loose value conversions, deep merges, keyed and indexed reads, and named invocation.
#include "framework/core/ObjectConvert.h"

#include <gtest/gtest.h>

#include "framework/core/DictionaryConvert.h"
#include "framework/core/DoubleConvert.h"
#include "framework/core/ListConvert.h"
#include "tests/framework/core/LogCapture.h"

namespace {

using QV::DictionaryConvert;
using QV::ListConvert;
using QV::ObjectConvert;
using QV::QVObject;

QVObject Json(const char* text) { return QVObject::FromJson(nlohmann::json::parse(text)); }

TEST(ObjectConvertTest, ScalarConversions) {
    EXPECT_EQ(ObjectConvert::toInt(QVObject(), 7), 7);
    EXPECT_EQ(ObjectConvert::toInt(QVObject("12"), 0), 12);
    EXPECT_EQ(ObjectConvert::toInt(QVObject(2.5), 0), 2);   // ties go to the even neighbour
    EXPECT_EQ(ObjectConvert::toInt(QVObject(3.5), 0), 4);
    EXPECT_EQ(ObjectConvert::toInt(QVObject(true), 0), 1);
    EXPECT_EQ(ObjectConvert::toLong(QVObject("9000000000"), 0), 9000000000LL);
    EXPECT_DOUBLE_EQ(ObjectConvert::toDouble(QVObject("1.25"), 0), 1.25);
    EXPECT_FLOAT_EQ(ObjectConvert::toFloat(QVObject(7), 0), 7.0f);
    EXPECT_TRUE(ObjectConvert::toBool(QVObject(2), false));
    EXPECT_FALSE(ObjectConvert::toBool(QVObject("False"), true));
    EXPECT_EQ(ObjectConvert::toString(QVObject(true)), "True");
    EXPECT_EQ(ObjectConvert::toString(QVObject(1.5)), "1.5");
    EXPECT_EQ(ObjectConvert::toString(QVObject(), "dflt"), "dflt");
    EXPECT_EQ(ObjectConvert::toString(Json(R"({"a":[1]})")), R"({"a":[1]})");

    qvtest::LogCapture log;
    EXPECT_EQ(ObjectConvert::toInt(QVObject("1.5"), -1), -1);
    EXPECT_EQ(ObjectConvert::toInt(QVObject(1e20), -1), -1);
    EXPECT_EQ(ObjectConvert::toInt(QVObject::Map(), -1), -1);
    EXPECT_FALSE(ObjectConvert::toBool(QVObject("yes"), false));
    EXPECT_EQ(ObjectConvert::toVector2(QVObject(1), {5, 5}), (engine::Vector2{5, 5}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 5u);
}

TEST(ObjectConvertTest, MapsListsAndEngineValues) {
    const QVObject list = Json("[1,2]");
    EXPECT_EQ(ObjectConvert::toDictionary(list, std::make_shared<QV::ObjectMap>()), nullptr);  // null, not default
    EXPECT_NE(ObjectConvert::toDictionary(QVObject(), std::make_shared<QV::ObjectMap>()), nullptr);
    EXPECT_EQ(ObjectConvert::toList(list), list.AsList());
    EXPECT_EQ(ObjectConvert::toObjectList(list), list.AsList());
    EXPECT_EQ(ObjectConvert::toObjectList(QVObject(3))->size(), 1u);
    EXPECT_EQ(ObjectConvert::toVector3(QVObject(engine::Vector3{1, 2, 3})), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(ObjectConvert::isNull(QVObject(static_cast<const char*>(nullptr))));
    int a = 1, b = 2;
    ObjectConvert::Swap(a, b);
    EXPECT_EQ(a, 2);
}

TEST(ObjectConvertTest, ReplaceValueMergesDeeply) {
    QVObject first = Json(R"({"x":1,"y":{"p":1}})");
    ObjectConvert::replaceValue(first, Json(R"({"y":{"q":2},"z":3})"));
    EXPECT_EQ(first.ToJson(), nlohmann::json::parse(R"({"x":1,"y":{"p":1,"q":2},"z":3})"));

    QVObject items = Json(R"([{"a":1},null,5])");
    ObjectConvert::replaceValue(items, Json(R"([{"b":2},7,null,9])"));
    EXPECT_EQ(items.ToJson(), nlohmann::json::parse(R"([{"a":1,"b":2},7,5,9])"));

    EXPECT_EQ(ObjectConvert::replaceValue(QVObject(1), QVObject("b")).ToJson(), "b");
    QVObject kept = Json(R"({"x":1})");
    ObjectConvert::replaceValue(kept, Json("[1]"));
    EXPECT_EQ(kept.ToJson(), nlohmann::json::parse(R"({"x":1})"));
}

TEST(ObjectConvertTest, NamedInvocationOnlyThroughTheRegistry) {
    struct Counter {
        int count = 0;
    };
    ObjectConvert::RegisterMethod<Counter>("Add", [](Counter& c, const QV::ObjectList& args) {
        c.count += args.empty() ? 1 : ObjectConvert::toInt(args[0]);
        return QVObject(c.count);
    });
    Counter counter;
    EXPECT_TRUE(ObjectConvert::getMethodInfo(counter, "Add"));
    EXPECT_FALSE(ObjectConvert::getMethodInfo(counter, "Remove"));
    EXPECT_EQ(ObjectConvert::toInt(*ObjectConvert::invokeMethod(counter, "Add", {QVObject(4)})), 4);
    EXPECT_FALSE(ObjectConvert::invokeMethod(counter, "system").has_value());
    auto add = ObjectConvert::getDelegate(counter, "Add");
    ASSERT_TRUE(add);
    add();
    EXPECT_EQ(counter.count, 5);
    EXPECT_FALSE(ObjectConvert::getDelegate(counter, "Nope"));

    ObjectConvert::RegisterStaticMethod("Build", "Version", [] { return QVObject("1.2"); });
    ObjectConvert::RegisterStaticProperty("Build", "Code", [] { return QVObject(12); });
    EXPECT_EQ(ObjectConvert::toString(*ObjectConvert::invokeStaticMethod("Build", "Version")), "1.2");
    EXPECT_EQ(ObjectConvert::toInt(*ObjectConvert::getStaticProperty("Build", "Code")), 12);
    EXPECT_FALSE(ObjectConvert::invokeStaticMethod("Build", "Code").has_value());
}

TEST(DictionaryConvertTest, KeyedReadsWithDefaults) {
    const auto map = Json(R"({"n":3,"nul":null,"s":"txt","l":[1,null,"3"],"ll":[[1,2],[3]],"m":{"1":2.5,"x":1},
                             "v":[1.5],"t":"true"})").AsMap();
    const QV::ObjectMapPtr none;
    EXPECT_EQ(DictionaryConvert::intValue(none, "n", 9), 9);
    EXPECT_EQ(DictionaryConvert::intValue(map, "missing", 9), 9);
    EXPECT_EQ(DictionaryConvert::intValue(map, "nul", 9), 9);
    EXPECT_EQ(DictionaryConvert::intValue(map, "n", 9), 3);
    EXPECT_EQ(DictionaryConvert::stringValue(map, "s"), "txt");
    EXPECT_EQ(DictionaryConvert::intListValue(map, "l"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(DictionaryConvert::stringListValue(map, "l")[1], std::nullopt);
    EXPECT_TRUE(DictionaryConvert::intListValue(map, "missing").empty());
    EXPECT_EQ(DictionaryConvert::intListListValue(map, "ll"), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_EQ(DictionaryConvert::vector2ListValue(map, "v"), (engine::Vector2{1.5f, 0.0f}));
    EXPECT_EQ(DictionaryConvert::dictionaryValue(map, "s", nullptr), nullptr);
    EXPECT_TRUE(DictionaryConvert::tryGetBoolValue(map, "t"));
    EXPECT_FALSE(DictionaryConvert::tryGetBoolValue(map, "missing"));

    qvtest::LogCapture log;
    EXPECT_EQ(DictionaryConvert::intFloatDictValue(map, "m"), (std::map<int, float>{{1, 2.5f}}));
    EXPECT_TRUE(log.HasError("'x' is not an integer"));
}

TEST(DictionaryConvertTest, MapHelpers) {
    const auto map = Json(R"({"a":1,"b":2})").AsMap();
    const auto copy = DictionaryConvert::copy(map);
    DictionaryConvert::addEntriesFromDictionary(map, Json(R"({"b":3,"c":4})").AsMap());
    EXPECT_EQ(QVObject(map).ToJson(), nlohmann::json::parse(R"({"a":1,"b":3,"c":4})"));
    EXPECT_EQ(copy->size(), 2u);
    DictionaryConvert::filterBy(map, Json(R"({"a":0})").AsMap());
    EXPECT_FALSE(DictionaryConvert::containsKey(map, std::string("a")));
    DictionaryConvert::filterBy(map, map);
    EXPECT_TRUE(DictionaryConvert::isEmpty(map));
    const std::map<int, bool> flags{{1, true}};
    EXPECT_TRUE(DictionaryConvert::containsKey(&flags, 1));
    EXPECT_FALSE(DictionaryConvert::containsKey(static_cast<const std::map<int, bool>*>(nullptr), 1));
    EXPECT_EQ(DictionaryConvert::getKeys(flags), (std::vector<int>{1}));
}

TEST(ListConvertTest, IndexedReadsAndMerge) {
    const auto list = Json(R"([4,"5",{"k":1},[1]])").AsList();
    EXPECT_EQ(ListConvert::intValue(list, 0), 4);
    EXPECT_EQ(ListConvert::intValue(list, 4), 0);  // the count itself is out of range
    EXPECT_EQ(ListConvert::intValue(list, -1), 0);
    EXPECT_EQ(ListConvert::stringValue(list, 1), "5");
    EXPECT_EQ(ListConvert::stringValue(nullptr, 0), std::nullopt);
    EXPECT_NE(ListConvert::dictionaryValue(list, 2), nullptr);
    EXPECT_EQ(ListConvert::dictionaryValue(list, 3), nullptr);
    EXPECT_EQ(ListConvert::indexOfInt(list, 5), 1);
    EXPECT_EQ(ListConvert::indexOfInt(list, 99), -1);

    const auto first = Json(R"([{"a":1},3,{"c":1}])").AsList();
    const auto second = Json(R"([{"b":2},{"x":1}])").AsList();
    const auto merged = ListConvert::addList(first, second);
    EXPECT_EQ(QVObject(merged).ToJson(), nlohmann::json::parse(R"([{"a":1,"b":2},{"x":1},{"c":1}])"));
    EXPECT_EQ((*first)[0].AsMap()->size(), 2u);  // the first list's map took the entries
    EXPECT_EQ(ListConvert::addList(nullptr, second), second);
    EXPECT_EQ(ListConvert::addList(first, nullptr), first);
    EXPECT_EQ(ListConvert::addList(first, std::make_shared<QV::ObjectList>()), first);
    EXPECT_EQ(ListConvert::copy(std::make_shared<std::vector<int>>(std::vector<int>{1, 2}))->size(), 2u);
}

TEST(DoubleConvertTest, BigNumberTexts) {
    const std::pair<double, const char*> cases[] = {
        {999, "999"}, {1200, "1K"}, {1600, "2K"}, {2400000, "2M"}, {2e30, "2AA"}, {5e33, "5AB"}, {-5000, "-5,000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(QV::DoubleConvert::ToMString(value), text) << value;
    EXPECT_EQ(QV::DoubleConvert::ToFormat(1999, 4, true, 0, true), "1K");
    EXPECT_EQ(QV::DoubleConvert::ToFormat(1234567, 4, false, 3, true), "1,235K");
    EXPECT_EQ(QV::DoubleConvert::ToFormat(1234, 8, false, 0, true), "1,234");
}

}  // namespace
