// Number texts with units, exponent expansion, list extremes and cents.
#include "framework/core/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/framework/core/LogCapture.h"

namespace {

using QV::MathUtils;

// Fixes the texts and numbers that MathUtils produces, mostly through tables of input and expected
// result. The cases go from expanding exponents, through two ways of shortening large numbers with
// units, to parsing units back, list extremes and cents. Failing input has its own expected
// results, some with a logged error.
TEST(MathUtilsTest, ScientificNotationByString) {
    // The decimal point moves by the exponent and what remains behind it is cut: 1.5E+20 is 15
    // followed by 19 zeros, 1.2345E+02 is 123.45 and gives 123, and 1.5E-05 gives 0.
    const std::pair<const char*, std::string> cases[] = {
        {"1.5E+20", "15" + std::string(19, '0')},
        {"1E+20", "1" + std::string(20, '0')},
        {"1.5e+20", "15" + std::string(19, '0')},
        {"1234.5", "1234"},
        {"1234", "1234"},
        {"1.2345E+02", "123"},
        {"1.5E-05", "0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(MathUtils::ScientificNotationByString(text), expected) << text;
    EXPECT_EQ(MathUtils::ScientificNotation(1e20), "1" + std::string(20, '0'));
}

TEST(MathUtilsTest, FormattedData) {
    struct Case {
        const char* value;
        int digit;
        const char* expected;
    };
    // The digit argument is the number of three-digit groups to keep: 1234567 gives 1M with one
    // group and 1,234K with two. The rest is cut, not rounded. At 1e30 the unit becomes a letter
    // pair, aa, and 1e33 moves on to ab.
    const Case cases[] = {
        {"999", 1, "999"},        {"1234567", 1, "1M"},   {"1234567", 2, "1,234K"}, {"1234", 1, "1K"},
        {"1234", 2, "1,234"},     {"1000000000000", 1, "1T"},
        {"1e+30", 1, "1aa"},      {"1E+33", 1, "1ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtils::GetFormattedData(c.value, c.digit, ','), c.expected) << c.value;
    EXPECT_EQ(MathUtils::GetFormattedData(1234567.0, 1, ','), "1M");
    // The last argument is the group separator, so 1.234K here means 1234 thousands, not 1.234
    // thousands.
    EXPECT_EQ(MathUtils::GetFormattedData("1234567", 2, '.'), "1.234K");
}

TEST(MathUtilsTest, FormattedDataKeepsSignAndGroupsWholeDigits) {
    // Signs do not count as digits: -123 stays whole and -1234 becomes -1K. Below a thousand the
    // fraction survives, above it is dropped. -1.5E+20 is -150 times 10^18, hence -150E.
    const std::pair<const char*, const char*> cases[] = {
        {"-123", "-123"},     {"-1234", "-1K"}, {"-1234567", "-1M"},   {"+1234", "+1K"},
        {"123.45", "123.45"}, {"1234.5", "1K"}, {"-1.5E+20", "-150E"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(MathUtils::GetFormattedData(value, 1, ','), expected) << value;
    EXPECT_EQ(MathUtils::GetFormattedData(-1234567.0, 2, ','), "-1,234K");
}

TEST(MathUtilsTest, UnitExponentComesFromWholeDigits) {
    // Only digits before the point choose the unit, so -12.5 counts two and gets none. A fraction
    // is written with the requested two places, as in 12.50, but a whole result such as -1K has
    // none.
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.50"},        {999.5f, "999.50"}, {1234.5f, "1.23K"},
        {-1234567.0f, "-1.23M"}, {-12.5f, "-12.50"}, {-1000.0f, "-1K"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(MathUtils::DoubleToUnit(value, 2), expected) << value;
}

TEST(MathUtilsTest, UnitsBothWays) {
    EXPECT_EQ(MathUtils::DoubleToUnit(1234567.0f, 2), "1.23M");
    // This formatter rounds: 1.234567 million becomes 1.235M, where GetFormattedData would cut.
    EXPECT_EQ(MathUtils::DoubleToUnit(1234567.0f, 3), "1.235M");
    EXPECT_EQ(MathUtils::DoubleToUnit(1000.0f, 2), "1K");
    EXPECT_EQ(MathUtils::DoubleToUnit(999.0f, 2), "999");
    EXPECT_EQ(MathUtils::DoubleToUnit(1500.0f, 7), "1500");
    EXPECT_EQ(MathUtils::StringToUnit("2500", 1), "2.5K");
    EXPECT_DOUBLE_EQ(MathUtils::UnitToDouble("1.5K"), 1500.0);
    EXPECT_DOUBLE_EQ(MathUtils::UnitToDouble("42"), 42.0);
    // The text overload parses to a number, while the double overload tested above expands to
    // text. Unreadable text gives NaN here, but 0 with an error from UnitToDouble.
    EXPECT_DOUBLE_EQ(MathUtils::ScientificNotation(std::string_view("2M")), 2e6);
    EXPECT_TRUE(std::isnan(MathUtils::ScientificNotation(std::string_view("abc"))));
    qvtest::LogCapture log;
    EXPECT_DOUBLE_EQ(MathUtils::UnitToDouble("abc"), 0.0);
    EXPECT_EQ(MathUtils::StringToUnit("abc", 1), "0");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST(MathUtilsTest, ExtremesAndCents) {
    const std::vector<int> values{3, -1, 7};
    EXPECT_EQ(MathUtils::GetMaxValue(values), 7);
    EXPECT_EQ(MathUtils::GetMinValue(values, 100), -1);
    qvtest::LogCapture log;
    // An empty list has no maximum; the result is 0 and the error must mention that it was empty.
    EXPECT_EQ(MathUtils::GetMaxValue(std::vector<int>{}), 0);
    EXPECT_TRUE(log.HasError("empty"));
    EXPECT_DOUBLE_EQ(MathUtils::CentToDollar(1999), 19.99);
    EXPECT_EQ(MathUtils::CentToDollarString(1999), "19.99");
    // Trailing zeros are dropped: 100 cents give 1 and -250 give -2.5, while 5 cents keep the
    // inner zero of 0.05.
    EXPECT_EQ(MathUtils::CentToDollarString(100), "1");
    EXPECT_EQ(MathUtils::CentToDollarString(5), "0.05");
    EXPECT_EQ(MathUtils::CentToDollarString(-250), "-2.5");
}

}  // namespace
