// Composite format parsing and invariant number formatting. Floating values are first reduced to their
// significant digits (7 for float, 15 for double) and then rounded half away from zero to the requested
// decimals, so 2.675f prints "2.68" with F2 rather than the binary value's "2.67".
#include "appfw/utility/TextFormat.h"

#include "appfw/base/FrameworkException.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace appfw {
namespace {

// Expands composite format text with typed arguments, independent of locale. FormatWith scans the
// text, reads the index, alignment and specifier of each item and hands the argument to
// FormatValue, which parses the specifier and picks a formatter by kind. The F and N formats of
// integers and floating values both reduce the number to Digits and share Fixed, so they round
// alike. Malformed text and bad indices throw FrameworkException.
constexpr const char* kInvalidFormat = "Format is invalid.";
// Exclusive bound for argument indices as well as alignments, since ReadNumber reads both.
constexpr int kMaxAlignment = 1000000;

// A parsed specifier: "F2" is letter F with precision 2, while "N" leaves the precision at -1.
struct NumberFormat {
    char letter = 0;     // 0: no format letter
    int precision = -1;  // -1: the letter's default
};

[[noreturn]] void ThrowInvalidNumberFormat(std::string_view numberFormat) {
    throw FrameworkException("Format specifier '" + std::string(numberFormat) + "' is invalid.");
}

NumberFormat ParseNumberFormat(std::string_view text) {
    NumberFormat numberFormat;
    if (text.empty()) return numberFormat;
    const char letter = text[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // At most two characters may follow the letter, so a precision cannot exceed 99.
    if (!isLetter || text.size() > 3) ThrowInvalidNumberFormat(text);
    numberFormat.letter = letter;
    if (text.size() > 1) {
        int precision = 0;
        const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), precision);
        // The end check rejects leftovers such as "F2x", where from_chars succeeds on the 2 alone.
        if (ec != std::errc() || end != text.data() + text.size()) ThrowInvalidNumberFormat(text);
        numberFormat.precision = precision;
    }
    return numberFormat;
}

std::string Decimal(std::uint64_t magnitude) {
    // The largest 64-bit value has 20 digits, and to_chars writes no terminator.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    return std::string(buffer, result.ptr);
}

void AppendGrouped(std::string& out, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1234567 before index 1
        // (6 left) and index 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
}

// A decimal number as significant digits: value = 0.d1d2d3... * 10^pointPosition (digits without leading
// zeros).
struct Digits {
    // Empty stands for zero. Both DigitsOf overloads strip trailing zeros, so 1500 is "15" with
    // pointPosition 4.
    std::string digits;
    // Zero or less for values below 1: 0.05 is "5" with pointPosition -1.
    int pointPosition = 0;
    bool negative = false;
};

// Rounds to `decimals` places half away from zero and prints in fixed notation, optionally grouped.
std::string Fixed(Digits number, int decimals, bool grouped) {
    // keep is the number of leading digits that survive. 2.675 has digits "2675" and pointPosition
    // 1, so two decimals keep 3; the next digit, 5, rounds 267 up to 268.
    const int keep = number.pointPosition + decimals;
    if (keep < static_cast<int>(number.digits.size())) {
        // With keep at 0 the first digit still decides, so 0.5 without decimals becomes 1. A
        // negative keep means the value is at most a tenth of the last place, so it drops to zero.
        const bool roundUp = keep >= 0 && number.digits[static_cast<std::size_t>(keep)] >= '5';
        number.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                char& d = number.digits[static_cast<std::size_t>(i)];
                if (d == '9') {
                    d = '0';
                } else {
                    ++d;
                    break;
                }
            }
            if (i < 0) {  // carried past the first digit: 999 -> 1000
                number.digits.insert(number.digits.begin(), '1');
                // The new leading digit moves the point: 9.99 at one decimal keeps "99", which
                // becomes "100" with pointPosition 2 and prints as 10.0.
                ++number.pointPosition;
            }
        }
    }
    std::string integerPart;
    std::string fraction;
    // Runs at least once, so 0.25 gets its leading zero; positions past the stored digits put back
    // stripped zeros.
    for (int position = 0; position < std::max(number.pointPosition, 1); ++position) {
        const int index = position;
        // When pointPosition is zero or less, the first stored digit belongs to the fraction and
        // must not appear here as well.
        const bool inDigits = number.pointPosition > 0 && index < static_cast<int>(number.digits.size());
        integerPart += inDigits ? number.digits[static_cast<std::size_t>(index)] : '0';
    }
    for (int place = 0; place < decimals; ++place) {
        // A negative index is a zero between the point and the first digit: for 0.05, place 0
        // gives -1 and place 1 finds the 5.
        const int index = number.pointPosition + place;
        const bool inDigits = index >= 0 && index < static_cast<int>(number.digits.size());
        fraction += inDigits ? number.digits[static_cast<std::size_t>(index)] : '0';
    }
    const bool allZero = integerPart.find_first_not_of('0') == std::string::npos &&
                         fraction.find_first_not_of('0') == std::string::npos;
    std::string out;
    // Decided after rounding, so -0.001 at two decimals prints "0.00" without a sign.
    if (number.negative && !allZero) out += '-';
    if (grouped) {
        AppendGrouped(out, integerPart);
    } else {
        out += integerPart;
    }
    if (decimals > 0) {
        out += '.';
        out += fraction;
    }
    return out;
}

