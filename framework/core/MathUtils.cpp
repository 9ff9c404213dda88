// Number texts in the invariant format (a "." decimal point whatever the device culture).
#include "framework/core/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "appfw/utility/TextFormat.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "framework/core/QVMath.h"
#include "framework/core/QVStringExt.h"

namespace QV {
namespace {

// Shortens large numbers to a few digits with a unit, and reads single-letter units back.
// GetFormattedData works on the digits as text, expanding an exponent first and taking the unit
// from the count of three-digit groups, while DoubleToUnit takes it from the decimal exponent and
// divides. Both directions use the position in m_showUnit as the power of 1000, so reordering that
// table changes what existing texts mean.
bool HasExponent(std::string_view text) { return text.find_first_of("Ee") != std::string_view::npos; }

// The exponent after the 'E' of a number text (all its digits and sign).
int ExponentOf(std::string_view text) {
    // The text must hold an exponent, which callers check with HasExponent. Without one, e + 1
    // wraps round to 0 and the whole text would be parsed.
    const std::size_t e = text.find_first_of("Ee");
    int value = 0;
    engine::TryParseInt(text.substr(e + 1), value);
    return value;
}

// Index of the unit letter of m_showUnit at the end of the text, or -1.
int UnitIndex(std::string_view text) {
    if (text.empty()) return -1;
    const std::string_view last = text.substr(text.size() - 1);
    for (std::size_t k = 0; k < MathUtils::m_showUnit.size(); ++k) {
        // The compare is case-sensitive, so "2k" has no unit here.
        if (MathUtils::m_showUnit[k] == last) return static_cast<int>(k);
    }
    return -1;
}

std::optional<double> ParseWithUnit(std::string_view text) {
    double value = 0.0;
    // The whole text is tried first, so an ordinary exponent such as "1E+5" is read as a number
    // before its letters can count as a unit.
    if (engine::TryParseDouble(text, value)) return value;
    const int k = UnitIndex(text);
    if (k < 0 || !engine::TryParseDouble(text.substr(0, text.size() - 1), value)) return std::nullopt;
    // K has index 0 and stands for 10^3, hence the + 3: "2M" has k = 1 and gives 2 * 10^6.
    // Two-letter units such as "aa" are not read back.
    return value * std::pow(10.0, 3 * k + 3);
}

}  // namespace

int MathUtils::GetRandNumber(int min, int max) { return QVMath::RandomRange(min, max); }
float MathUtils::Distance(engine::Vector3 p1, engine::Vector3 p2) { return QVMath::Distance(p1, p2); }
float MathUtils::Distance(std::span<const engine::Vector3> points) { return QVMath::Distance(points); }

int MathUtils::GetMaxValue(std::span<const int> values) {
    // On an empty span max_element returns the end, which must not be dereferenced.
    if (values.empty()) {
        engine::Log::Error("MathUtils.GetMaxValue: the list is empty");
        return 0;
    }
    return *std::max_element(values.begin(), values.end());
}

int MathUtils::GetMinValue(std::span<const int> values, int) {
    if (values.empty()) {
        engine::Log::Error("MathUtils.GetMinValue: the list is empty");
        return 0;
    }
    return *std::min_element(values.begin(), values.end());
}

std::string MathUtils::CentToDollarString(std::int64_t cent) {
    // Whole cents are exact, so rounding to two decimals only fixes the binary form of cent * 0.01.
    const double dollars = std::round(CentToDollar(cent) * 100.0) / 100.0;
    return engine::FormatDouble(dollars);
}

std::string MathUtils::ScientificNotationByString(std::string_view text) {
    const std::size_t point = text.find('.');
    std::string head = point == std::string_view::npos ? std::string() : std::string(text.substr(0, point));
    std::string_view tail = point == std::string_view::npos ? text : text.substr(point + 1);
    if (HasExponent(tail)) {
        const std::size_t e = tail.find_first_of("Ee");
        const std::string_view digits = tail.substr(0, e);
        head += digits;
        const int exponent = ExponentOf(tail);
        if (exponent < 0) return "0";  // a number below one has no whole digits
        // Digits after the point already use up part of the exponent. "2E+3" has no point, so all
        // 3 zeros are added and the result is "2000".
        const int pointDigits = point == std::string_view::npos ? 0 : static_cast<int>(digits.size());
        const int zeros = exponent - pointDigits;
        if (zeros >= 0) {
            head.append(static_cast<std::size_t>(zeros), '0');
        } else {
            // More decimals than the exponent covers are cut, not rounded: "1.2345E+2" joins to
            // "12345", zeros is -2, and "123" remains.
            head.resize(head.size() - std::min(head.size(), static_cast<std::size_t>(-zeros)));
        }
        return head.empty() ? "0" : head;
    }
    return head.empty() ? std::string(tail) : head;
}

std::string MathUtils::ScientificNotation(double value) {
    return ScientificNotationByString(engine::FormatDouble(value));
}

std::string MathUtils::GetFormattedData(std::string_view value, int digit, char mark) {
    // The sign and any fraction stay out of the groups, so "-123" is not read as four digits.
    std::string_view sign;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        sign = value.substr(0, 1);
        value.remove_prefix(1);
    }
    std::string text(value);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("e+") != std::string::npos) {
        double parsed = 0.0;
        if (engine::TryParseDouble(text, parsed)) text = ScientificNotation(parsed);
    }
    const std::size_t point = text.find('.');
    if (point != std::string::npos && lower.find("e+") == std::string::npos) text.resize(point);
    // Short numbers keep their fraction: "12.5" is cut to "12" for the length test, but the
    // untouched value is returned.
    if (text.size() < 4) return std::string(sign) + std::string(point == std::string::npos ? text : value);
    // Going from the right keeps the positions still to come valid: "1234567" gets marks at 4 and
    // then 1, giving "1,234,567".
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(static_cast<std::size_t>(at), 1, mark);
    }
    const auto groups = QVStringExt::Split(text, mark);
    // The unit stands for the groups that are not shown. Three groups with digit 1 give index 1,
    // "M"; with digit 2 they give index 0, "K".
    const int index = static_cast<int>(groups.size()) - digit - 1;
    std::string unit;
    if (index >= 0 && index < 9) {
        unit = m_showUnit[static_cast<std::size_t>(index)];
    } else if (index >= 9) {
        // Index 9 gives "aa", 10 gives "ab" and 35 gives "ba". The limit of 25 keeps the first
        // letter inside the table.
        const auto high = static_cast<std::size_t>(std::min((index - 9) / 26, 25));
        unit = {m_showUnit1[high], m_showUnit1[static_cast<std::size_t>((index - 9) % 26)]};
    }
    // Dropped groups are cut off without rounding, so "1999" with digit 1 gives "1K".
    if (digit == 1 || groups.size() == 1) return std::string(sign) + std::string(groups[0]) + unit;
    return std::string(sign) + std::string(groups[0]) + mark + std::string(groups[1]) + unit;
}

