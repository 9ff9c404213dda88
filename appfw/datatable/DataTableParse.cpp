// Locale-free column parsing over std::from_chars.
#include "appfw/datatable/DataTableParse.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace appfw {
namespace {

// Turns the text of one table cell into a typed value, or into nothing when any part of it does
// not fit. The scalar parsers trim blanks, drop a leading plus and hand the rest to
// std::from_chars, then insist that it consumed every character. The composites of floats share
// ParseFloats, which cuts at commas and runs ParseFloat on each part, while ParseColor32 makes the
// same walk over ParseInt32. No state is kept between calls.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// from_chars takes '-' but not '+'; a '+' followed by another sign must still fail.
std::string_view DropPlus(std::string_view text) {
    // A lone "+" stays as it is, so from_chars rejects it. "+5" becomes "5", while "+-5" keeps its
    // plus and fails.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// Every comma separates parts here, so a grouped number can't appear inside a composite: "1,500,2"
// is three parts for N = 3 and fails for N = 2.
template <std::size_t N>
std::optional<std::array<float, N>> ParseFloats(std::string_view text) {
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow each part but the last. With N = 3, "1,2" fails at i = 1 for want of
        // a comma, and "1,2,3,4" fails at i = 2 because one is left over.
        if ((comma == std::string_view::npos) != (i == N - 1)) return std::nullopt;
        const auto value = ParseFloat(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[i] = *value;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return values;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = DropPlus(Trim(text));
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "12abc", and ec rejects overflow such as
    // "2147483648". Group separators are not taken here, so "1,000" stops at the comma and fails.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = DropPlus(Trim(text));
    // Group separators may only sit among the integer digits, so "1,5" is never read as 15.
    std::string digits;
    // With no point or exponent this is npos and the whole text counts as integer part. For
    // "1,234.5e3" the integer part is "1,234".
    const std::size_t integerEnd = text.find_first_of(".eE");
    const std::string_view integerPart = text.substr(0, integerEnd);
    if (integerPart.find(',') != std::string_view::npos) {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        for (std::size_t i = 0; i < integerPart.size(); ++i) {
            if (integerPart[i] != ',') {
                digits += integerPart[i];
            } else if (i == 0 || !isDigit(integerPart[i - 1]) || i + 4 > integerPart.size() ||
                       !isDigit(integerPart[i + 1]) || !isDigit(integerPart[i + 2]) ||
                       !isDigit(integerPart[i + 3]) || (i + 4 < integerPart.size() && integerPart[i + 4] != ',')) {
                return std::nullopt;  // a separator starts a group of exactly three digits
            }
        }
        // Puts the fraction and exponent back unchanged: "1,234.5e3" becomes "1234.5e3". A comma
        // in that tail is not removed, so from_chars stops there and the text is refused.
        digits += text.substr(integerPart.size());
        // From here text views digits, which is why digits is declared outside this block.
        text = digits;
    }
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan" without an error, so isfinite has to turn them away.
    // "1e39" is too large for a float and already fails through ec.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // Only the cell text is lowered, so word must be given in lower case. The comparison covers
    // ASCII letters and asks no locale.
    const auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::optional<engine::Vector2> ParseVector2(std::string_view text) {
    const auto v = ParseFloats<2>(text);
    if (!v) return std::nullopt;
    return engine::Vector2((*v)[0], (*v)[1]);
}

std::optional<engine::Vector3> ParseVector3(std::string_view text) {
    const auto v = ParseFloats<3>(text);
    if (!v) return std::nullopt;
    return engine::Vector3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<engine::Vector4> ParseVector4(std::string_view text) {
    const auto v = ParseFloats<4>(text);
    if (!v) return std::nullopt;
    return engine::Vector4((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

// The parts go to the constructor in text order with no check of their length, so "0,0,0,0" is
// accepted.
std::optional<engine::Quaternion> ParseQuaternion(std::string_view text) {
    const auto v = ParseFloats<4>(text);
    if (!v) return std::nullopt;
    return engine::Quaternion((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<engine::Rect> ParseRect(std::string_view text) {
    const auto v = ParseFloats<4>(text);
    if (!v) return std::nullopt;
    return engine::Rect((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

// The parts are not held to 0 to 1; "2,0,0,1" is passed on as read.
std::optional<engine::Color> ParseColor(std::string_view text) {
    const auto v = ParseFloats<4>(text);
    if (!v) return std::nullopt;
    return engine::Color((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<engine::Color32> ParseColor32(std::string_view text) {
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == bytes.size() - 1)) return std::nullopt;
        const auto value = ParseInt32(text.substr(0, comma));
        // The range is checked before the narrowing cast, which would otherwise turn 256 into 0.
        if (!value || *value < 0 || *value > 255) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(*value);
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace appfw
