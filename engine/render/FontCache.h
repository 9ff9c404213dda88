// TrueType fonts found at run time: DejaVu Sans, with a CJK font for text DejaVu cannot show.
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

    // A font that has every glyph of the text (falling back to the CJK font), or null when no font exists;
    // the first miss logs one warning.
    TTF_Font* ForText(std::string_view utf8, int pixelSize);
    bool HasFonts() const { return !mainPath_.empty() || !cjkPath_.empty(); }

private:
    TTF_Font* Open(int which, int pixelSize);

    std::string mainPath_;
    std::string cjkPath_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (0 main / 1 cjk, size)
    bool ready_ = false;
    bool warned_ = false;
};

}  // namespace engine
