// A text drawn in a rect: font, size, alignment, line wrapping, with measured preferred sizes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    static constexpr const char* kDefaultFont = "Arial";

    Text() = default;
    Text(const Text& other) = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // The font every text without its own uses (one main font for all forms).
    static const std::string& MainFont();
    static void SetMainFont(std::string font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);  // at least 1
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Wraps at the rect's width; off, lines overflow.
    bool WrapHorizontal() const { return wrap_; }
    void SetWrapHorizontal(bool wrap) { wrap_ = wrap; }

    // Canvas units of one character at this text's size (a font's advance where fonts exist).
    float CharacterAdvance(char32_t codepoint) const;
    // Width of the longest unwrapped line, and the height of all lines wrapped at the rect's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredHeightAt(float width) const;
    // The lines as drawn at a width (wrapped when wrapping is on).
    std::vector<std::string> Lines(float width) const;

    void PopulateMesh(VertexHelper& mesh) const override;
    DrawItem ItemTemplate(int tag) const override;

    // Measures with TrueType fonts where they exist; off, a fixed metric that is the same everywhere.
    static void SetUseFontMetrics(bool use);

private:
    float LineWidth(const std::string& line) const;
    float LineHeight() const;

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool wrap_ = true;
    mutable std::vector<std::string> lines_;  // cache of the last populate, indexed by vertex tag
};

}  // namespace engine
