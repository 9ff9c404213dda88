// TrueType fonts found at run time, picked by the name a text gives: a rounded display font, DejaVu Sans for
// body text and a CJK font, each falling back to the next for text it cannot show.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The file a font name stands for: "Comfortaa" (also "Display", "Title"), "DejaVu Sans" (also "Body") or
    // "WenQuanYi Micro Hei" (also "CJK"), matched ignoring case, spaces, '-' and '_'; a name ending in
    // ".ttf",
    // ".otf" or ".ttc" is a file itself. Empty when the name is unknown or its file is not installed.
    static std::string PathFor(std::string_view fontName);

    // The named font when it has every glyph of the text, else DejaVu Sans, else the CJK font (the first that
    // covers the text; the named or main font when none does); an unknown name is DejaVu Sans. Null when no
    // font exists; the first miss logs one warning.
    TTF_Font* ForText(std::string_view fontName, std::string_view utf8, int pixelSize);
    TTF_Font* ForText(std::string_view utf8, int pixelSize) { return ForText({}, utf8, pixelSize); }
    bool HasFonts() const { return !mainPath_.empty() || !cjkPath_.empty(); }

private:
    TTF_Font* Open(const std::string& path, int pixelSize);

    std::string mainPath_;
    std::string cjkPath_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size)
    bool ready_ = false;
    bool warned_ = false;
};

}  // namespace engine
