// TrueType fonts found at run time, picked by the name a text gives: a rounded display font, DejaVu Sans for
// body text and a CJK font, each falling back to the next for text it cannot show; Arabic, Bengali, Japanese
// and Korean text take a Noto font of their script first, shaped by HarfBuzz in its direction.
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

    // The file a font name stands for: "Comfortaa" (also "Display", "Title"), "DejaVu Sans" (also "Body"),
    // "WenQuanYi Micro Hei" (also "CJK"), "Noto Sans Arabic" ("Arabic"), "Noto Nastaliq Urdu" ("Urdu"),
    // "Noto Sans Bengali" ("Bengali") or "Noto Sans CJK JP" / "KR" ("Japanese", "Korean"), matched ignoring
    // case, spaces, '-' and '_'; a name ending in ".ttf", ".otf" or ".ttc" is a file itself. Empty when the
    // name is unknown or its file is not installed.
    static std::string PathFor(std::string_view fontName);

    // The first font with every glyph of the text among the script's Noto font, the named font, DejaVu Sans
    // and the CJK font (the one missing fewest when none has all); an unknown name is DejaVu Sans. The font
    // is set up to shape this text: right to left for Arabic script, with the text's script. Null when no
    // font exists; the first miss logs one warning.
    TTF_Font* ForText(std::string_view fontName, std::string_view utf8, int pixelSize);
    TTF_Font* ForText(std::string_view utf8, int pixelSize) { return ForText({}, utf8, pixelSize); }
    bool HasFonts() const { return !mainPath_.empty() || !cjkPath_.empty(); }

    // Scripts with a font and shaping of their own; the first such letter of a text decides (kana for
    // Japanese, so Han-only text stays with the CJK font; a letter only Urdu writes makes Arabic script
    // Urdu).
    enum class Script { Common, Arabic, Urdu, Bengali, Japanese, Korean };
    static Script ScriptOf(std::string_view utf8);
    static bool IsRightToLeft(Script script) { return script == Script::Arabic || script == Script::Urdu; }
    // The script of the language on show, for text several languages share: Arabic script is Urdu while it is
    // Urdu, Han characters take the Japanese or Korean face while it is one of those. Common by default.
    static void SetLanguageScript(Script script);
    static Script LanguageScript();
    // The text as the shaper takes it: a right-to-left text has its runs of digits and Latin letters
    // reversed, since the shaper does no bidirectional reordering; other text is unchanged.
    static std::string VisualOrder(std::string_view utf8);

private:
    TTF_Font* Open(const std::string& path, int pixelSize, long face = 0);
    void Prepare(TTF_Font* font, Script script);

    std::string mainPath_;
    std::string cjkPath_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size)
    bool ready_ = false;
    bool warned_ = false;
    bool shapingWarned_ = false;
};

}  // namespace engine
