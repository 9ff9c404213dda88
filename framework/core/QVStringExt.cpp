// Small text extensions.
#include "framework/core/QVStringExt.h"

#include "framework/core/Utf8.h"

namespace QV {

// Expands literal escapes, drops white space and cuts text, scanning byte by byte or, for white
// space, character by character. The functions share no state and can be called in any order.
// Split returns views into the caller's text, so that text must outlive the pieces; the typed list
// and dictionary readers build on it.
std::string QVStringExt::ToWrap(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound is tested before the next byte is read, so a backslash that ends the text is
        // copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string QVStringExt::ToBlank(std::string_view text) {
    constexpr std::string_view escape = "\\u3000";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // substr clips at the end of the text, so a shorter tail just compares unequal.
        if (text.substr(i, escape.size()) == escape) {
            Utf8::Append(out, 0x3000);
            i += escape.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string QVStringExt::RemoveWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!Utf8::Next(text, pos, cp)) {
            out.push_back(text[pos++]);  // a stray byte is kept as it is, not dropped
            continue;
        }
        if (!Utf8::IsWhiteSpace(cp)) out.append(text.substr(start, pos - start));
    }
    return out;
}

std::vector<std::size_t> QVStringExt::AllIndexOf(std::string_view text, char c) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == c) positions.push_back(i);
    }
    return positions;
}

std::vector<std::string_view> QVStringExt::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest is added even when empty: "a|" gives "a" and "", and an empty text gives
            // one empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace QV
