// Code-point walking over UTF-8 text, for operations that must never split a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QV {

class Utf8 {
public:
    // Decodes the code point at text[pos] and advances pos; false (pos unchanged) on a malformed sequence.
    static bool Next(std::string_view text, std::size_t& pos, char32_t& codePoint);
    static void Append(std::string& out, char32_t codePoint);
    static bool IsValid(std::string_view text);
    // Unicode white space (the set a "remove every white space" operation strips).
    static bool IsWhiteSpace(char32_t codePoint);
};

}  // namespace QV
