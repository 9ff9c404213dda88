// Composite formatter: item syntax, number formats, invariant rounding, and the errors it throws.
#include "appfw/utility/TextFormat.h"

#include "appfw/base/FrameworkException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace appfw {
namespace {

// One row of the table: the format, the arguments its item numbers index from 0, and the exact
// text expected.
struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(TextFormatTest, FormatsTheTable) {
    // A typed null pointer takes the conversion for C strings, while the bare nullptr literal has
    // a type of its own. Both must print as nothing, so the table holds a row for each.
    const char* nullText = nullptr;
    // The rounding rows work on the shown digits, not on the exact binary value. 2.675f is stored
    // slightly below 2.675, yet F2 gives 2.68, because the value is first cut to 7 significant
    // digits and the half then goes away from zero. The same cut turns 123456789.0f into
    // 123456800.0. For X, the width of the argument type decides the digits of a negative number:
    // 8 for a 32-bit -1, 16 for a 64-bit one.
    const std::vector<Case> cases = {
        // Items, escapes, alignment, null and unused arguments.
        {"plain", {}, "plain"},
        {"{0} and {1}", {1, "two"}, "1 and two"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{1}", {1, 2}, "2"},
        {"{{0}}", {7}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0 , 4:D2}]", {3}, "[  03]"},
        {"a{0}b", {nullptr}, "ab"},
        {"a{0}b", {nullText}, "ab"},
        {"{0:F2}", {FormatArg()}, ""},
        {"{0} {1}", {true, false}, "True False"},
        {"{0:F2}", {"text"}, "text"},
        {"{0}", {'c'}, "c"},
        // Integers.
        {"{0}", {-17}, "-17"},
        {"{0:D}", {-12}, "-12"},
        {"{0:D2}", {5}, "05"},
        {"{0:d3}", {-5}, "-005"},
        {"{0:D2}", {123}, "123"},
        {"{0:D}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0:X8}", {255}, "000000FF"},
        {"{0:x}", {255}, "ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:X2}", {std::uint8_t{10}}, "0A"},
        {"{0:F2}", {7}, "7.00"},
        {"{0:F}", {-7}, "-7.00"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:N0}", {999}, "999"},
        {"{0:N}", {1000}, "1,000.00"},
        {"{0:N0}", {0}, "0"},
        // Floats: default shows 7 significant digits, doubles 15.
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {100.0f}, "100"},
        {"{0}", {1e20f}, "1E+20"},
        {"{0}", {1.5e-5f}, "1.5E-05"},
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {2.5}, "2.5"},
        {"{0}", {std::nanf("")}, "NaN"},
        {"{0:F2}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
        // Fixed: rounded half away from zero on the significant digits.
        {"{0:F2}", {3.14159f}, "3.14"},
        {"{0:F1}", {2.25f}, "2.3"},
        {"{0:F1}", {-2.25f}, "-2.3"},
        {"{0:F2}", {2.675f}, "2.68"},
        {"{0:F3}", {1.0005}, "1.001"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {-0.5f}, "-1"},
        {"{0:F0}", {0.4f}, "0"},
        {"{0:F2}", {0.006f}, "0.01"},
        {"{0:F2}", {0.004f}, "0.00"},
        {"{0:F2}", {-0.001f}, "0.00"},
        {"{0:F2}", {9.999f}, "10.00"},
        {"{0:F3}", {0.0f}, "0.000"},
        {"{0:F1}", {123456789.0f}, "123456800.0"},
        {"{0:F5}", {0.1f}, "0.10000"},
        {"{0:f1}", {1.25}, "1.3"},
        // Grouped.
        {"{0:N0}", {999.5f}, "1,000"},
        {"{0:N2}", {1234.5f}, "1,234.50"},
        {"{0:N1}", {-1234567.25}, "-1,234,567.3"},
        {"{0:N0}", {0.2f}, "0"},
    };
    for (const Case& c : cases) {
        // The format is printed on failure because the loop gives every row the same source line.
        EXPECT_EQ(TextFormat::FormatWith(c.format, c.args), c.expected) << "format: " << c.format;
    }
}

TEST(TextFormatTest, VariadicFormMatchesTheListForm) {
    EXPECT_EQ(TextFormat::Format("{0}:{1:D2}", 3, 7), "3:07");
    EXPECT_EQ(TextFormat::Format(std::string("{0:F1}s"), 1.25f), "1.3s");
    EXPECT_EQ(TextFormat::Format("no args"), "no args");
    EXPECT_EQ(TextFormat::Format("{0}", std::string("s")), "s");
    // These two values do not fit a signed 32-bit integer: narrowing would change the first and
    // could turn the second negative.
    EXPECT_EQ(TextFormat::Format("{0}", 5000000000LL), "5000000000");
    EXPECT_EQ(TextFormat::Format("{0}", 4000000000u), "4000000000");
}

// Turns the outcome into text so that one comparison covers both cases. Only FrameworkException is
// caught; another exception type escapes and fails the calling test. "no error" matches none of
// the texts the callers look for, so a pattern that is wrongly accepted is reported too.
std::string ErrorOf(const char* format, std::vector<FormatArg> args) {
    try {
        TextFormat::FormatWith(format, args);
    } catch (const FrameworkException& e) {
        return e.what();
    }
    return "no error";
}

TEST(TextFormatTest, BadPatternsThrowFrameworkException) {
    EXPECT_EQ(ErrorOf(nullptr, {}), "Format is invalid.");
    // One argument is passed to each pattern, so a failure comes from the syntax and not from an
    // empty list. "{9999999}" is expected to be refused as a bad pattern, not as an index out of
    // range.
    for (const char* bad : {"{0", "}", "a } b", "{a}", "{}", "{-1}", "{0:F2", "{0,}", "{0,x}", "{ 0}",
                            "{0:a{b}", "{9999999}"}) {
        EXPECT_EQ(ErrorOf(bad, {1}), "Format is invalid.") << "pattern: " << bad;
    }
}

TEST(TextFormatTest, MissingArgumentThrows) {
    // One argument makes 0 the only valid index, so "{1}" is just past the end; with an empty list
    // even "{0}" is.
    EXPECT_NE(ErrorOf("{1}", {1}).find("out of range"), std::string::npos);
    EXPECT_NE(ErrorOf("{0}", {}).find("out of range"), std::string::npos);
}

TEST(TextFormatTest, UnsupportedNumberFormatsThrow) {
    // The items here are well formed and their argument exists, so the error must come from the
    // number format: D and X given a floating-point value, an unknown letter, a digit pattern, and
    // a precision that is too long or not a number.
    for (const auto& [format, arg] : std::vector<std::pair<const char*, FormatArg>>{
             {"{0:D2}", 1.5f}, {"{0:X}", 2.0}, {"{0:E}", 1}, {"{0:00}", 1}, {"{0:F123}", 1}, {"{0:Fx}", 1}}) {
        EXPECT_NE(ErrorOf(format, {arg}).find("specifier"), std::string::npos) << format;
    }
}

}  // namespace
}  // namespace appfw
