// Colour indexing and html colour text parsing/printing.
#include "engine/math/Color.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Gives indexed access to colour channels and converts colours to and from html text. Parsing
// treats text starting with '#' as hex digits and looks up anything else in a name table; both
// routes fill a Color32 that is converted at the end. Printing goes the other way, through Color32
// bytes and two hex digits for each channel. Bad indexes are logged and diverted to one shared
// float.
float g_badIndexSink = 0.0f;

float& BadIndex(int i) {
    Log::Error("Color index out of range: " + std::to_string(i));
    // The reset discards whatever was written through an earlier bad index: after c[7] = 0.5f, the
    // next bad read still gives 0.
    g_badIndexSink = 0.0f;
    return g_badIndexSink;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The size must match the number of entries. Spare slots would have empty names, and an empty text
// would then match one of them.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {0xFF, 0x00, 0x00}},       {"cyan", {0x00, 0xFF, 0xFF}},      {"blue", {0x00, 0x00, 0xFF}},
    {"darkblue", {0x00, 0x00, 0x8B}},  {"lightblue", {0xAD, 0xD8, 0xE6}}, {"purple", {0x80, 0x00, 0x80}},
    {"yellow", {0xFF, 0xFF, 0x00}},    {"lime", {0x00, 0xFF, 0x00}},      {"fuchsia", {0xFF, 0x00, 0xFF}},
    {"white", {0xFF, 0xFF, 0xFF}},     {"silver", {0xC0, 0xC0, 0xC0}},    {"grey", {0x80, 0x80, 0x80}},
    {"black", {0x00, 0x00, 0x00}},     {"orange", {0xFF, 0xA5, 0x00}},    {"brown", {0xA5, 0x2A, 0x2A}},
    {"maroon", {0x80, 0x00, 0x00}},    {"green", {0x00, 0x80, 0x00}},     {"olive", {0x80, 0x80, 0x00}},
    {"navy", {0x00, 0x00, 0x80}},      {"teal", {0x00, 0x80, 0x80}},      {"aqua", {0x00, 0xFF, 0xFF}},
    {"magenta", {0xFF, 0x00, 0xFF}},
}};

// Returns -1 for a character that is not a hex digit, which ParseHex checks before using the
// value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Handles ASCII letters only, so matching names does not depend on the locale.
char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

bool ParseHex(std::string_view digits, Color32& out) {
    const std::size_t n = digits.size();
    // The leading '#' is already gone: 3 or 4 digits are the short form, 6 or 8 the long one. The
    // even and odd lengths between are refused.
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = HexDigit(digits[i]);
        if (d[i] < 0) return false;
    }
    // Alpha starts opaque, so the forms without an alpha part leave it at 255.
    std::array<std::uint8_t, 4> ch{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < channels; ++c) {
        // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88". So "F80" gives
        // 255, 136, 0, and "80" in the long form gives 8 * 16 + 0 = 128.
        ch[c] = shortForm ? static_cast<std::uint8_t>(d[c] * 17) : static_cast<std::uint8_t>(d[2 * c] * 16 + d[2 * c + 1]);
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

void AppendHexByte(std::string& s, std::uint8_t v) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // The high half comes first: 0xA5 gives 'A' and then '5'.
    s.push_back(kDigits[v >> 4]);
    s.push_back(kDigits[v & 0x0F]);
}

}  // namespace

float& Color::operator[](int i) {
    switch (i) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return BadIndex(i);
    }
}

float Color::operator[](int i) const {
    switch (i) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return BadIndex(i);
    }
}

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    Color32 parsed;
    bool ok = false;
    if (!text.empty() && text.front() == '#') {
        ok = ParseHex(text.substr(1), parsed);
    } else {
        // The text is not trimmed, and hex digits without '#' land here and match no name.
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                parsed = named.value;
                ok = true;
                break;
            }
        }
    }
    // out is written on failure too, as transparent black, so callers must go by the return value
    // to tell it from a parsed colour.
    out = ok ? Color(parsed) : Color{0.0f, 0.0f, 0.0f, 0.0f};
    return ok;
}

// The result has no '#', so one must be put in front before TryParseHtmlString can read it back as
// hex.
std::string Color::ToHtmlStringRGB(Color c) {
    const Color32 b32 = c;
    std::string s;
    s.reserve(6);
    AppendHexByte(s, b32.r);
    AppendHexByte(s, b32.g);
    AppendHexByte(s, b32.b);
    return s;
}

std::string Color::ToHtmlStringRGBA(Color c) {
    std::string s = ToHtmlStringRGB(c);
    AppendHexByte(s, Color32(c).a);
    return s;
}

}  // namespace engine
