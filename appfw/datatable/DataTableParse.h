// Column parsers for text rows, all in the invariant number format whatever the process locale.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace appfw {

// Each gives nothing for text that is not wholly the value; spaces around a value are allowed.

// Decimal 32-bit integer with an optional sign.
std::optional<std::int32_t> ParseInt32(std::string_view text);
// Finite float with "." as decimal point, optional sign and exponent, "," between groups of three digits.
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// Composite values: exactly the listed number of comma-separated parts.
std::optional<engine::Vector2> ParseVector2(std::string_view text);        // x,y
std::optional<engine::Vector3> ParseVector3(std::string_view text);        // x,y,z
std::optional<engine::Vector4> ParseVector4(std::string_view text);        // x,y,z,w
std::optional<engine::Quaternion> ParseQuaternion(std::string_view text);  // x,y,z,w
std::optional<engine::Rect> ParseRect(std::string_view text);              // x,y,width,height
std::optional<engine::Color> ParseColor(std::string_view text);            // r,g,b,a as floats
std::optional<engine::Color32> ParseColor32(std::string_view text);        // r,g,b,a as 0-255

}  // namespace appfw
