// Colours from and to eight-digit hexadecimal texts (AARRGGBB) and integers, and rich-text colour tags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace QV {

class ColorUtils {
public:
    static constexpr engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Hexadecimal AARRGGBB with an optional "0x"; a six-digit text has alpha 0. Text that is not hexadecimal
    // gives defaultColor and a logged error.
    static engine::Color FromString(std::string_view text);
    static engine::Color FromInt(std::uint32_t argb);
    // Components times 255, truncated, alpha in the top byte.
    static std::uint32_t ToInt(engine::Color colour);
    // ToInt as eight uppercase hexadecimal digits.
    static std::string ToString(engine::Color colour);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; all components 0 when it does not parse.
    static engine::Color TryParseHtmlString(std::string_view text);
    static engine::Color RGBA(int r, int g, int b, int a);
};

class WrapColorUtility {
public:
    // "<color=#RRGGBB>text</color>".
    static std::string WrapColor(std::string_view text, engine::Color colour);
};

}  // namespace QV
