/*
 * Checks that numbers are parsed and printed the same way whatever locale the process uses. The
 * parse functions return whether the whole text was a valid number in range and put the value in
 * an out parameter. The format functions print the shortest text that reads back as the same
 * value. The last two tests switch the C++ stream locale and the C library locale in turn, since
 * these are separate settings.
 */
#include "engine/core/Invariant.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

struct FloatCase {
    const char* text;
    bool ok;
    float value;
};

// Blanks around the number and one leading plus are accepted. Not accepted are a second sign, a
// blank inside, a decimal comma, hex, inf, nan and a value too large for a float.
TEST(InvariantTest, ParseFloatAcceptsDecimalFormsAndRejectsGarbage) {
    const std::vector<FloatCase> cases = {
        {"1.5", true, 1.5f},    {"  -2.25\t", true, -2.25f}, {"+3", true, 3.0f},     {".5", true, 0.5f},
        {"1e3", true, 1000.0f}, {"0.1", true, 0.1f},         {"\n7\r\n", true, 7.0f}, {"1,5", false, 0},
        {"", false, 0},         {"   ", false, 0},           {"+", false, 0},         {"+-1", false, 0},
        {"++1", false, 0},      {"1.5x", false, 0},          {"x1.5", false, 0},      {"1 5", false, 0},
        {"inf", false, 0},      {"nan", false, 0},           {"1e99", false, 0},      {"0x10", false, 0},
        {"+ 1", false, 0},
    };
    for (const auto& c : cases) {
        // A marker value: a failed parse must leave the output as it was, so 42 has to survive.
        float out = 42.0f;
        EXPECT_EQ(engine::TryParseFloat(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 42.0f) << '"' << c.text << '"';
    }
}

TEST(InvariantTest, ParseDoubleKeepsFullPrecision) {
    double out = 0;
    ASSERT_TRUE(engine::TryParseDouble("0.1", out));
    EXPECT_EQ(out, 0.1);
    ASSERT_TRUE(engine::TryParseDouble(" +1e300 ", out));
    EXPECT_EQ(out, 1e300);
    // Too large for a double, whose maximum is about 1.8e308: overflow is a failure, not infinity.
    EXPECT_FALSE(engine::TryParseDouble("1e400", out));
}

TEST(InvariantTest, ParseIntegersCheckRangeAndWholeText) {
    int i = 9;
    EXPECT_TRUE(engine::TryParseInt(" +12 ", i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(engine::TryParseInt("-2147483648", i));
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    // Set again after the successful parses, so the loop can show that a rejected text changes
    // nothing. 2147483648 is one more than an int can hold.
    i = 9;
    for (const char* bad : {"2147483648", "1.0", "12a", "", "-", "+-3", "0x1F", "1e3"}) {
        EXPECT_FALSE(engine::TryParseInt(bad, i)) << bad;
        EXPECT_EQ(i, 9) << bad;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(engine::TryParseInt64("9223372036854775807", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(engine::TryParseInt64("9223372036854775808", big));
}

TEST(InvariantTest, FormatIsShortestRoundTrip) {
    EXPECT_EQ(engine::FormatFloat(1.5f), "1.5");
    EXPECT_EQ(engine::FormatFloat(2.0f), "2");
    EXPECT_EQ(engine::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(engine::FormatFloat(-0.7f), "-0.7");
    EXPECT_EQ(engine::FormatDouble(0.1), "0.1");
    EXPECT_EQ(engine::FormatInt(-42), "-42");
    // Values without a short exact decimal form, and ones near the ends of the float range, must
    // come back equal, not just close.
    for (float v : {0.3f, 1.0f / 3.0f, 123456.789f, 1e-7f, 3.4e38f}) {
        float back = 0;
        ASSERT_TRUE(engine::TryParseFloat(engine::FormatFloat(v), back)) << v;
        EXPECT_EQ(back, v);
    }
}

// With these rules a stream would print 1234.5 as 1.234,5; the \3 asks for groups of three digits.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(InvariantTest, CommaDecimalGlobalStreamLocaleChangesNothing) {
    // The new locale owns the facet and deletes it, so the bare new needs no matching delete.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    float out = 0;
    const bool parsed = engine::TryParseFloat("1.5", out);
    const std::string printed = engine::FormatFloat(1234.5f);
    // The old locale is put back before the checks, so neither a failure message nor a later test
    // runs under the comma rules.
    std::locale::global(previous);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(out, 1.5f);
    EXPECT_EQ(printed, "1234.5");
}

// The C library locale (what strtod and printf obey); skipped where no comma-decimal locale is installed.
TEST(InvariantTest, CommaDecimalLocaleDoesNotAffectParseOrPrint) {
    const char* installed = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null and changes nothing when the named locale is not installed, so
        // the first success is also the active one.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            installed = name;
            break;
        }
    }
    if (installed == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
    float out = 0;
    const bool parsed = engine::TryParseFloat("1.5", out);
    // Saved because out is passed to another parse below.
    const float parsedValue = out;
    const std::string printed = engine::FormatFloat(2.25f);
    const bool commaRejected = !engine::TryParseFloat("1,5", out);
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(parsedValue, 1.5f);
    EXPECT_TRUE(commaRejected);
    EXPECT_EQ(printed, "2.25");
}

}  // namespace
