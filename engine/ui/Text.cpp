// Text layout: greedy word wrap at the rect's width, one quad per line (or per character) placed by the
// alignment. Measures use a fixed per-character metric unless font metrics are switched on, so layouts match
// on every machine whatever fonts it has.
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <typeinfo>

#include "engine/math/Mathf.h"
#include "engine/render/FontCache.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Text is cut into lines that fit the rect, then turned into quads whose tag leads FillItem back
// to the string to draw. PopulateMesh is the way in: it reuses the kept vertices when nothing
// changed, and otherwise runs the line path (LinesInto, LineWidth) or the character path
// (LayoutGlyphs). Both paths refill lines_, which FillItem indexes by tag, so vertices and lines_
// must come from the same populate. The metrics switch and main font are shared by all texts, so
// changing either marks all meshes.
bool g_useFontMetrics = false;

// Built on first use and returned by reference, so SetMainFont can replace the name in place. It
// stands in wherever a text's own font_ is empty.
std::string& MainFontName() {
    static std::string name = Text::kDefaultFont;
    return name;
}

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

// Next code point of UTF-8 text at i (malformed bytes read as one U+FFFD each).
char32_t NextCodepoint(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one more.
    // A stray continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    // The last byte needed is at i + extra, so a sequence cut off by the end of the string is
    // caught here, before the loop below could read past it.
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For 0xC3 0xA9 that is 3, and the loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is read again as
            // a possible start of its own character.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Splits characters into the two widths of the fixed metric: a full font size from 0x1100 up, half
// of it below. U+FFFD, read for malformed bytes, therefore counts as wide.
bool IsWide(char32_t cp) {
    return cp >= 0x1100;
}

}  // namespace

// Per character: its UTF-8, its x from its line's left edge and its advance; per line: the characters laid
// out in it. Characters between one line's end and the next line's start (the space a wrap ate, the line
// feed) sit at the end of the line before with no width.
struct Text::GlyphLayout {
    struct Glyph {
        std::string utf8;
        char32_t codepoint = 0;
        float x = 0.0f;
        float advance = 0.0f;
        size_t line = 0;
        bool draws = true;
    };
    struct Line {
        size_t first = 0, end = 0;
        float width = 0.0f;
    };
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    // Working buffers of the layout itself, kept with it so a reused layout allocates nothing.
    std::vector<bool> boxed;
    std::vector<float> prefix;
};

// Texts are laid out on the main thread one at a time: one layout's buffers serve them all, so rebuilding
// meshes every frame does not allocate once they have grown to the longest text.
Text::GlyphLayout& Text::ScratchLayout() {
    // Each LayoutGlyphs call overwrites this object, so a caller must finish with the result
    // before anything else measures or lays out a glyph-mesh text.
    static GlyphLayout layout;
    return layout;
}

size_t Text::CodepointCount(std::string_view utf8) {
    const std::string s(utf8);
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) NextCodepoint(s, i);
    return count;
}

bool Text::RetainsMesh() const {
    // An exact type match, not a cast: a subclass gets false unless it overrides this itself.
    return typeid(*this) == typeid(Text);
}

void Text::SetText(const std::string& text) {
    text_ = text;
    // The mesh is marked before the hook runs, so OnTextChanged already sees the new text_ and a
    // dirty mesh.
    SetVerticesDirty();
    OnTextChanged();
}

void Text::SetText(std::string&& text) {
    text_ = std::move(text);
    SetVerticesDirty();
    OnTextChanged();
}