Digits DigitsOf(std::uint64_t magnitude, bool negative) {
    Digits number;
    number.negative = negative;
    if (magnitude == 0) return number;  // no significant digits
    number.digits = Decimal(magnitude);
    // Taken before the trailing zeros are stripped, because they count towards the size of the
    // number.
    number.pointPosition = static_cast<int>(number.digits.size());
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    return number;
}

Digits DigitsOf(double value, int significant) {
    Digits number;
    number.negative = std::signbit(value);
    if (value == 0.0) return number;
    char buffer[64];
    // One digit before the point plus significant - 1 after it gives the wanted count. 2.675f at 7
    // becomes "2.675000e+00", which rounds its binary tail away before Fixed sees it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') number.digits += text[i];
    }
    int exponent = 0;
    const char* expBegin = text.data() + e + 1;
    // to_chars writes a plus sign for exponents of zero and up, but from_chars does not accept
    // one.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    // Scientific form has one digit before the point and Digits has none, hence the added 1.
    number.pointPosition = exponent + 1;
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    return number;
}

std::string WithSign(bool negative, const std::string& digits) {
    // Parentheses select the count-and-character constructor, giving one minus sign or an empty
    // string.
    std::string out(negative ? 1 : 0, '-');
    out += digits;
    return out;
}

std::string FormatInteger(std::int64_t value, bool is32Bit, const NumberFormat& numberFormat,
                          std::string_view formatText) {
    const bool negative = value < 0;
    // Negating the smallest 64-bit value directly would overflow. Adding 1 first gives -(2^63 -
    // 1), which negates within range, and the 1 is added back unsigned.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
    switch (numberFormat.letter) {
        case 0:
        case 'G':
        case 'g':
            return WithSign(negative, Decimal(magnitude));
        case 'D':
        case 'd': {
            std::string digits = Decimal(magnitude);
            // Precision is a minimum digit count that leaves out the sign: -5 with D3 gives
            // "-005".
            if (numberFormat.precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(numberFormat.precision) - digits.size(), '0');
            }
            return WithSign(negative, digits);
        }
        case 'X':
        case 'x': {
            // Hex shows the two's complement bits at the argument's own width: -1 gives eight f
            // digits for a 32-bit value and sixteen for a 64-bit one. Without the narrowing, a
            // negative Int would print as 64 bits.
            const std::uint64_t bits =
                is32Bit ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
            std::string digits(buffer, result.ptr);
            if (numberFormat.letter == 'X') {
                for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
            }
            if (numberFormat.precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(numberFormat.precision) - digits.size(), '0');
            }
            return digits;
        }
        case 'F':
        case 'f':
            return Fixed(DigitsOf(magnitude, negative),
                         numberFormat.precision < 0 ? 2 : numberFormat.precision, false);
        case 'N':
        case 'n':
            return Fixed(DigitsOf(magnitude, negative),
                         numberFormat.precision < 0 ? 2 : numberFormat.precision, true);
        default:
            ThrowInvalidNumberFormat(formatText);
    }
}

std::string FormatFloating(double value, int significant, const NumberFormat& numberFormat,
                           std::string_view formatText) {
    // NaN and the infinities have no digits for DigitsOf to read, so they return here whatever the
    // letter.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    switch (numberFormat.letter) {
        case 0: {
            if (value == 0.0) return "0";  // also for -0
            char buffer[64];
            // The general form chooses fixed or scientific notation and drops trailing zeros, so
            // 0.1f at 7 digits prints "0.1" and a double 1e20 ends up as "1E+20".
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant);
            std::string text(buffer, result.ptr);
            for (char& c : text) c = c == 'e' ? 'E' : c;
            return text;
        }
        case 'F':
        case 'f':
            return Fixed(DigitsOf(value, significant),
                         numberFormat.precision < 0 ? 2 : numberFormat.precision, false);
        case 'N':
        case 'n':
            return Fixed(DigitsOf(value, significant),
                         numberFormat.precision < 0 ? 2 : numberFormat.precision, true);
        // Floating values take F and N in either case; other letters, G, D and X among them,
        // throw.
        default:
            ThrowInvalidNumberFormat(formatText);
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits at `i`; throws when there is none or it is absurdly long.
int ReadNumber(std::string_view format, std::size_t& i) {
    if (i >= format.size() || !IsDigit(format[i])) throw FrameworkException(kInvalidFormat);
    int number = 0;
    while (i < format.size() && IsDigit(format[i])) {
        number = number * 10 + (format[i] - '0');
        // Checked after each digit, so number is below the bound before the next multiplication
        // and cannot overflow.
        if (number >= kMaxAlignment) throw FrameworkException(kInvalidFormat);
        ++i;
    }
    return number;
}

