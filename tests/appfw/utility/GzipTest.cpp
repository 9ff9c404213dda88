/*
 * Checks gzip packing through its header bytes, round trips and repeated runs, then makes
 * unpacking fail on damaged input and on output above a limit.
 */
#include "appfw/utility/Gzip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(GzipTest, HeaderCarriesTheFixedTimeStamp) {
    const auto packed = appfw::Gzip::Compress(Bytes("{\"mCommand\":\"hotter\"}"));
    // A gzip stream has a 10-byte header and an 8-byte trailer, so 18 is a floor for any result.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[2], 8);  // deflate
    EXPECT_EQ(packed[3], 0);  // no optional fields
    // Bytes 4 to 7 are the time field. A fixed value there keeps equal input packing to equal
    // output.
    EXPECT_EQ(packed[4], 0x19);
    EXPECT_EQ(packed[5], 0x86);
    EXPECT_EQ(packed[6], 0x02);
    EXPECT_EQ(packed[7], 0x20);
}

TEST(GzipTest, RoundTripsEmptySmallAndLargeInput) {
    std::string large;
    for (int i = 0; i < 200000; ++i) large += static_cast<char>('a' + (i * 7919) % 26);
    // The length 14 is spelled out because the text holds a zero byte, where a plain literal would
    // end.
    for (const std::string& text : {std::string(), std::string("x"), std::string("h\xc3\xa9llo \x00 world", 14), large}) {
        const auto packed = appfw::Gzip::Compress(Bytes(text));
        std::vector<std::uint8_t> out;
        std::string error;
        ASSERT_TRUE(appfw::Gzip::Decompress(packed, out, &error)) << error;
        EXPECT_EQ(std::string(out.begin(), out.end()), text);
    }
}

TEST(GzipTest, CompressionIsDeterministic) {
    EXPECT_EQ(appfw::Gzip::Compress(Bytes("same input")), appfw::Gzip::Compress(Bytes("same input")));
}

TEST(GzipTest, MalformedInputFailsWithReason) {
    const auto good = appfw::Gzip::Compress(Bytes("payload payload payload"));
    ASSERT_GT(good.size(), 20u);
    auto truncated = good;
    // Cuts into the 8-byte trailer, so the checksum and length are incomplete.
    truncated.resize(good.size() - 5);
    auto corrupt = good;
    // Byte 12 lies behind the 10-byte header, in the compressed data.
    corrupt.at(12) ^= 0xff;
    auto crcBroken = good;
    // The last four bytes hold the length and the four before them the checksum, so this flips one
    // checksum bit.
    crcBroken.at(good.size() - 6) ^= 0x01;
    auto trailing = good;
    trailing.push_back(0);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {}, Bytes("not gzip at all"), {0x1f, 0x8b}, truncated, corrupt, crcBroken, trailing,
    };
    for (const auto& input : bad) {
        std::vector<std::uint8_t> out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(appfw::Gzip::Decompress(input, out, &error));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(GzipTest, OutputAboveTheLimitIsRefused) {
    const auto packed = appfw::Gzip::Compress(std::vector<std::uint8_t>(100000, 'z'));
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(appfw::Gzip::Decompress(packed, out, nullptr, 1000));
    EXPECT_TRUE(out.empty());
    // The limit is inclusive: exactly 100000 bytes still pass.
    EXPECT_TRUE(appfw::Gzip::Decompress(packed, out, nullptr, 100000));
    EXPECT_EQ(out.size(), 100000u);
}

}  // namespace
