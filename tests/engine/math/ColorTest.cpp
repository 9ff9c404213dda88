/*
 * Covers colours as text, as bytes and as floats, and the conversions between them. Parsed results
 * are compared as Color32, because bytes are exact where float channels carry rounding. The
 * remaining tests look at clamping, at input that must be rejected, and at arithmetic, which works
 * on all four channels including alpha.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::Color32;

TEST(ColorTest, ParsesHtmlHexForms) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so F0A reads as FF00AA and a fourth digit 8 becomes alpha 88.
    // Without alpha digits the colour is opaque.
    const Case cases[] = {
        {"#3C086E", {0x3C, 0x08, 0x6E, 0xFF}},   {"#3c086e", {0x3C, 0x08, 0x6E, 0xFF}},
        {"#3C086E80", {0x3C, 0x08, 0x6E, 0x80}}, {"#F0A", {0xFF, 0x00, 0xAA, 0xFF}},
        {"#F0A8", {0xFF, 0x00, 0xAA, 0x88}},     {"#000000", {0, 0, 0, 255}},
        {"#FFFFFFFF", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        Color out;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, out)) << c.text;
        EXPECT_EQ(Color32(out), c.expected) << c.text;
    }
}

TEST(ColorTest, ParsesColourNames) {
    struct Case {
        const char* name;
        Color32 expected;
    };
    // Names match in any letter case. Here green is the half-bright 0,128,0 and lime is the full
    // 0,255,0.
    const Case cases[] = {
        {"red", {255, 0, 0}},          {"cyan", {0, 255, 255}},        {"blue", {0, 0, 255}},
        {"darkblue", {0, 0, 139}},     {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
        {"yellow", {255, 255, 0}},     {"lime", {0, 255, 0}},          {"fuchsia", {255, 0, 255}},
        {"white", {255, 255, 255}},    {"silver", {192, 192, 192}},    {"grey", {128, 128, 128}},
        {"black", {0, 0, 0}},          {"orange", {255, 165, 0}},      {"brown", {165, 42, 42}},
        {"maroon", {128, 0, 0}},       {"green", {0, 128, 0}},         {"olive", {128, 128, 0}},
        {"navy", {0, 0, 128}},         {"teal", {0, 128, 128}},        {"aqua", {0, 255, 255}},
        {"magenta", {255, 0, 255}},    {"Red", {255, 0, 0}},           {"LIGHTBLUE", {173, 216, 230}},
    };
    for (const Case& c : cases) {
        Color out;
        ASSERT_TRUE(Color::TryParseHtmlString(c.name, out)) << c.name;
        EXPECT_EQ(Color32(out), c.expected) << c.name;
        EXPECT_EQ(out.a, 1.0f);
    }
}

TEST(ColorTest, FailedParseGivesAllZero) {
    // Only 3, 4, 6 or 8 hex digits after the # are accepted, with no spaces around them and no
    // sign. The name "gray" is refused although "grey" parses.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "3C086E", "#3C086E ",
                             " red", "redd", "gray", "#-12"}) {
        // Starting from 0.5 in all channels shows that a failed parse really overwrites the output
        // instead of leaving it alone.
        Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_FALSE(Color::TryParseHtmlString(text, out)) << '"' << text << '"';
        EXPECT_EQ(out.r, 0.0f);
        EXPECT_EQ(out.g, 0.0f);
        EXPECT_EQ(out.b, 0.0f);
        EXPECT_EQ(out.a, 0.0f) << text;
    }
}

TEST(ColorTest, HtmlStringRoundTrip) {
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5, which becomes 128 or 80 in hex, and
    // 0.25 gives 63.75, which becomes 64 or 40.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color{1.0f, 0.0f, 0.5f, 0.25f}), "FF0080");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color{1.0f, 0.0f, 0.5f, 0.25f}), "FF008040");
    EXPECT_EQ(Color::ToHtmlStringRGB(Color{2.0f, -1.0f, 0.0f}), "FF0000");  // clamped
    Color back;
    // The formatter leaves out the #, but the parser needs it for hex text, so it is put back
    // here.
    std::string text = "#";
    text += Color::ToHtmlStringRGBA(Color32{0x12, 0xAB, 0xCD, 0xEF});
    ASSERT_TRUE(Color::TryParseHtmlString(text, back));
    EXPECT_EQ(Color32(back), Color32(0x12, 0xAB, 0xCD, 0xEF));
}

TEST(ColorTest, ByteConversionRoundsAndClamps) {
    EXPECT_EQ(Color32(Color{0.5f, 1.5f, -0.5f, 1.0f}), Color32(128, 255, 0, 255));
    // NaN has no place in the byte range and converts to 0.
    EXPECT_EQ(Color32(Color{NAN, 0.0f, 0.0f, 0.0f}).r, 0);
    const Color c = Color32{255, 0, 51, 0};
    EXPECT_EQ(c, Color(1.0f, 0.0f, 0.2f, 0.0f));
    // All 256 byte values must survive the trip through float and back, so loading and saving a
    // colour repeatedly cannot make it drift.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color32(Color(Color32{b, b, b, b})), Color32(b, b, b, b));
    }
}

TEST(ColorTest, ConstantsAndArithmetic) {
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::white() * Color::red(), Color::red());
    // Alpha takes part too: 1 + 1 - 1 stays 1. The sum also needs a green channel of 1, so
    // Color::green() is the full green that the parser calls lime.
    EXPECT_EQ(Color::red() + Color::green() - Color::black(), Color(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(0.5f * Color::white(), Color::white() * 0.5f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    Color c = Color::white();
    c[3] = 0.25f;
    EXPECT_EQ(c.a, 0.25f);
    // Index 3 is alpha, and reading past it yields 0 instead of touching other memory.
    EXPECT_EQ(c[4], 0.0f);
}

}  // namespace
