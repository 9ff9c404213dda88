// Form body escaping: a fixed table, not RFC 3986, because the server decodes this exact set.
#include "engine/net/FormEscape.h"

#include <array>

namespace engine {
namespace {

// Percent-escapes bytes through a 256-entry lookup table built at compile time. The table joins
// the punctuation listed here with the control, blank and non-ASCII ranges, and both Escape
// overloads run the same loop over it, differing only in their container.
constexpr std::string_view kReserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";

constexpr std::array<bool, 256> BuildTable() {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = b <= 0x20 || b > 0x7E;
    // The unsigned cast keeps the index in 0..255 where char is signed.
    for (char c : kReserved) table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kEscaped = BuildTable();

template <typename Out>
void EscapeInto(std::span<const std::uint8_t> bytes, Out& out) {
    constexpr std::string_view kHex = "0123456789abcdef";
    out.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        // The high nibble goes first: a blank (0x20) becomes "%20", never "+", and '=' (0x3D)
        // becomes "%3d".
        if (kEscaped[b]) {
            out.push_back('%');
            out.push_back(static_cast<typename Out::value_type>(kHex[b >> 4]));
            out.push_back(static_cast<typename Out::value_type>(kHex[b & 0x0F]));
        } else {
            out.push_back(static_cast<typename Out::value_type>(b));
        }
    }
}

}  // namespace

std::string FormEscape::Escape(std::string_view text) {
    std::string out;
    EscapeInto(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), out);
    return out;
}

std::vector<std::uint8_t> FormEscape::Escape(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    EscapeInto(bytes, out);
    return out;
}

}  // namespace engine
