// Reading JSON that comes from outside (files, downloads, server answers): nesting is bounded before the text
// reaches the parser, since copying, dumping and converting a parsed value recurse once per level.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
public:
    // Deepest nesting of arrays and objects accepted anywhere.
    static constexpr int kMaxDepth = 256;

    // True when brackets nest deeper than maxDepth outside strings (a linear scan, no allocation).
    static bool TooDeep(std::string_view text, int maxDepth = kMaxDepth);
    // Parses without throwing; a discarded value when the text nests too deeply (logged as an error naming
    // `what`) or is not JSON (not logged; callers say what they do about it). `error` gets the reason.
    static nlohmann::json Parse(std::string_view text, std::string_view what, std::string* error = nullptr);

    // A JSON number into an arithmetic type; false when the value is not a number or does not fit (a float
    // into an integer is truncated toward zero when its integer part fits).
    template <class T>
    static bool ToNumber(const nlohmann::json& value, T& out) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (value.is_number_unsigned()) return FitInteger(value.get<std::uint64_t>(), out);
        if (value.is_number_integer()) return FitInteger(value.get<std::int64_t>(), out);
        if (!value.is_number_float()) return false;
        const double v = value.get<double>();
        if (!std::isfinite(v)) return false;
        if constexpr (std::is_floating_point_v<T>) {
            if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        } else {
            // Compared in long double-free form: the limits are exact powers of two plus or minus one.
            const double truncated = std::trunc(v);
            if (truncated < static_cast<double>(std::numeric_limits<T>::min())) return false;
            if (truncated >= std::ldexp(1.0, std::numeric_limits<T>::digits)) return false;
            out = static_cast<T>(truncated);
            return true;
        }
    }

private:
    template <class From, class T>
    static bool FitInteger(From v, T& out) {
        if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(v);
            return true;
        } else {
            if (!std::in_range<T>(v)) return false;
            out = static_cast<T>(v);
            return true;
        }
    }
};

}  // namespace engine