std::string MathUtils::GetFormattedData(double value, int digit, char mark) {
    // The expansion keeps whole digits only, so 12.5 gives "12" here, while the text "12.5" passed
    // to the other overload keeps its fraction.
    return GetFormattedData(ScientificNotation(value), digit, mark);
}

std::string MathUtils::DoubleToUnit(float value, int digit) {
    const std::string text = engine::FormatFloat(value);
    // The exponent counts the whole digits only: a fraction or a sign does not make 12.5 a thousand.
    int e = 0;
    if (HasExponent(text)) {
        e = ExponentOf(text);
    } else {
        std::string_view whole(text);
        if (!whole.empty() && whole.front() == '-') whole.remove_prefix(1);
        whole = whole.substr(0, whole.find('.'));
        e = static_cast<int>(whole.size()) - 1;
    }
    // Values below one can have a negative exponent; they are treated as having no unit.
    if (e < 0) e = 0;
    // For 1234567 e is 6, so k is 2: the divisor is 10^6 and the unit is entry k - 1, "M".
    const int k = e / 3;
    if (k - 1 >= static_cast<int>(m_showUnit.size())) {
        engine::Log::Error("MathUtils.DoubleToUnit: the value is beyond the largest unit");
        return text;
    }
    const std::string unit = e >= 3 ? std::string(m_showUnit[static_cast<std::size_t>(k - 1)]) : std::string();
    const float q = value / static_cast<float>(std::pow(10.0, 3 * k));
    // A whole quotient is written without decimals whatever digit says: 2000 gives "2K".
    if (q == std::floor(q)) return engine::FormatFloat(q) + unit;
    if (digit >= 1 && digit <= 3) {
        static constexpr const char* kFormats[] = {"{0:F1}", "{0:F2}", "{0:F3}"};
        return appfw::TextFormat::Format(kFormats[digit - 1], q) + unit;
    }
    // Reached when digit is outside 1 to 3 and the quotient is not whole; the full number comes
    // back without a unit.
    return text;
}

std::string MathUtils::StringToUnit(std::string_view value, int digit) {
    float parsed = 0.0f;
    if (!engine::TryParseFloat(value, parsed)) {
        engine::Log::Error("MathUtils.StringToUnit: the text is not a number");
        return "0";
    }
    return DoubleToUnit(parsed, digit);
}

double MathUtils::UnitToDouble(std::string_view text) {
    if (const auto value = ParseWithUnit(text)) return *value;
    engine::Log::Error("MathUtils.UnitToDouble: the text is not a number");
    return 0.0;
}

double MathUtils::ScientificNotation(std::string_view text) {
    // NaN keeps bad text apart from a real 0; callers need std::isnan, as NaN equals nothing.
    return ParseWithUnit(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace QV
