// Setting objects through the JSON mapper: round trips, integers into floats, and unreadable text.
#include "framework/core/JsonMapperHelper.h"

#include <gtest/gtest.h>

#include "tests/framework/core/LogCapture.h"

namespace {

// Sends a small struct through JsonMapperHelper and back, then feeds it input that must give no
// value. The member names of PlayerData serve as the JSON keys.
struct PlayerData {
    int Gold = 0;
    float Volume = 0.7f;
    std::string Name;
};
// The variant with defaults fills missing keys from a default-constructed PlayerData, so "{}"
// reads as Gold 0 and does not fail.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerData, Gold, Volume, Name)

using QV::Main::JsonMapperHelper;

TEST(JsonMapperHelperTest, RoundTripAndLooseNumbers) {
    const PlayerData data{120, 0.5f, "Ann"};
    const std::string text = JsonMapperHelper::ToJson(data);
    // Keys come out in alphabetical order, not in declaration order, because the library keeps
    // objects in a sorted map.
    EXPECT_EQ(text, R"({"Gold":120,"Name":"Ann","Volume":0.5})");
    const auto back = JsonMapperHelper::ToObject<PlayerData>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Name, "Ann");
    EXPECT_FLOAT_EQ(JsonMapperHelper::ToObject<PlayerData>(R"({"Volume":1})")->Volume, 1.0f);  // int fills float
    EXPECT_EQ(JsonMapperHelper::ToObject<PlayerData>("{}")->Gold, 0);                          // members default
}

TEST(JsonMapperHelperTest, UnreadableTextAndByTypeReads) {
    qvtest::LogCapture log;
    EXPECT_FALSE(JsonMapperHelper::ToObject<PlayerData>("{\"Gold\":").has_value());
    EXPECT_FALSE(JsonMapperHelper::ToObject<PlayerData>(R"({"Gold":"many"})").has_value());
    // Reading by type name gives nothing even for valid text. Together with the cut-off text and
    // the wrong value type that makes three errors.
    EXPECT_FALSE(JsonMapperHelper::ToObject("PlayerData", "{}").has_value());
    EXPECT_TRUE(log.HasError("ToObject(Type objectType, string json)"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
}

}  // namespace
