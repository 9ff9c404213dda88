// Percent-escaping of form POST bodies, the exact byte rule the game server expects.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FormEscape {
public:
    // Escapes control and non-ASCII bytes, the blank and the reserved punctuation as "%xx" (lower-case hex).
    static std::string Escape(std::string_view text);
    // Same rule over raw post bytes (read as UTF-8 text); returns the bytes to send.
    static std::vector<std::uint8_t> Escape(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
