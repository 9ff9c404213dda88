// Hexadecimal colour texts, integer packing, html parsing and colour tags.
#include "framework/core/ColorUtils.h"

#include <gtest/gtest.h>

#include "tests/framework/core/LogCapture.h"

namespace {

using QV::ColorUtils;

// Converts colours between text, packed integers and float components, and compares each component
// separately. Packed values and plain hexadecimal texts hold alpha, red, green, blue from the top
// byte down, while html texts start with red.
void ExpectColor(engine::Color c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(ColorUtilsTest, FromStringPutsAlphaInTheTopByte) {
    ExpectColor(ColorUtils::FromString("FF0000FF"), 0, 0, 1, 1);
    // Six digits leave the top byte at 0, so this red is fully transparent; the html form of six
    // digits is opaque.
    ExpectColor(ColorUtils::FromString("FF0000"), 1, 0, 0, 0);
    ExpectColor(ColorUtils::FromString("0x80FF0000"), 1, 0, 0, 128.0f / 255.0f);
    qvtest::LogCapture log;
    // Unreadable text gives opaque white and an error log instead of throwing.
    ExpectColor(ColorUtils::FromString("zz"), 1, 1, 1, 1);
    ExpectColor(ColorUtils::FromString("1FFFFFFFF"), 1, 1, 1, 1);  // more than 32 bits
    EXPECT_TRUE(log.HasError("not a hexadecimal colour"));
}

TEST(ColorUtilsTest, ToIntAndToStringTruncate) {
    EXPECT_EQ(ColorUtils::ToString(ColorUtils::defaultColor), "FFFFFFFF");
    // 0.5 * 255 = 127.5 is cut to 127, which is 7F; rounding would give 80.
    EXPECT_EQ(ColorUtils::ToString({0.5f, 0.5f, 0.5f, 1.0f}), "FF7F7F7F");
    EXPECT_EQ(ColorUtils::ToInt({1.0f, 0.0f, 0.0f, 0.0f}), 0x00FF0000u);
    EXPECT_EQ(ColorUtils::ToInt({2.0f, -1.0f, 0.0f, 1.0f}), 0xFFFF0000u);  // out-of-range components clamp
    EXPECT_EQ(ColorUtils::ToInt(ColorUtils::FromInt(0x12345678u)), 0x12345678u);
}

TEST(ColorUtilsTest, HtmlRgbaAndWrap) {
    ExpectColor(ColorUtils::TryParseHtmlString(""), 0, 0, 0, 0);
    ExpectColor(ColorUtils::TryParseHtmlString("#00FF00"), 0, 1, 0, 1);
    ExpectColor(ColorUtils::RGBA(255, 0, 51, 255), 1, 0, 0.2f, 1);
    // The tag carries only red, green and blue; the alpha FF is dropped.
    EXPECT_EQ(QV::WrapColorUtility::WrapColor("Hi", ColorUtils::FromString("FFFF0000")), "<color=#FF0000>Hi</color>");
}

}  // namespace
