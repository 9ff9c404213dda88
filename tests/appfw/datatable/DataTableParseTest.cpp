// Invariant-format column parsing: the accepted forms and the near misses that must fail.
#include "appfw/datatable/DataTableParse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <optional>

namespace {

TEST(DataTableParseTest, Int32) {
    EXPECT_EQ(appfw::ParseInt32("12"), 12);
    EXPECT_EQ(appfw::ParseInt32(" -7 "), -7);
    EXPECT_EQ(appfw::ParseInt32("+3"), 3);
    EXPECT_EQ(appfw::ParseInt32("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(appfw::ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // After outer blanks are trimmed, one optional sign and decimal digits are all that is
    // accepted. 2147483648 is one above the maximum and fails instead of wrapping.
    for (const char* bad : {"", " ", "2147483648", "1.5", "12a", "0x10", "+-1", "++1", "1,000", "-"}) {
        // nullopt keeps a bad cell apart from a valid 0.
        EXPECT_EQ(appfw::ParseInt32(bad), std::nullopt) << bad;
    }
}

TEST(DataTableParseTest, Float) {
    EXPECT_EQ(appfw::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(appfw::ParseFloat("-3"), -3.0f);
    EXPECT_EQ(appfw::ParseFloat("+0.25"), 0.25f);
    EXPECT_EQ(appfw::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(appfw::ParseFloat("1e3"), 1000.0f);
    // Commas group thousands here, so this is one number, not two.
    EXPECT_EQ(appfw::ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(appfw::ParseFloat("-12,345,678"), -12345678.0f);
    // A carriage return is trimmed like a blank, so the last column of a CRLF line still parses.
    EXPECT_EQ(appfw::ParseFloat(" 7\r"), 7.0f);
    // Groups after the first need exactly three digits, which rules out "1,5" and "1,23,456", and
    // no comma may follow the decimal point. 1e39 is above the largest float, about 3.4e38.
    for (const char* bad : {"", "1,5", "1,2345", "1,23,456", ",1", "1,", "1,,000", "-,5", "1.2,000", "2,5.", "abc", "1.5f", "nan", "inf",
                            "1e39", "0x1p3", "2.5 3"}) {
        EXPECT_EQ(appfw::ParseFloat(bad), std::nullopt) << bad;
    }
}

TEST(DataTableParseTest, FloatIgnoresTheProcessLocale) {
    // A decimal-comma locale, where one is installed, must not change the result.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The next setlocale call may overwrite the returned text, so it is copied first.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale changes nothing, so skipping here needs no restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no decimal-comma locale here";
    EXPECT_EQ(appfw::ParseFloat("2.5"), 2.5f);
    // In this locale the comma is the decimal sign, yet it must still separate the parts.
    EXPECT_EQ(appfw::ParseVector2("0.5,1"), (engine::Vector2(0.5f, 1.0f)));
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(DataTableParseTest, Bool) {
    EXPECT_EQ(appfw::ParseBool("True"), true);
    EXPECT_EQ(appfw::ParseBool("FALSE"), false);
    EXPECT_EQ(appfw::ParseBool(" tRuE "), true);
    // Case is ignored, but the whole word is required and numbers do not count.
    for (const char* bad : {"", "1", "0", "yes", "Truee", "T"}) EXPECT_EQ(appfw::ParseBool(bad), std::nullopt) << bad;
}

TEST(DataTableParseTest, Composites) {
    const auto v3 = appfw::ParseVector3("1,2.5,-3");
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->x, 1.0f);
    EXPECT_EQ(v3->y, 2.5f);
    EXPECT_EQ(v3->z, -3.0f);

    // Blanks around each part are trimmed, not just those at the ends of the text.
    const auto v2 = appfw::ParseVector2(" 0.5 , 1 ");
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->y, 1.0f);

    const auto v4 = appfw::ParseVector4("1,2,3,4");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->w, 4.0f);

    const auto q = appfw::ParseQuaternion("0,0,0,1");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->w, 1.0f);

    const auto r = appfw::ParseRect("10,20,30,40");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, 10.0f);
    // The last two parts are width and height, not a second corner.
    EXPECT_EQ(r->height, 40.0f);

    const auto c = appfw::ParseColor("1,0.5,0,0.25");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->g, 0.5f);
    EXPECT_EQ(c->a, 0.25f);

    // Channels here are whole numbers from 0 to 255, while ParseColor above takes fractions.
    const auto c32 = appfw::ParseColor32("255,128,0,7");
    ASSERT_TRUE(c32);
    EXPECT_EQ(c32->r, 255);
    EXPECT_EQ(c32->g, 128);
    EXPECT_EQ(c32->a, 7);
}

TEST(DataTableParseTest, CompositesNeedExactlyTheirParts) {
    EXPECT_FALSE(appfw::ParseVector3("1,2"));
    EXPECT_FALSE(appfw::ParseVector3("1,2,3,4"));
    EXPECT_FALSE(appfw::ParseVector3("1,,3"));
    // A trailing comma opens a fourth, empty part, so the text is refused.
    EXPECT_FALSE(appfw::ParseVector3("1,2,"));
    EXPECT_FALSE(appfw::ParseVector2(""));
    EXPECT_FALSE(appfw::ParseVector2("1;2"));
    EXPECT_FALSE(appfw::ParseRect("1,2,3,x"));
    // One above the byte range; it must fail, not wrap to 0.
    EXPECT_FALSE(appfw::ParseColor32("256,0,0,0"));
    EXPECT_FALSE(appfw::ParseColor32("-1,0,0,0"));
    EXPECT_FALSE(appfw::ParseColor32("1.5,0,0,0"));
    EXPECT_FALSE(appfw::ParseColor32("1,2,3"));
}

}  // namespace