// Works in three passes: decode the text into glyphs with advances, cut them into lines, then give
// every glyph its line and x. Empty text leaves both lists empty, with not even one blank line.
void Text::LayoutGlyphs(float width, GlyphLayout& out) const {
    out.glyphs.clear();
    out.lines.clear();
    const std::string& text = LayoutText();
    if (text.empty()) return;
    std::vector<bool>& boxed = out.boxed;
    for (size_t i = 0; i < text.size();) {
        const size_t before = i;
        GlyphLayout::Glyph g;
        g.codepoint = NextCodepoint(text, i);
        g.utf8 = text.substr(before, i - before);
        g.advance = g.codepoint == '\n' ? 0.0f : CharacterAdvance(g.codepoint);
        g.draws = g.codepoint != '\n';
        out.glyphs.push_back(std::move(g));
    }
    const size_t n = out.glyphs.size();
    boxed.assign(n, false);
    for (const InlineBox& box : boxes_) {
        // Boxes are clipped to the glyph count, so ones set for a longer text do not index past
        // the end. Empty boxes are ignored.
        if (box.start >= n || box.length == 0) continue;
        const size_t end = std::min(n, box.start + box.length);
        for (size_t k = box.start; k < end; ++k) {
            boxed[k] = true;
            out.glyphs[k].advance = k == box.start ? Mathf::Max(0.0f, box.width) : 0.0f;
            out.glyphs[k].draws = false;
        }
    }
    std::vector<float>& prefix = out.prefix;
    prefix.assign(n + 1, 0.0f);
    // Running sums make any span a single subtraction: advances 7, 7, 7 give 0, 7, 14, 21, and
    // span(1, 3) is 21 - 7 = 14. Box widths must be in place before this point.
    for (size_t k = 0; k < n; ++k) prefix[k + 1] = prefix[k] + out.glyphs[k].advance;
    auto span = [&](size_t a, size_t b) { return prefix[b] - prefix[a]; };
    // Spaces and line feeds covered by an inline box do not count as breaks, so a box is not split
    // at them.
    auto isBreak = [&](size_t k, char32_t c) { return out.glyphs[k].codepoint == c && !boxed[k]; };
    auto push = [&](size_t first, size_t end) { out.lines.push_back({first, end, span(first, end)}); };

    // Same greedy rule as Lines(): words while they fit, a word wider than the line breaks between characters.
    size_t start = 0;
    while (true) {
        size_t stop = start;
        while (stop < n && !isBreak(stop, '\n')) ++stop;
        size_t lineStart = start, lineEnd = start;
        // A width of zero or less means no wrapping, which PreferredWidth uses to measure whole
        // paragraphs.
        if (!wrap_ || width <= 0.0f || span(start, stop) <= width) {
            lineEnd = stop;
        } else {
            // At font size 14 with the fixed metric, "ab cde" is 42 wide. In a width of 28, "ab"
            // (14) fits; adding "cde" does not, but "cde" alone is 21, so the lines become [0, 2)
            // and [3, 6), and the space at 2 belongs to neither.
            for (size_t word = start; word <= stop;) {
                size_t wordEnd = word;
                while (wordEnd < stop && !isBreak(wordEnd, ' ')) ++wordEnd;
                if (span(lineStart, wordEnd) <= width) {
                    lineEnd = wordEnd;
                } else if (lineEnd > lineStart && span(word, wordEnd) <= width) {
                    push(lineStart, lineEnd);
                    lineStart = word;
                    lineEnd = wordEnd;
                } else {
                    if (lineEnd > lineStart) {
                        push(lineStart, lineEnd);
                        lineStart = word;
                    }
                    for (size_t c = word; c < wordEnd; ++c) {
                        // Requiring c > lineStart puts at least one character on each line, even
                        // when that character alone is too wide. "abcdef" at 7 each in a width of
                        // 21 breaks before index 3, where the span would reach 28.
                        if (c > lineStart && span(lineStart, c + 1) > width) {
                            push(lineStart, c);
                            lineStart = c;
                        }
                    }
                    lineEnd = wordEnd;
                }
                word = wordEnd + 1;
            }
        }
        push(lineStart, lineEnd);
        // A line feed as the last character sets start to n and runs the loop once more, which
        // adds an empty last line: "a\n" has two lines.
        if (stop >= n) break;
        start = stop + 1;
    }
    for (size_t l = 0; l < out.lines.size(); ++l) {
        const GlyphLayout::Line& line = out.lines[l];
        // Running up to the next line's first glyph, not this line's end, gives the eaten spaces
        // and line feeds a line and position too. PopulateGlyphMesh relies on every glyph having
        // both.
        const size_t next = l + 1 < out.lines.size() ? out.lines[l + 1].first : n;
        for (size_t k = line.first; k < next; ++k) {
            GlyphLayout::Glyph& g = out.glyphs[k];
            g.line = l;
            if (k < line.end) {
                g.x = span(line.first, k);
            } else {
                g.x = line.width;
                g.advance = 0.0f;
            }
        }
    }
}

const std::string& Text::MainFont() {
    return MainFontName();
}
void Text::SetMainFont(std::string font) {
    MainFontName() = std::move(font);
    // Texts that use the main font are not tracked, so every mesh is marked; the new stamp makes
    // PopulateMesh drop its kept vertices.
    Graphic::MarkAllMeshesChanged();
}
void Text::SetUseFontMetrics(bool use) {
    g_useFontMetrics = use;
    Graphic::MarkAllMeshesChanged();
}

void Text::SetFontSize(int size) {
    fontSize_ = Mathf::Max(1, size);
    SetVerticesDirty();
}

