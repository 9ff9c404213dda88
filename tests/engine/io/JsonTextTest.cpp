/*
 * Checks the two guards of JsonText on in-memory strings: the nesting limit applied when parsing,
 * and number conversion that fails instead of wrapping around.
 */
#include "engine/io/JsonText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/LogCapture.h"

namespace {

using engine::JsonText;

// Nested(2) gives "[[]]". With braces the result is not valid JSON, which is fine for TooDeep but
// would not do for Parse.
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonTextTest, NestingBeyondTheLimitIsRefusedWithALoggedError) {
    testsupport::LogCapture log;
    // The limit itself is still allowed; one level more is too deep, as the brace check below
    // shows.
    EXPECT_FALSE(JsonText::Parse(Nested(JsonText::kMaxDepth), "Test").is_discarded());
    EXPECT_TRUE(log.errors.empty());
    std::string error;
    EXPECT_TRUE(JsonText::Parse(Nested(3000), "Test", &error).is_discarded());
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Test"), std::string::npos);
    // Brackets inside strings do not count.
    EXPECT_FALSE(JsonText::TooDeep("[\"" + std::string(3000, '[') + "\"]"));
    EXPECT_TRUE(JsonText::TooDeep(Nested(JsonText::kMaxDepth + 1, '{', '}')));
    EXPECT_TRUE(JsonText::Parse("{broken", "Test", &error).is_discarded());
    EXPECT_EQ(error, "is not valid JSON");
}

TEST(JsonTextTest, NumbersConvertOnlyWhenTheyFit) {
    const auto fits32 = [](const char* text) {
        std::int32_t out = 0;
        return JsonText::ToNumber(nlohmann::json::parse(text), out);
    };
    EXPECT_TRUE(fits32("2147483647"));
    EXPECT_TRUE(fits32("-2147483648"));
    // A fraction does not prevent a fit; only the range matters, as -2147483649.5 shows below.
    EXPECT_TRUE(fits32("3.9"));
    EXPECT_FALSE(fits32("2147483648"));
    EXPECT_FALSE(fits32("99999999999"));
    EXPECT_FALSE(fits32("1e300"));
    EXPECT_FALSE(fits32("-2147483649.5"));
    // This is the largest unsigned 64-bit value, which a plain cast to 32 bits would turn into -1.
    EXPECT_FALSE(fits32("18446744073709551615"));
    EXPECT_FALSE(fits32("\"7\""));
    std::int64_t big = 0;
    EXPECT_TRUE(JsonText::ToNumber(nlohmann::json::parse("99999999999"), big));
    EXPECT_EQ(big, 99999999999);
    EXPECT_FALSE(JsonText::ToNumber(nlohmann::json::parse("1e300"), big));
    float f = 0.0f;
    EXPECT_TRUE(JsonText::ToNumber(nlohmann::json::parse("1e30"), f));
    // 1e300 fits a double but lies far above the float maximum of about 3.4e38.
    EXPECT_FALSE(JsonText::ToNumber(nlohmann::json::parse("1e300"), f));
    std::uint32_t u = 0;
    EXPECT_FALSE(JsonText::ToNumber(nlohmann::json::parse("-1"), u));
}

}  // namespace
