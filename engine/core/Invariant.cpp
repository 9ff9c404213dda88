// Number text through std::from_chars/std::to_chars, which never consult the locale.
#include "engine/core/Invariant.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

// Converts numbers to and from text for the thin public wrappers at the end. Parsing trims the
// text and then requires from_chars to consume all that is left; printing returns the shortest
// form to_chars produces. One template per direction serves both integers and floating-point
// types.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Strips blanks and a single '+'; a sign after the '+' ("+-1") is left in place so it fails to parse.
std::string_view Prepare(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading '+', so "+5" is passed on as "5"; a lone "+" stays and
    // fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    text = Prepare(text);
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The pointer test refuses leftovers: "12px" stops at the 'p', and "1.5" read as an int stops
    // at the '.'.
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars itself accepts "inf" and "nan".
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

template <typename T>
std::string FormatShortest(T value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) return {};
    // to_chars writes no terminator, so the string is built from the pointer pair.
    return std::string(buffer, ptr);
}

}  // namespace

bool TryParseFloat(std::string_view text, float& out) { return ParseWhole(text, out); }
bool TryParseDouble(std::string_view text, double& out) { return ParseWhole(text, out); }
bool TryParseInt(std::string_view text, int& out) { return ParseWhole(text, out); }
bool TryParseInt64(std::string_view text, std::int64_t& out) { return ParseWhole(text, out); }

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }
std::string FormatInt(std::int64_t value) { return FormatShortest(value); }

}  // namespace engine
