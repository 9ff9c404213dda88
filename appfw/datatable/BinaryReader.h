// Bounds-checked little-endian reader over the byte form of data-table rows.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace appfw {

// Reads never run past the buffer: the first bad read sets Failed() and every later read yields a default.
class BinaryReader {
public:
    BinaryReader(const std::uint8_t* data, std::size_t size);

    // Structural UTF-8 check shared by every text the tables and dictionaries read: no stray continuation bytes,
    // overlong forms, surrogates or values past U+10FFFF.
    static bool IsValidUtf8(const std::uint8_t* s, std::size_t n);
    static bool IsValidUtf8(std::string_view text) {
        return IsValidUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    bool Ok() const { return error_.empty(); }
    bool Failed() const { return !error_.empty(); }
    // What the first failed read met, with its byte offset.
    const std::string& Error() const { return error_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return size_ - position_; }
    bool AtEnd() const { return position_ == size_; }

    // Moves past count bytes; fails when fewer remain.
    bool Skip(std::size_t count);
    std::uint8_t ReadByte();
    // One byte: 0 is false, anything else true.
    bool ReadBoolean();
    // 7 bits per byte, low group first, 1 to 5 bytes; negative values take 5.
    std::int32_t Read7BitEncodedInt();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    // Byte count as a 7-bit encoded int, then that many bytes of UTF-8.
    std::string ReadString();
    // A date and time as a signed 64-bit count of 100 ns ticks from 0001-01-01.
    std::int64_t ReadDateTimeTicks();

    engine::Vector2 ReadVector2();
    engine::Vector3 ReadVector3();
    engine::Vector4 ReadVector4();
    engine::Quaternion ReadQuaternion();
    engine::Rect ReadRect();
    engine::Color ReadColor();
    engine::Color32 ReadColor32();

private:
    bool Take(std::size_t count, const char* what);
    void Fail(const std::string& what);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    std::string error_;
};

}  // namespace appfw
