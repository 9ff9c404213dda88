// Big-number texts.
#include "framework/core/DoubleConvert.h"

#include <cmath>

#include "appfw/utility/TextFormat.h"
#include "engine/core/Invariant.h"

namespace QV {

// Shortens a number only when its plain text has at least curLength characters; the power of ten
// then picks the unit and the divisor together. Values whose logarithm is not finite or is below 3
// keep the plain text.
std::string DoubleConvert::ToFormat(double value, int curLength, bool isFloor, int cutLength, bool isN0) {
    const std::string plain = isN0 ? appfw::TextFormat::Format("{0:N0}", value) : engine::FormatDouble(value);
    if (static_cast<int>(plain.size()) < curLength) return plain;
    const double logarithm = std::log10(value);
    if (!std::isfinite(logarithm) || logarithm < 3.0) return plain;  // also below 1000 and negative values
    const int e = static_cast<int>(logarithm);
    // For 1,234,567, e is 6: cutLength 0 gives c = 6 and "1M", cutLength 3 gives c = 3 and,
    // floored, "1,234K".
    const int c = 3 * (e / 3) - cutLength;
    if (c < 3) return plain;
    std::string unit;
    if (c <= 27) {
        unit = mShowUnit[static_cast<std::size_t>(c / 3 - 1)];
    } else {
        // "AA" to "AZ", then "BA" onwards for the values beyond 10^105.
        const int d = (c - 28) / 3;
        unit.push_back(static_cast<char>('A' + std::min(d / 26, 25)));
        unit.push_back(static_cast<char>('A' + d % 26));
    }
    double number = value / std::pow(10.0, c);
    if (isFloor) number = std::floor(number);
    return appfw::TextFormat::Format("{0:N0}{1}", number, unit);
}

}  // namespace QV
