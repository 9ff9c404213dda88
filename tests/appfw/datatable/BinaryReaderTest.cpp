// Bounds and encoding cases of the byte-form reader.
#include "appfw/datatable/BinaryReader.h"

#include <bit>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using appfw::BinaryReader;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryReaderTest, SevenBitEncodedInts) {
    struct Case {
        Bytes bytes;
        std::int32_t value;
    };
    // Each byte carries seven bits, lowest group first, and its high bit says that another byte
    // follows. For 300, 0xAC gives 0x2C = 44 and 0x02 gives 2 << 7 = 256, together 300. Four bytes
    // cover 28 bits, so the fifth supplies bits 28 to 31: 0x0F sets them all for -1, and 0x08 sets
    // just the sign bit for the minimum.
    const Case cases[] = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x01}, 128},
        {{0xAC, 0x02}, 300},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, std::numeric_limits<std::int32_t>::max()},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
        {{0x80, 0x80, 0x80, 0x80, 0x08}, std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        BinaryReader reader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(reader.Read7BitEncodedInt(), c.value);
        EXPECT_TRUE(reader.Ok()) << reader.Error();
        // Shows that the read consumed the whole encoding and did not stop at an early byte.
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(BinaryReaderTest, MalformedSevenBitIntsFailWithoutReadingPastTheEnd) {
    // The fifth byte has room for four value bits, so 0x0F is the largest allowed there and 0x10
    // would need bit 32.
    const Bytes cases[] = {
        {},                                  // nothing at all
        {0x80},                              // continuation bit on the last byte
        {0xFF, 0xFF, 0xFF, 0xFF},            // four continued bytes, then the end
        {0xFF, 0xFF, 0xFF, 0xFF, 0x10},      // fifth byte beyond 32 bits
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01} // six bytes
    };
    for (const Bytes& bytes : cases) {
        BinaryReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(reader.Read7BitEncodedInt(), 0);
        EXPECT_TRUE(reader.Failed());
        EXPECT_FALSE(reader.Error().empty());
        // Sticky: later reads yield defaults even where bytes remain.
        EXPECT_EQ(reader.ReadByte(), 0);
        // A failed read leaves the position where it began, and the refused ReadByte does not move
        // it either.
        EXPECT_EQ(reader.Position(), 0u);
    }
}

TEST(BinaryReaderTest, FixedWidthValuesAreLittleEndian) {
    const Bytes bytes = {
        0x00, 0x00, 0xC0, 0x3F,                          // 1.5f
        0x01, 0x00, 0x02,                                // bools: true, false, any other value true
        0x78, 0x56, 0x34, 0x12,                          // int32
        0x00, 0x40, 0xE8, 0x5D, 0x36, 0xBD, 0xD8, 0x08,  // ticks
    };
    BinaryReader reader(bytes.data(), bytes.size());
    // Read lowest byte first, the four bytes form 0x3FC00000, the bit pattern of 1.5f.
    EXPECT_EQ(reader.ReadSingle(), 1.5f);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadInt32(), 0x12345678);
    EXPECT_EQ(reader.ReadDateTimeTicks(), 0x08D8BD365DE84000LL);
    // Success has to be checked before the next read, which runs off the end and sets the lasting
    // failure state.
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadSingle(), 0.0f);
    EXPECT_TRUE(reader.Failed());
}

TEST(BinaryReaderTest, TicksOutOfRangeFail) {
    // Eight 0xFF bytes are -1 as a signed 64-bit number, below the smallest valid tick count; the
    // result is 0 plus the failure state.
    const Bytes negative = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    BinaryReader reader(negative.data(), negative.size());
    EXPECT_EQ(reader.ReadDateTimeTicks(), 0);
    EXPECT_TRUE(reader.Failed());
}

TEST(BinaryReaderTest, Strings) {
    // The length prefix counts bytes, not characters: the accented letter takes two, so five
    // characters need a length of 6. The final 0x00 is a valid empty string.
    const Bytes bytes = {0x06, 'h', 0xC3, 0xA9, 'l', 'l', 'o', 0x00};
    BinaryReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.ReadString(), "h\xC3\xA9llo");
    EXPECT_EQ(reader.ReadString(), "");
    // An empty result also marks failure, so only Ok() tells a real empty string from a bad one.
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryReaderTest, BadStringsFail) {
    // 0xC3 needs a continuation byte from 0x80 to 0xBF, which 0x28 is not. C0 80 spends two bytes
    // on code point 0, and ED A0 80 would be U+D800.
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                   // length past the end
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},     // negative length
        {0x80},                             // truncated length
        {0x02, 0xC3, 0x28},                 // broken UTF-8 sequence
        {0x02, 0xC0, 0x80},                 // overlong encoding
        {0x03, 0xED, 0xA0, 0x80},           // surrogate
    };
    for (const Bytes& bytes : cases) {
        BinaryReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(reader.ReadString(), "");
        EXPECT_TRUE(reader.Failed());
    }
}

TEST(BinaryReaderTest, CompositeValues) {
    Bytes bytes;
    // Shifting writes the lowest byte first on any host, which is the order the reader expects.
    auto putFloat = [&](float f) {
        const auto u = std::bit_cast<std::uint32_t>(f);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    };
    for (float f : {1.0f, 2.5f, -3.0f}) putFloat(f);
    // Components are read in the order x, y, z, w, so the 1 at the end becomes w.
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f}) putFloat(f);
    bytes.insert(bytes.end(), {10, 20, 30, 40});
    BinaryReader reader(bytes.data(), bytes.size());
    const engine::Vector3 v = reader.ReadVector3();
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.5f);
    EXPECT_EQ(v.z, -3.0f);
    const engine::Quaternion q = reader.ReadQuaternion();
    EXPECT_EQ(q.w, 1.0f);
    const engine::Color32 c = reader.ReadColor32();
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.a, 40);
    EXPECT_TRUE(reader.AtEnd());
    // A composite cut short yields its default, not a half-read value.
    const Bytes shortRect = {0x00, 0x00, 0x80, 0x3F};
    // A rect needs four floats and only one is here. Its 1.0f could be read as x, yet x must come
    // back as 0.
    BinaryReader cut(shortRect.data(), shortRect.size());
    const engine::Rect r = cut.ReadRect();
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_TRUE(cut.Failed());
}

TEST(BinaryReaderTest, NullBufferIsEmpty) {
    // With a null pointer the stated size of 16 is ignored, so nothing is dereferenced.
    BinaryReader reader(nullptr, 16);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Read7BitEncodedInt(), 0);
    EXPECT_TRUE(reader.Failed());
}

}  // namespace
