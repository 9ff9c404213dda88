// Typed reading of text pieces (list, key-value and table texts) in the invariant number format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QV {

// The device culture is never consulted: numbers are always read with "." as decimal point.
class TextConvert {
public:
    // Nothing when the whole text is not a value of T (int, int64, float, double, bool, string).
    template <class T>
    static std::optional<T> Parse(std::string_view text);
    // A short name of T for error lines.
    template <class T>
    static const char* TypeName();
};

template <> std::optional<int> TextConvert::Parse<int>(std::string_view text);
template <> std::optional<std::int64_t> TextConvert::Parse<std::int64_t>(std::string_view text);
template <> std::optional<float> TextConvert::Parse<float>(std::string_view text);
template <> std::optional<double> TextConvert::Parse<double>(std::string_view text);
template <> std::optional<bool> TextConvert::Parse<bool>(std::string_view text);
template <> std::optional<std::string> TextConvert::Parse<std::string>(std::string_view text);

template <> const char* TextConvert::TypeName<int>();
template <> const char* TextConvert::TypeName<std::int64_t>();
template <> const char* TextConvert::TypeName<float>();
template <> const char* TextConvert::TypeName<double>();
template <> const char* TextConvert::TypeName<bool>();
template <> const char* TextConvert::TypeName<std::string>();

}  // namespace QV
