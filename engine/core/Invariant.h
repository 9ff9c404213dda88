// Locale-independent number parsing and printing: '.' decimal point, no grouping, whatever the global locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Parses a whole decimal number; surrounding blanks and one leading '+' are allowed, anything else fails.
// Floats reject infinities, NaN and out-of-range values; `out` is left untouched on failure.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);

// Shortest text that reads back as the same value: "1.5", "2", "0.1", "1e+20".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(std::int64_t value);

}  // namespace engine
