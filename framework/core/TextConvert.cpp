// Typed reading of text pieces over the engine's invariant parsers.
#include "framework/core/TextConvert.h"

#include "engine/core/Invariant.h"

#include <algorithm>
#include <cctype>

namespace QV {

// Turns a piece of text into a typed value or nothing, one specialisation per supported type.
// Numbers go through the engine parsers, whose boolean result decides between the value and
// nullopt, so a failed read is never mistaken for a real 0. Booleans are matched here by hand, and
// strings cannot fail.
template <>
std::optional<int> TextConvert::Parse<int>(std::string_view text) {
    int value = 0;
    if (!engine::TryParseInt(text, value)) return std::nullopt;
    return value;
}

template <>
std::optional<std::int64_t> TextConvert::Parse<std::int64_t>(std::string_view text) {
    std::int64_t value = 0;
    if (!engine::TryParseInt64(text, value)) return std::nullopt;
    return value;
}

template <>
std::optional<float> TextConvert::Parse<float>(std::string_view text) {
    float value = 0.0f;
    if (!engine::TryParseFloat(text, value)) return std::nullopt;
    return value;
}

template <>
std::optional<double> TextConvert::Parse<double>(std::string_view text) {
    double value = 0.0;
    if (!engine::TryParseDouble(text, value)) return std::nullopt;
    return value;
}

// Surrounding white space and letter case are ignored, so " TRUE " is trimmed to four characters
// and reads as true. Digits are not accepted: "1" and an empty text both give nothing.
template <>
std::optional<bool> TextConvert::Parse<bool>(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    auto equals = [&](std::string_view word) {
        // The size test must come first, because std::equal takes its length from text alone and
        // would read past the end of a shorter word.
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   // Only the text side is lowered, so the words passed in must be lower case.
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

template <>
std::optional<std::string> TextConvert::Parse<std::string>(std::string_view text) {
    // Kept exactly as given, without trimming; an empty text is a value, not a failure.
    return std::string(text);
}

template <> const char* TextConvert::TypeName<int>() { return "int"; }
template <> const char* TextConvert::TypeName<std::int64_t>() { return "long"; }
template <> const char* TextConvert::TypeName<float>() { return "float"; }
template <> const char* TextConvert::TypeName<double>() { return "double"; }
template <> const char* TextConvert::TypeName<bool>() { return "bool"; }
template <> const char* TextConvert::TypeName<std::string>() { return "string"; }

}  // namespace QV
