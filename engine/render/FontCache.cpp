// Font lookup by name and glyph coverage; SDL_ttf is initialised per cache (it counts its users).
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace engine {
namespace {

// Finds an SDL_ttf font that can show a given text and sets it up for shaping. ForText turns the
// font name into a path, works out the script from the text and g_languageScript, then tries up to
// four candidate files and keeps the one lacking the fewest glyphs. Open caches fonts by file,
// face and size, so a returned pointer is shared and stays owned by the cache until its destructor
// runs. Prepare alters that shared font, so a text must be shaped before the same font is fetched
// for another script. VisualOrder is a separate step that ForText does not run.
constexpr const char* kMainFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr const char* kCjkFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                     "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};
constexpr const char* kDisplayFonts[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"};
constexpr const char* kBoldFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
// Scripts DejaVu and WenQuanYi cannot shape or show well (Debian's fonts-noto-core and fonts-noto-cjk).
constexpr const char* kArabicFonts[] = {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"};
constexpr const char* kArabicBoldFonts[] = {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"};
constexpr const char* kUrduFonts[] = {"/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf"};
constexpr const char* kUrduBoldFonts[] = {"/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Bold.ttf"};
constexpr const char* kBengaliFonts[] = {"/usr/share/fonts/truetype/noto/NotoSansBengali-Regular.ttf"};
constexpr const char* kBengaliBoldFonts[] = {"/usr/share/fonts/truetype/noto/NotoSansBengali-Bold.ttf"};
constexpr const char* kNotoCjkFonts[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
constexpr const char* kNotoCjkBoldFonts[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
// Faces of the Noto CJK collection.
constexpr long kJapaneseFace = 0;
constexpr long kKoreanFace = 1;

// Font names folded for matching: lower case without spaces, '-' and '_'.
std::string Folded(std::string_view name) {
    // Letters are lowered by ASCII arithmetic, so the locale has no effect: "DejaVu Sans" and
    // "dejavu-sans" both give "dejavusans". Dots are kept, so PathFor can still see a ".ttf"
    // ending.
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '-' || c == '_') continue;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

// The size test must come first: without it the unsigned subtraction would wrap for a short name
// and substr would throw.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Array order is preference, and an empty string means none of the paths exists. The error_code
// overload turns a file system error into "absent" instead of an exception.
template <size_t N>
std::string FirstExisting(const char* const (&paths)[N]) {
    std::error_code ec;
    for (const char* p : paths) {
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

// Next code point of UTF-8 text; malformed bytes read as U+FFFD one byte at a time.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    // Needs i < s.size(). Each path below advances i by at least one byte, which is what ends the
    // callers' loops.
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xD9 starts two bytes, 0xE4 three. A stray
    // continuation byte gives 0, and a sequence cut off by the end of the text is handled the same
    // way.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits; each following byte then adds six. For D9 B9: 0xD9 &
    // 0x1F = 0x19, shifted to 0x640, plus 0x39 gives U+0679.
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (int k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
    i += static_cast<size_t>(len);
    return cp;
}

bool In(uint32_t cp, uint32_t lo, uint32_t hi) {
    return cp >= lo && cp <= hi;
}

bool IsArabic(uint32_t cp) {
    return In(cp, 0x0600, 0x06FF) || In(cp, 0x0750, 0x077F) || In(cp, 0x08A0, 0x08FF) ||
           In(cp, 0xFB50, 0xFDFF) || In(cp, 0xFE70, 0xFEFF);
}

// Letters Urdu writes and Arabic does not (Urdu text takes the Nastaliq font).
bool IsUrduLetter(uint32_t cp) {
    switch (cp) {
        case 0x0679:
        case 0x0688:
        case 0x0691:
        case 0x06BA:
        case 0x06BE:
        case 0x06C1:
        case 0x06CC:
        case 0x06D2:
        case 0x06A9:
        case 0x06AF:
            return true;
        default:
            return false;
    }
}

// Matches ASCII only, so no byte of a multi-byte character joins a run and VisualOrder can reverse
// bytes without breaking UTF-8.
bool IsLeftToRightRunChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Joins two letters or digits into one left-to-right run ("3.5", "10:30", "2/5").
bool IsRunJoiner(char c) {
    return c == '.' || c == ',' || c == ':' || c == '/' || c == '%' || c == '+' || c == '-';
}

// Gives the four-letter script tag that Prepare passes to SDL_ttf. Urdu shares the Arabic tag
// because it differs here in font, not in script.
const char* ScriptTag(FontCache::Script script) {
    switch (script) {
        case FontCache::Script::Arabic:
        case FontCache::Script::Urdu:
            return "Arab";
        case FontCache::Script::Bengali:
            return "Beng";
        case FontCache::Script::Japanese:
            return "Hira";
        case FontCache::Script::Korean:
            return "Hang";
        case FontCache::Script::Common:
            break;
    }
    return "Zzzz";  // unknown: HarfBuzz picks its default shaper, as before any script was set
}

}  // namespace

namespace {
// Shared by all FontCache objects in the process, unlike the font maps, which belong to each
// cache.
FontCache::Script g_languageScript = FontCache::Script::Common;

// Also true for CJK punctuation (U+3000 block) and full-width forms, so a text of those alone
// follows the language's face too.
bool HasHan(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (In(cp, 0x4E00, 0x9FFF) || In(cp, 0x3400, 0x4DBF) || In(cp, 0x3000, 0x303F) ||
            In(cp, 0xFF00, 0xFF65))
            return true;
    }
    return false;
}
}  // namespace

void FontCache::SetLanguageScript(Script script) {
    g_languageScript = script;
    // Only a value other than the default needs undoing, so the reset callback is registered just
    // for those.
    if (script != Script::Common)
        ProcessReset::Register(&g_languageScript, [] { g_languageScript = Script::Common; });
}

FontCache::Script FontCache::LanguageScript() {
    return g_languageScript;
}

FontCache::Script FontCache::ScriptOf(std::string_view utf8) {
    bool arabic = false;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        // Tested before IsArabic because these letters lie inside its ranges; the other way round
        // Urdu would never be found.
        if (IsUrduLetter(cp)) return Script::Urdu;
        if (IsArabic(cp)) {
            arabic = true;
            continue;
        }
        // Once Arabic script is seen, only an Urdu letter can still change the answer, so the scan
        // goes on but ignores Bengali, kana and Hangul.
        if (arabic) continue;
        if (In(cp, 0x0980, 0x09FF)) return Script::Bengali;
        if (In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0xFF66, 0xFF9F))
            return Script::Japanese;
        if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xAC00, 0xD7AF)) return Script::Korean;
    }
    return arabic ? Script::Arabic : Script::Common;
}

std::string FontCache::VisualOrder(std::string_view utf8) {
    std::string out(utf8);
    if (!IsRightToLeft(ScriptOf(utf8))) return out;
    // The shaper lays a right-to-left text out backwards, digits and Latin letters too: each run of them is
    // reversed first, so numbers and words such as "x3" read left to right inside the line.
    size_t i = 0;
    while (i < out.size()) {
        if (!IsLeftToRightRunChar(out[i])) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        // A joiner extends the run only when a letter or digit follows, so a full stop after a
        // number stays outside; '%' is also taken at the end of a run, as in "50%".
        while (end < out.size() &&
               (IsLeftToRightRunChar(out[end]) ||
                (IsRunJoiner(out[end]) &&
                 ((end + 1 < out.size() && IsLeftToRightRunChar(out[end + 1])) || out[end] == '%')))) {
            ++end;
        }
        // "3.5" becomes "5.3" and "50%" becomes "%05"; the right-to-left layout then shows them
        // the right way round.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                     out.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return out;
}

FontCache::FontCache() {
    // These two paths are looked up once and kept, so HasFonts does not touch the disk; the other
    // lists are searched again on each use.
    mainPath_ = FirstExisting(kMainFonts);
    cjkPath_ = FirstExisting(kCjkFonts);
    if (TTF_Init() != 0) {
        Log::Warning(std::string("FontCache: SDL_ttf failed to start, text is not drawn: ") + TTF_GetError());
        warned_ = true;
        return;
    }
    ready_ = true;
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit. Null entries are failed opens that Open remembered.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    // Balances the constructor's TTF_Init, so it is skipped when that call failed.
    if (ready_) TTF_Quit();
}

std::string FontCache::PathFor(std::string_view fontName) {
    const std::string name = Folded(fontName);
    if (name.empty()) return {};
    if (EndsWith(name, ".ttf") || EndsWith(name, ".otf") || EndsWith(name, ".ttc")) {
        std::error_code ec;
        // Uses the name as given, not the folded one, since folding would drop spaces and dashes
        // and change the case of a real path.
        const std::string path(fontName);
        return std::filesystem::is_regular_file(path, ec) ? path : std::string();
    }
    if (name == "comfortaa" || name == "comfortaabold" || name == "display" || name == "title") {
        return FirstExisting(kDisplayFonts);
    }
    if (name == "dejavusans" || name == "dejavu" || name == "body") return FirstExisting(kMainFonts);
    if (name == "dejavusansbold" || name == "bold") return FirstExisting(kBoldFonts);
    if (name == "wenquanyimicrohei" || name == "wqymicrohei" || name == "cjk")
        return FirstExisting(kCjkFonts);
    if (name == "notosansarabic" || name == "arabic") return FirstExisting(kArabicFonts);
    if (name == "notonastaliqurdu" || name == "urdu") return FirstExisting(kUrduFonts);
    if (name == "notosansbengali" || name == "bengali") return FirstExisting(kBengaliFonts);
    if (name == "notosanscjkjp" || name == "japanese" || name == "notosanscjkkr" || name == "korean")
        return FirstExisting(kNotoCjkFonts);
    return {};
}

TTF_Font* FontCache::Open(const std::string& path, int pixelSize, long face) {
    // The face is part of the key because one .ttc file holds several fonts, such as the Japanese
    // and Korean ones.
    const auto key = std::make_pair(path + '#' + std::to_string(face), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), pixelSize, face);
    if (!font && !path.empty()) Log::Warning("FontCache: cannot open " + path + ": " + TTF_GetError());
    // A failure is stored as null too, so a bad file is tried and logged once per face and size,
    // not on each draw.
    fonts_[key] = font;
    return font;
}

TTF_Font* FontCache::ForText(std::string_view fontName, std::string_view utf8, int pixelSize) {
    if (!ready_) return nullptr;
    if (!HasFonts()) {
        if (!warned_)
            Log::Warning("FontCache: no font found (DejaVu Sans, WenQuanYi Micro Hei); text is not drawn.");
        warned_ = true;
        return nullptr;
    }
    // Glyphs of the text the font lacks.
    const auto missing = [&](TTF_Font* font) {
        // Counts occurrences, not distinct characters: a missing letter used three times adds 3.
        // Empty text gives 0, so the first candidate that opens wins.
        int count = 0;
        for (size_t i = 0; i < utf8.size();) {
            if (TTF_GlyphIsProvided32(font, NextCodePoint(utf8, i)) == 0) ++count;
        }
        return count;
    };
    const std::string named = PathFor(fontName);
    // Boldness is read from the resolved file: the display and bold fonts ask for the bold variant
    // of the script's font.
    const bool bold =
        !named.empty() && (named == FirstExisting(kDisplayFonts) || named == FirstExisting(kBoldFonts));
    Script script = ScriptOf(utf8);
    // Arabic script without an Urdu-only letter looks like Arabic to ScriptOf; the language on
    // show settles it.
    if (script == Script::Arabic && g_languageScript == Script::Urdu) script = Script::Urdu;
    // Han characters alone leave the script Common, so the language picks the face. Kana or Hangul
    // in the text has already decided and is not overridden.
    if (script == Script::Common &&
        (g_languageScript == Script::Japanese || g_languageScript == Script::Korean) && HasHan(utf8))
        script = g_languageScript;
    // The script's own font first, then the named font, DejaVu Sans and the CJK font.
    std::pair<std::string, long> candidates[4] = {{}, {named, 0}, {mainPath_, 0}, {cjkPath_, 0}};
    switch (script) {
        case Script::Arabic:
            candidates[0] = {FirstExisting(bold ? kArabicBoldFonts : kArabicFonts), 0};
            break;
        case Script::Urdu:
            candidates[0] = {FirstExisting(bold ? kUrduBoldFonts : kUrduFonts), 0};
            break;
        case Script::Bengali:
            candidates[0] = {FirstExisting(bold ? kBengaliBoldFonts : kBengaliFonts), 0};
            break;
        case Script::Japanese:
        case Script::Korean:
            candidates[0] = {FirstExisting(bold ? kNotoCjkBoldFonts : kNotoCjkFonts),
                             script == Script::Japanese ? kJapaneseFace : kKoreanFace};
            break;
        case Script::Common:
            break;
    }
    TTF_Font* best = nullptr;
    int bestMissing = 0;
    for (const auto& [path, face] : candidates) {
        // Empty means no script font applies, the name is unknown or the file is not installed.
        if (path.empty()) continue;
        TTF_Font* font = Open(path, pixelSize, face);
        if (!font) continue;
        const int m = missing(font);
        // The strict comparison lets the earlier candidate win a tie: with 2, 1 and 1 glyphs
        // missing, the second is kept.
        if (!best || m < bestMissing) {
            best = font;
            bestMissing = m;
        }
        if (m == 0) break;
    }
    // Runs on each call, cached font or not, because the last text may have left another direction
    // or script on it.
    if (best) Prepare(best, script);
    return best;
}

void FontCache::Prepare(TTF_Font* font, Script script) {
    // Fonts are shared by every text of their size, so each text sets the shaping it needs.
    const bool rtl = IsRightToLeft(script);
    // A failed direction call skips the script call. The flag limits the log to one line per
    // cache, while the font is still returned and used.
    if ((TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) != 0 ||
         TTF_SetFontScriptName(font, ScriptTag(script)) != 0) &&
        !shapingWarned_) {
        shapingWarned_ = true;
        Log::Warning(std::string("FontCache: SDL_ttf cannot shape text (built without HarfBuzz?): ") +
                     TTF_GetError());
    }
}

}  // namespace engine
