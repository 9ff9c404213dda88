// Big-number texts with unit letters, scientific-notation expansion, list extremes and cents to dollars.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace QV {

class MathUtils {
public:
    // One unit per power of 1000; beyond "S" two letters of m_showUnit1 ("aa", "ab", ...).
    static constexpr std::array<std::string_view, 9> m_showUnit{"K", "M", "B", "T", "P", "E", "Z", "Y", "S"};
    static constexpr std::array<char, 26> m_showUnit1{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                                      'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

    static int GetRandNumber(int min, int max);
    static float Distance(engine::Vector3 p1, engine::Vector3 p2);
    static float Distance(std::span<const engine::Vector3> points);
    // The largest (smallest) element; an empty list gives 0 and a logged error. defaultMinValue is unused.
    static int GetMaxValue(std::span<const int> values);
    static int GetMinValue(std::span<const int> values, int defaultMinValue = 0);

    static double CentToDollar(std::int64_t cent) { return static_cast<double>(cent) * 0.01; }
    // Two decimals, halves away from zero, shortest text with a decimal point: 1999 -> "19.99", 100 -> "1".
    static std::string CentToDollarString(std::int64_t cent);

    // The whole-number digits of a number text, expanding an exponent: "1.5E+20" -> "15" and 19 zeros.
    static std::string ScientificNotationByString(std::string_view text);
    static std::string ScientificNotation(double value);
    // Digits in groups of three with a unit: ("1234567", 1, ',') -> "1M", digit 2 -> "1,234K".
    static std::string GetFormattedData(std::string_view value, int digit, char mark);
    static std::string GetFormattedData(double value, int digit, char mark);
    // The value over its power of 1000 with 1 to 3 decimals and the unit: (1234567, 2) -> "1.23M".
    static std::string DoubleToUnit(float value, int digit);
    // Text that is not a number gives "0" and a logged error.
    static std::string StringToUnit(std::string_view value, int digit);
    // "1.5K" -> 1500; text that is not a number gives 0 and a logged error.
    static double UnitToDouble(std::string_view text);
    // As UnitToDouble, but NaN for text that is not a number.
    static double ScientificNotation(std::string_view text);
};

}  // namespace QV
