// Composite formatting ("Score {0:N0}, time {1:F2}") in the invariant number format.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace appfw {

// One format argument: null, int, int64, float, double, bool or string.
class FormatArg {
  public:
    enum class Kind { Null, Int, Int64, Float, Double, Bool, String };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
    FormatArg(char value) : kind_(Kind::String), text_(1, value) {}
    // 32-bit signed types stay int (hex of a negative shows 8 digits); wider or unsigned ones become int64.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : kind_(std::is_signed_v<T> && sizeof(T) <= sizeof(int) ? Kind::Int : Kind::Int64),
          integer_(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : kind_(Kind::Float), floating_(value) {}
    FormatArg(double value) : kind_(Kind::Double), floating_(value) {}
    // A null pointer is a null argument.
    FormatArg(const char* value) {
        if (value != nullptr) {
            kind_ = Kind::String;
            text_ = value;
        }
    }
    FormatArg(std::string_view value) : kind_(Kind::String), text_(value) {}
    FormatArg(std::string value) : kind_(Kind::String), text_(std::move(value)) {}

    Kind GetKind() const { return kind_; }
    std::int64_t Integer() const { return integer_; }  // Int, Int64 and Bool
    double Floating() const { return floating_; }      // Float (exactly widened) and Double
    const std::string& Text() const { return text_; }

  private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double floating_ = 0.0;
    std::string text_;
};

// Items are "{index[,alignment][:format]}"; "{{" and "}}" are literal braces. Formats: D[n], F[n], N[n],
// X[n]/x[n]; without one, floats print 7 significant digits and doubles 15. A null argument prints as
// nothing, unused arguments are ignored. A null or malformed pattern, a missing argument or an unsupported
// format throws FrameworkException.
class TextFormat {
  public:
    template <class... Args>
    static std::string Format(const char* format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatWith(format, list);
    }
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatWith(format, list);
    }

    static std::string FormatWith(const char* format, std::span<const FormatArg> args);
    static std::string FormatWith(std::string_view format, std::span<const FormatArg> args);

    // One value with one number format ("F2"), as inside a format item.
    static std::string FormatValue(const FormatArg& arg, std::string_view numberFormat);
};

}  // namespace appfw
