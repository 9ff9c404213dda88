// Hand-written Base64: small, and strict about padding so truncated server answers are caught.
#include "appfw/utility/Base64.h"

#include <array>

namespace appfw {
namespace {

// Converts bytes to Base64 text and back. Encoding packs three bytes into a 24-bit number and
// reads it as four 6-bit alphabet indices; decoding reverses this through a table built from the
// same alphabet, so the two directions cannot disagree. Decode tracks the current quad, its symbol
// count and the padding seen, and empties the output when it fails.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative, so they cannot collide with the symbol values 0 to 63.
constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> BuildDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        // Plain char may be signed, so the cast keeps the index within 0 to 255.
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(c)] = kSkip;
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = BuildDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole quads: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{data[i]} << 16;
        if (rest == 2) n |= std::uint32_t{data[i + 1]} << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Base64::Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad = 0;
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        const std::int8_t v = kDecode[static_cast<unsigned char>(c)];
        if (v == kSkip) continue;
        // '=' is not in the alphabet and decodes to kInvalid, so it has to be handled before the
        // invalid check.
        if (c == '=') {
            // Padding may only close the last quad, after at least two symbols.
            if (filled < 2) return out.clear(), false;
            ++padding;
            ++filled;
            // Six zero bits keep the real bytes in their usual positions: "TQ==" leaves 'M' in
            // bits 16 to 23.
            quad <<= 6;
        } else {
            if (v == kInvalid || padding > 0) return out.clear(), false;
            quad = (quad << 6) | static_cast<std::uint32_t>(v);
            ++filled;
        }
        if (filled == 4) {
            out.push_back(static_cast<std::uint8_t>(quad >> 16));
            if (padding < 2) out.push_back(static_cast<std::uint8_t>(quad >> 8));
            if (padding < 1) out.push_back(static_cast<std::uint8_t>(quad));
            quad = 0;
            filled = 0;
            if (padding > 0) padding = 3;  // nothing may follow a padded quad
        }
    }
    // A partly filled quad means missing characters; empty or blank text gets here with zero and
    // succeeds with no bytes.
    if (filled != 0) return out.clear(), false;
    return true;
}

}  // namespace appfw