void SkipSpaces(std::string_view format, std::size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

std::string TextFormat::FormatValue(const FormatArg& arg, std::string_view formatText) {
    // Parsed before the kind is looked at, so a malformed specifier throws even for null, bool and
    // string arguments, which otherwise ignore it.
    const NumberFormat numberFormat = ParseNumberFormat(formatText);
    switch (arg.GetKind()) {
        case FormatArg::Kind::Null:
            return {};
        case FormatArg::Kind::Int:
            return FormatInteger(arg.Integer(), true, numberFormat, formatText);
        case FormatArg::Kind::Int64:
            return FormatInteger(arg.Integer(), false, numberFormat, formatText);
        case FormatArg::Kind::Float:
            // Seven digits, because a float widened to double would show its binary tail at
            // fifteen: 0.1f would print as 0.100000001490116.
            return FormatFloating(arg.Floating(), 7, numberFormat, formatText);
        case FormatArg::Kind::Double:
            return FormatFloating(arg.Floating(), 15, numberFormat, formatText);
        case FormatArg::Kind::Bool:
            return arg.Integer() != 0 ? "True" : "False";
        case FormatArg::Kind::String:
            return arg.Text();
    }
    return {};
}

std::string TextFormat::FormatWith(const char* format, std::span<const FormatArg> args) {
    // Tested before the view is made, since a string_view cannot be built from a null pointer.
    if (format == nullptr) throw FrameworkException(kInvalidFormat);
    return FormatWith(std::string_view(format), args);
}

// For example, "{0,6:F2}" with 2.675f reads index 0, alignment 6 and specifier "F2", formats
// "2.68" and puts two spaces in front.
std::string TextFormat::FormatWith(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Outside an item a closing brace is valid only when doubled.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FrameworkException(kInvalidFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // The index must follow the brace directly, since ReadNumber needs a digit at once; spaces
        // are allowed after it.
        const int index = ReadNumber(format, i);
        SkipSpaces(format, i);
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            // The sign is read here because ReadNumber takes digits only; no space may stand
            // between the two.
            const bool left = i < format.size() && format[i] == '-';
            if (left) ++i;
            alignment = ReadNumber(format, i) * (left ? -1 : 1);
            SkipSpaces(format, i);
        }
        std::string numberFormat;
        if (i < format.size() && format[i] == ':') {
            ++i;
            // Doubled braces are literal inside a specifier too, and the first single '}' ends it,
            // with i left there for the check below. So "{0:F2}}" takes the pair as a literal and
            // then throws for want of an end.
            while (true) {
                if (i >= format.size()) throw FrameworkException(kInvalidFormat);
                const char s = format[i];
                if (s == '}') {
                    if (i + 1 < format.size() && format[i + 1] == '}') {
                        numberFormat += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (s == '{') {
                    if (i + 1 < format.size() && format[i + 1] == '{') {
                        numberFormat += '{';
                        i += 2;
                        continue;
                    }
                    throw FrameworkException(kInvalidFormat);
                }
                numberFormat += s;
                ++i;
            }
        }
        if (i >= format.size() || format[i] != '}') throw FrameworkException(kInvalidFormat);
        ++i;
        // ReadNumber accepts no sign, so index cannot be negative and the upper bound is enough.
        if (index >= static_cast<int>(args.size())) {
            throw FrameworkException("Format argument index " + std::to_string(index) + " is out of range (" +
                                     std::to_string(args.size()) + " arguments).");
        }
        const std::string text = FormatValue(args[static_cast<std::size_t>(index)], numberFormat);
        // The alignment is a minimum width in bytes, and longer text is never cut. Positive values
        // pad in front, negative ones behind: 5 with "{0,-3}" gives the digit and two spaces.
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t pad = width > text.size() ? width - text.size() : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += text;
        if (alignment < 0) out.append(pad, ' ');
    }
    return out;
}

}  // namespace appfw
