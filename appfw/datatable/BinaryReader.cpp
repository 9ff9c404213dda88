// Bounds-checked reads; a failure is sticky so a row parser can check once at the end.
#include "appfw/datatable/BinaryReader.h"

#include <bit>

namespace appfw {
namespace {

// The largest tick count a date can hold (9999-12-31 23:59:59.9999999).
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

}  // namespace

// Takes the number of continuation bytes and the first payload bits from each lead byte, then
// judges the finished code point. Empty input is valid.
bool BinaryReader::IsValidUtf8(const std::uint8_t* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t c = s[i];
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs extra + 1 bytes from i on. With n = 5, i = 3 and a three-byte lead, 2
        // <= 2 rejects the text before s[5] would be read.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Smallest code point that needs each length, indexed by extra. C0 80 decodes to 0, below
        // the 0x80 for two bytes, and is refused. Entry 0 is only a filler, since ASCII bytes
        // never get this far.
        static constexpr std::uint32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Keeps the pointer without copying, so the buffer must outlive the reader. A null pointer gets
// size 0, which makes reads fail the bounds check before they touch it.
BinaryReader::BinaryReader(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(data == nullptr ? 0 : size) {}

void BinaryReader::Fail(const std::string& what) {
    // Keeps the first failure only, with the offset position_ has at this moment. A caller that
    // wants the start of an item reported must move position_ back before calling.
    if (error_.empty()) error_ = what + " at byte " + std::to_string(position_);
}

// Checks that count bytes remain but does not advance; the caller moves position_ itself once it
// has used them.
bool BinaryReader::Take(std::size_t count, const char* what) {
    if (Failed()) return false;
    if (count > Remaining()) {
        Fail(std::string("Unexpected end of data reading ") + what);
        return false;
    }
    return true;
}

bool BinaryReader::Skip(std::size_t count) {
    if (!Take(count, "skipped bytes")) return false;
    position_ += count;
    return true;
}

std::uint8_t BinaryReader::ReadByte() {
    if (!Take(1, "a byte")) return 0;
    return data_[position_++];
}

bool BinaryReader::ReadBoolean() {
    if (!Take(1, "a boolean")) return false;
    return data_[position_++] != 0;
}

// Each byte adds its low seven bits above those already read, and a clear top bit ends the value.
// AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
std::int32_t BinaryReader::Read7BitEncodedInt() {
    if (Failed()) return 0;
    // Both failures below rewind to here, so the error names the first byte of the integer and not
    // the byte that broke it.
    const std::size_t start = position_;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (Remaining() == 0) {
            position_ = start;
            Fail("Unexpected end of data reading a 7-bit encoded integer");
            return 0;
        }
        const std::uint8_t b = data_[position_++];
        // The fifth byte may carry only the top four bits of a 32-bit value.
        if (shift == 28 && (b & 0xF0) != 0) {
            position_ = start;
            Fail("Malformed 7-bit encoded integer");
            return 0;
        }
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    return 0;  // unreachable: the fifth byte either ends the value or fails above
}

std::int32_t BinaryReader::ReadInt32() {
    if (!Take(4, "a 32-bit integer")) return 0;
    std::uint32_t v = 0;
    // Runs from the highest byte down, so the result does not depend on the host's byte order: 01
    // 02 00 00 gives 0x0201 = 513.
    for (int k = 3; k >= 0; --k) v = (v << 8) | data_[position_ + static_cast<std::size_t>(k)];
    position_ += 4;
    return static_cast<std::int32_t>(v);
}

std::int64_t BinaryReader::ReadInt64() {
    if (!Take(8, "a 64-bit integer")) return 0;
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | data_[position_ + static_cast<std::size_t>(k)];
    position_ += 8;
    return static_cast<std::int64_t>(v);
}

float BinaryReader::ReadSingle() {
    // Checked here only so that the error says "a float"; ReadInt32 repeats the check and does the
    // advancing.
    if (!Take(4, "a float")) return 0.0f;
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32()));
}

std::string BinaryReader::ReadString() {
    if (Failed()) return {};
    const std::size_t start = position_;
    const std::int32_t length = Read7BitEncodedInt();
    if (Failed()) return {};
    if (length < 0) {
        // The length prefix is already consumed, so the position goes back for the error to point
        // at the start of the string.
        position_ = start;
        Fail("Negative string length " + std::to_string(length));
        return {};
    }
    const auto count = static_cast<std::size_t>(length);
    if (count > Remaining()) {
        position_ = start;
        Fail("String length " + std::to_string(length) + " runs past the end of the data");
        return {};
    }
    // No rewind in this case: the reported offset is the first byte of the text, after the length
    // prefix.
    if (!IsValidUtf8(data_ + position_, count)) {
        Fail("Invalid UTF-8 in a string");
        return {};
    }
    std::string text(reinterpret_cast<const char*>(data_ + position_), count);
    position_ += count;
    return text;
}

std::int64_t BinaryReader::ReadDateTimeTicks() {
    if (!Take(8, "a date")) return 0;
    const std::int64_t ticks = ReadInt64();
    if (ticks < 0 || ticks > kMaxTicks) {
        // ReadInt64 has already moved on by eight; stepping back makes the error name the first
        // byte of the date.
        position_ -= 8;
        Fail("Date tick count " + std::to_string(ticks) + " out of range");
        return 0;
    }
    return ticks;
}

// The components go into locals first because C++ does not fix the order in which constructor
// arguments in parentheses are evaluated. If a read fails partway, the result is a default vector,
// not a half-read one. The readers below follow the same pattern.
engine::Vector2 BinaryReader::ReadVector2() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    return Ok() ? engine::Vector2(x, y) : engine::Vector2();
}

engine::Vector3 BinaryReader::ReadVector3() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    return Ok() ? engine::Vector3(x, y, z) : engine::Vector3();
}

engine::Vector4 BinaryReader::ReadVector4() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    const float w = ReadSingle();
    return Ok() ? engine::Vector4(x, y, z, w) : engine::Vector4();
}

engine::Quaternion BinaryReader::ReadQuaternion() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    const float w = ReadSingle();
    return Ok() ? engine::Quaternion(x, y, z, w) : engine::Quaternion();
}

engine::Rect BinaryReader::ReadRect() {
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float w = ReadSingle();
    const float h = ReadSingle();
    return Ok() ? engine::Rect(x, y, w, h) : engine::Rect();
}

engine::Color BinaryReader::ReadColor() {
    const float r = ReadSingle();
    const float g = ReadSingle();
    const float b = ReadSingle();
    const float a = ReadSingle();
    return Ok() ? engine::Color(r, g, b, a) : engine::Color();
}

// Consumes four bytes, where ReadColor consumes sixteen, so a row parser must call the one that
// matches its column or every later field shifts.
engine::Color32 BinaryReader::ReadColor32() {
    const std::uint8_t r = ReadByte();
    const std::uint8_t g = ReadByte();
    const std::uint8_t b = ReadByte();
    const std::uint8_t a = ReadByte();
    return Ok() ? engine::Color32(r, g, b, a) : engine::Color32();
}

}  // namespace appfw
