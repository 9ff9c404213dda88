// Font lookup by name and glyph coverage; SDL_ttf is initialised per cache (it counts its users).
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kMainFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr const char* kCjkFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                     "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};
constexpr const char* kDisplayFonts[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"};
constexpr const char* kBoldFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// Font names folded for matching: lower case without spaces, '-' and '_'.
std::string Folded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '-' || c == '_') continue;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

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
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (int k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
    i += static_cast<size_t>(len);
    return cp;
}

}  // namespace

FontCache::FontCache() {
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
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

std::string FontCache::PathFor(std::string_view fontName) {
    const std::string name = Folded(fontName);
    if (name.empty()) return {};
    if (EndsWith(name, ".ttf") || EndsWith(name, ".otf") || EndsWith(name, ".ttc")) {
        std::error_code ec;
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
    return {};
}

TTF_Font* FontCache::Open(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !path.empty()) Log::Warning("FontCache: cannot open " + path + ": " + TTF_GetError());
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
        int count = 0;
        for (size_t i = 0; i < utf8.size();) {
            if (TTF_GlyphIsProvided32(font, NextCodePoint(utf8, i)) == 0) ++count;
        }
        return count;
    };
    TTF_Font* best = nullptr;
    int bestMissing = 0;
    for (const std::string& path : {PathFor(fontName), mainPath_, cjkPath_}) {
        if (path.empty()) continue;
        TTF_Font* font = Open(path, pixelSize);
        if (!font) continue;
        const int m = missing(font);
        if (m == 0) return font;
        if (!best || m < bestMissing) {
            best = font;
            bestMissing = m;
        }
    }
    return best;
}

}  // namespace engine
