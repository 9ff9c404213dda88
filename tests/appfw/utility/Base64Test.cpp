/*
 * Checks Base64 encoding and decoding against fixed pairs and all byte values, then the decoder's
 * handling of blanks and malformed text. Each case stands alone and shares no state.
 */
#include "appfw/utility/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

TEST(Base64Test, EncodesWithPadding) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The lengths 1, 2 and 3 cover two, one and no padding signs. The last pair forces the values
    // 62 and 63, written "+" and "/".
    const Case cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(appfw::Base64::Encode(c.in), c.out);
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(appfw::Base64::Decode(c.out, back)) << c.out;
        EXPECT_EQ(Text(back), c.in);
    }
}

TEST(Base64Test, RoundTripsEveryByte) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(appfw::Base64::Decode(appfw::Base64::Encode(all), back));
    EXPECT_EQ(back, all);
}

TEST(Base64Test, SkipsLineBreaksAndBlanks) {
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(appfw::Base64::Decode("Zm9v\r\nYmFy \t", out));
    EXPECT_EQ(Text(out), "foobar");
}

TEST(Base64Test, MalformedTextIsRefused) {
    for (const char* bad : {"Zm9", "Zg", "Z", "Zm9v!", "Zm-v", "Zg=", "=Zg=", "Z===", "Zg==Zg==", "Zm=v", "Zg==="}) {
        // Starts with a byte in it, so being empty afterwards proves that a refused decode clears
        // the output.
        std::vector<std::uint8_t> out{9};
        EXPECT_FALSE(appfw::Base64::Decode(bad, out)) << bad;
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
