// Very large numbers as short texts with unit letters ("1K", "2M", "2AA").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QV {

class DoubleConvert {
public:
    // Units for 10^3 to 10^27; beyond them two-letter codes "AA" (10^30), "AB" (10^33), ...
    static constexpr std::array<std::string_view, 9> mShowUnit{"K", "M", "B", "T", "P", "E", "Z", "Y", "S"};

    // The grouped text when it is shorter than curLength characters (or the value is below 1000); else the
    // value in its unit (cutLength 3 shows one unit lower), rounded or floored.
    static std::string ToFormat(double value, int curLength, bool isFloor, int cutLength, bool isN0);
    static std::string ToMString(double value) { return ToFormat(value, 4, false, 0, true); }
};

}  // namespace QV