float Text::CharacterAdvance(char32_t codepoint) const {
    // Encodes the code point back to UTF-8 so it is measured by the same font lookup as a whole
    // line. U+00E9 takes the second branch and becomes 0xC3 0xA9.
    if (g_useFontMetrics) {
        std::string utf8;
        if (codepoint < 0x80) {
            utf8 += static_cast<char>(codepoint);
        } else if (codepoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | (codepoint >> 6));
            utf8 += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else if (codepoint < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (codepoint >> 12));
            utf8 += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (codepoint >> 18));
            utf8 += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codepoint & 0x3F));
        }
        return LineWidth(utf8);
    }
    return static_cast<float>(fontSize_) * (IsWide(codepoint) ? 1.0f : 0.5f);
}

float Text::LineWidth(const std::string& line) const {
    if (line.empty()) return 0.0f;
    if (g_useFontMetrics) {
        // With no font, or when measuring fails, control falls through to the fixed metric, so a
        // width is still returned.
        if (TTF_Font* font = Fonts().ForText(font_.empty() ? MainFontName() : font_, line, fontSize_)) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) return static_cast<float>(w);
        }
    }
    float width = 0.0f;
    for (size_t i = 0; i < line.size();) {
        const char32_t cp = NextCodepoint(line, i);
        width += static_cast<float>(fontSize_) * (IsWide(cp) ? 1.0f : 0.5f);
    }
    return width;
}

float Text::LineHeight() const {
    return static_cast<float>(fontSize_) * lineSpacing_;
}

std::vector<std::string> Text::Lines(float width) const {
    std::vector<std::string> out;
    LinesInto(width, out);
    return out;
}

