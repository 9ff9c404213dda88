// Colour conversions.
#include "framework/core/ColorUtils.h"

#include <charconv>

#include "appfw/utility/TextFormat.h"
#include "engine/core/Log.h"

namespace QV {
namespace {

// Converts colours between float components, a packed 32-bit integer with alpha in the top byte,
// and texts. FromString ends in FromInt and ToString starts from ToInt, so the byte order is fixed
// in those two functions alone. Packing clamps each component to 0 through 255, while unpacking
// only divides by 255.
std::uint32_t Byte(float component) {
    const float scaled = component * 255.0f;
    if (!(scaled > 0.0f)) return 0;  // also NaN
    // The upper limit is tested before the cast, since casting a float too large for the integer
    // type is undefined. A component of 0.5 scales to 127.5 and becomes 127.
    return scaled >= 255.0f ? 255u : static_cast<std::uint32_t>(scaled);
}

}  // namespace

engine::Color ColorUtils::FromString(std::string_view text) {
    // std::from_chars does not accept a "0x" prefix, so it is cut off first.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Comparing end with the end of the text refuses trailing characters, as in "FF00ZZ", which
    // would otherwise parse as FF00. A value beyond 32 bits sets error, and a bare "0x" is caught
    // as empty.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("ColorUtils.FromString: '" + std::string(text) + "' is not a hexadecimal colour");
        return defaultColor;
    }
    return FromInt(value);
}

engine::Color ColorUtils::FromInt(std::uint32_t argb) {
    // 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128/255, about 0.5.
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>((argb >> 24) & 0xFF) / 255.0f};
}

std::uint32_t ColorUtils::ToInt(engine::Color c) {
    return (Byte(c.a) << 24) | (Byte(c.r) << 16) | (Byte(c.g) << 8) | Byte(c.b);
}

std::string ColorUtils::ToString(engine::Color colour) {
    // Widening to 64 bits keeps the value positive when alpha is 128 or more and the top bit is
    // set.
    return appfw::TextFormat::Format("{0:X8}", static_cast<std::int64_t>(ToInt(colour)));
}

engine::Color ColorUtils::TryParseHtmlString(std::string_view text) {
    engine::Color colour;
    if (!engine::Color::TryParseHtmlString(text, colour)) return {0.0f, 0.0f, 0.0f, 0.0f};
    return colour;
}

// Arguments are not clamped: 510 gives a component of 2.
engine::Color ColorUtils::RGBA(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

std::string WrapColorUtility::WrapColor(std::string_view text, engine::Color colour) {
    return "<color=#" + engine::Color::ToHtmlStringRGB(colour) + ">" + std::string(text) + "</color>";
}

}  // namespace QV
