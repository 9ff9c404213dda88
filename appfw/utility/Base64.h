// Base64 text of byte buffers (standard alphabet, "=" padding, no line breaks).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace appfw {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> data);
    static std::string Encode(std::string_view text);
    // Blanks and line breaks are skipped; any other non-alphabet byte, bad padding or length gives false.
    static bool Decode(std::string_view text, std::vector<std::uint8_t>& out);
};

}  // namespace appfw
