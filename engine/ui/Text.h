// A text drawn in a rect: font, size, alignment, line wrapping, with measured preferred sizes; drawn as one
// quad per line or, opted in, one quad per character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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
    // A copy goes into the text's own storage, reusing its room; a temporary is taken over.
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) {
        font_ = std::move(font);
        SetVerticesDirty();
    }
    // The font every text without its own uses (one main font for all forms).
    static const std::string& MainFont();
    static void SetMainFont(std::string font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);  // at least 1
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) {
        alignment_ = alignment;
        SetVerticesDirty();
    }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) {
        lineSpacing_ = spacing;
        SetVerticesDirty();
    }
    // Wraps at the rect's width; off, lines overflow.
    bool WrapHorizontal() const { return wrap_; }
    void SetWrapHorizontal(bool wrap) {
        wrap_ = wrap;
        SetVerticesDirty();
    }

    // Canvas units of one character at this text's size (a font's advance where fonts exist).
    float CharacterAdvance(char32_t codepoint) const;
    // Width of the longest unwrapped line, and the height of all lines wrapped at the rect's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredHeightAt(float width) const;
    // The lines as drawn at a width (wrapped when wrapping is on).
    std::vector<std::string> Lines(float width) const;

    // One quad per code point of the laid-out text, spaces and line feeds included (as zero-width quads),
    // tagged with the character index: vertex 4*i is character i. Off (the default), one quad per line.
    bool GlyphMesh() const { return glyphMesh_; }
    void SetGlyphMesh(bool on) {
        glyphMesh_ = on;
        SetVerticesDirty();
    }
    // Characters [start, start + length) laid out as one unbreakable box drawing nothing: the first takes the
    // width, the others none (inline images). Code point indices; glyph mesh only.
    struct InlineBox {
        size_t start = 0;
        size_t length = 0;
        float width = 0.0f;
    };
    void SetInlineBoxes(std::vector<InlineBox> boxes) {
        boxes_ = std::move(boxes);
        SetVerticesDirty();
    }
    const std::vector<InlineBox>& InlineBoxes() const { return boxes_; }
    // Code points in UTF-8 text (a malformed byte counts as one).
    static size_t CodepointCount(std::string_view utf8);

    void PopulateMesh(VertexHelper& mesh) const override;
    void FillItem(int tag, DrawItem& item) const override;
    // Kept between frames unless a subclass lays out more than the text does.
    bool RetainsMesh() const override;

    // Measures with TrueType fonts where they exist; off, a fixed metric that is the same everywhere.
    static void SetUseFontMetrics(bool use);

protected:
    // The text that is laid out; subclasses may lay out a rewritten form of the text as set.
    virtual const std::string& LayoutText() const { return text_; }
    // Called after the text as set changed.
    virtual void OnTextChanged() {}

private:
    struct GlyphLayout;
    static GlyphLayout& ScratchLayout();
    float LineWidth(const std::string& line) const;
    // Lines() into a kept vector, reusing its room.
    void LinesInto(float width, std::vector<std::string>& out) const;
    float LineHeight() const;
    void LayoutGlyphs(float width, GlyphLayout& out) const;
    void PopulateLineMesh(const Rect& r, VertexHelper& mesh) const;
    void PopulateGlyphMesh(const Rect& r, VertexHelper& mesh) const;

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool wrap_ = true;
    bool glyphMesh_ = false;
    std::vector<InlineBox> boxes_;
    mutable std::vector<std::string> lines_;  // cache of the last populate, indexed by vertex tag
    // The last laid-out mesh and what it was laid out from: a text that only moved is not laid out again.
    struct KeptLayout {
        bool valid = false;
        uint64_t mesh = 0, all = 0;
        Rect rect;
        std::vector<UIVertex> vertices;
    };
    mutable KeptLayout layout_;
};

}  // namespace engine