void Text::LinesInto(float width, std::vector<std::string>& out) const {
    out.clear();
    // In glyph mode the lines are rebuilt from the glyph layout, so they agree with the drawn
    // quads, inline boxes included.
    if (glyphMesh_) {
        GlyphLayout& layout = ScratchLayout();
        LayoutGlyphs(width, layout);
        for (const GlyphLayout::Line& line : layout.lines) {
            std::string s;
            for (size_t k = line.first; k < line.end; ++k) s += layout.glyphs[k].utf8;
            out.push_back(std::move(s));
        }
        // Empty text gives one empty line here, as the other path does; PreferredHeightAt
        // therefore tests for empty text itself to return 0.
        if (out.empty()) out.emplace_back();
        return;
    }
    const std::string& text = LayoutText();
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!wrap_ || width <= 0.0f || LineWidth(paragraph) <= width) {
            out.push_back(paragraph);
        } else {
            // Greedy: words while they fit; a word wider than the line breaks between characters.
            std::string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t wordEnd = paragraph.find(' ', i);
                if (wordEnd == std::string::npos) wordEnd = paragraph.size();
                const std::string word = paragraph.substr(i, wordEnd - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (LineWidth(candidate) <= width) {
                    line = candidate;
                } else if (!line.empty() && LineWidth(word) <= width) {
                    out.push_back(line);
                    line = word;
                } else {
                    if (!line.empty()) out.push_back(line);
                    line.clear();
                    for (size_t k = 0; k < word.size();) {
                        const size_t before = k;
                        // Steps by code point, so breaking a long word does not cut through a
                        // valid UTF-8 sequence.
                        NextCodepoint(word, k);
                        const std::string piece = word.substr(before, k - before);
                        if (!line.empty() && LineWidth(line + piece) > width) {
                            out.push_back(line);
                            line.clear();
                        }
                        line += piece;
                    }
                }
                i = wordEnd + 1;
            }
            out.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

float Text::PreferredWidth() const {
    float widest = 0.0f;
    if (glyphMesh_) {
        GlyphLayout& layout = ScratchLayout();
        LayoutGlyphs(0.0f, layout);
        for (const GlyphLayout::Line& line : layout.lines) widest = Mathf::Max(widest, line.width);
        return widest;
    }
    const std::string& text = LayoutText();
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        widest = Mathf::Max(widest, LineWidth(text.substr(
                                        start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return widest;
}

float Text::PreferredHeightAt(float width) const {
    if (LayoutText().empty()) return 0.0f;
    return static_cast<float>(Lines(width).size()) * LineHeight();
}

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    // Without a rect the width is 0, which turns wrapping off and counts only the paragraphs.
    return PreferredHeightAt(rect ? rect->ComputeRect().width : 0.0f);
}

void Text::PopulateMesh(VertexHelper& mesh) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || LayoutText().empty()) {
        layout_.valid = false;
        mesh.Clear();
        if (glyphMesh_) lines_.clear();
        return;
    }
    const Rect r = rect->ComputeRect();
    // Everything the layout reads marks the mesh (setters) or all meshes (fonts, metrics), or is the rect.
    const uint64_t version = MeshVersion(), all = Graphic::AllMeshesStamp();
    if (layout_.valid && layout_.mesh == version && layout_.all == all && layout_.rect == r) {
        // Only vertices are restored; lines_ still holds the strings from the populate that made
        // them, so the tags stay valid.
        mesh.vertices.assign(layout_.vertices.begin(), layout_.vertices.end());
        return;
    }
    if (glyphMesh_) {
        PopulateGlyphMesh(r, mesh);
    } else {
        PopulateLineMesh(r, mesh);
    }
    // Copied rather than moved, because the caller still needs the mesh; assign reuses the room
    // already there.
    layout_.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    layout_.mesh = version;
    layout_.all = all;
    layout_.rect = r;
    layout_.valid = true;
}

void Text::PopulateLineMesh(const Rect& r, VertexHelper& mesh) const {
    mesh.Clear();
    LinesInto(r.width, lines_);
    const int a = static_cast<int>(alignment_);
    // Relies on TextAnchor listing its values row by row: MiddleRight is 5, giving column 2 and
    // row 1.
    const int column = a % 3, row = a / 3;  // column 0 left .. 2 right; row 0 upper .. 2 lower
    const float lineHeight = LineHeight();
    const float blockHeight = static_cast<float>(lines_.size()) * lineHeight;
    // y grows upwards. For a rect from 0 to 100 and two lines of 20, the top is 100 for upper, 70
    // for middle and 40 for lower.
    const float top = row == 0   ? r.yMax()
                      : row == 1 ? r.center().y + blockHeight * 0.5f
                                 : r.yMin() + blockHeight;
    const float size = static_cast<float>(fontSize_);
    for (size_t i = 0; i < lines_.size(); ++i) {
        // An empty line gets no quad but still uses up its index, so later lines keep their height
        // and their tag.
        if (lines_[i].empty()) continue;
        const float w = LineWidth(lines_[i]);
        const float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
        // The glyph box sits centred in its line box.
        const float lineTop = top - static_cast<float>(i) * lineHeight;
        // With a line height of 20 and size 14, the quad runs from 17 to 3 below the line's top,
        // leaving 3 on each side.
        const float y = lineTop - (lineHeight + size) * 0.5f;
        mesh.AddQuad({x, y}, {x + w, y + size}, GetColor(), static_cast<int>(i));
    }
}

void Text::PopulateGlyphMesh(const Rect& r, VertexHelper& mesh) const {
    mesh.Clear();
    lines_.clear();
    GlyphLayout& layout = ScratchLayout();
    LayoutGlyphs(r.width, layout);
    const int a = static_cast<int>(alignment_);
    const int column = a % 3, row = a / 3;
    const float lineHeight = LineHeight();
    const float blockHeight = static_cast<float>(layout.lines.size()) * lineHeight;
    const float top = row == 0   ? r.yMax()
                      : row == 1 ? r.center().y + blockHeight * 0.5f
                                 : r.yMin() + blockHeight;
    const float size = static_cast<float>(fontSize_);
    mesh.vertices.reserve(layout.glyphs.size() * 4);
    lines_.reserve(layout.glyphs.size());
    for (size_t k = 0; k < layout.glyphs.size(); ++k) {
        const GlyphLayout::Glyph& g = layout.glyphs[k];
        const float w = layout.lines[g.line].width;
        const float left = column == 0 ? r.xMin() : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
        const float lineTop = top - static_cast<float>(g.line) * lineHeight;
        const float y = lineTop - (lineHeight + size) * 0.5f;
        const float x = left + g.x;
        // Glyphs that draw nothing get a quad as well, which keeps quad k matched to character k;
        // their entry in lines_ is an empty string.
        mesh.AddQuad({x, y}, {x + g.advance, y + size}, GetColor(), static_cast<int>(k));
        lines_.push_back(g.draws ? g.utf8 : std::string());
    }
}

void Text::FillItem(int tag, DrawItem& item) const {
    Graphic::FillItem(tag, item);
    item.kind = DrawKind::Text;
    item.shape = SpriteShape::Placeholder;
    if (tag >= 0 && static_cast<size_t>(tag) < lines_.size()) item.text = lines_[static_cast<size_t>(tag)];
    item.font = font_.empty() ? MainFontName() : font_;
    const Material::ItemProperties& props = GetMaterial()->ItemProps();
    if (props.outline) {
        // The outline effect grew the glyph box by the width on every side: tell the back end how much of
        // the quad is outline.
        const float width = props.outlineWidth;
        if (width > 0.0f) {
            item.outlineColor = props.outlineColor;
            // The share is taken of the grown box: size 16 with an outline of 2 gives 2 / 20 =
            // 0.1.
            item.outlineShare = width / (static_cast<float>(fontSize_) + 2.0f * width);
        }
    }
}

}  // namespace engine
