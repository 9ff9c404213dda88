// Small text extensions: escape expansion, white-space removal, splitting into typed lists and position maps.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/TextConvert.h"

namespace QV {

class QVStringExt {
public:
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // Every backslash followed by "n" becomes a line break.
    static std::string ToWrap(std::string_view text);
    // Every "\u3000" escape becomes the ideographic space U+3000.
    static std::string ToBlank(std::string_view text);
    // Drops every Unicode white-space character.
    static std::string RemoveWhitespace(std::string_view text);
    // Byte positions of every occurrence, ascending.
    static std::vector<std::size_t> AllIndexOf(std::string_view text, char c);
    // Pieces between separators, empty pieces kept.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // The pieces converted to T in order; a piece that does not convert is logged and yields an empty list.
    template <class T>
    static std::vector<T> ToArray(std::string_view text, char separator);
    // Each converted piece to its 1-based position; a repeated piece is logged and keeps its first position.
    template <class T>
    static std::map<T, int> ToDictionary(std::string_view text, char separator);
};

template <class T>
std::vector<T> QVStringExt::ToArray(std::string_view text, char separator) {
    std::vector<T> result;
    for (std::string_view piece : Split(text, separator)) {
        auto value = TextConvert::Parse<T>(piece);
        if (!value) {
            engine::Log::Error(std::string("QVStringExt.ToArray: '") + std::string(piece) + "' is not a " +
                               TextConvert::TypeName<T>());
            return {};
        }
        result.push_back(std::move(*value));
    }
    return result;
}

template <class T>
std::map<T, int> QVStringExt::ToDictionary(std::string_view text, char separator) {
    std::map<T, int> result;
    int position = 0;
    for (std::string_view piece : Split(text, separator)) {
        ++position;
        auto value = TextConvert::Parse<T>(piece);
        if (!value) {
            engine::Log::Error(std::string("QVStringExt.ToDictionary: '") + std::string(piece) + "' is not a " +
                               TextConvert::TypeName<T>());
            return {};
        }
        if (!result.emplace(std::move(*value), position).second) {
            engine::Log::Error(std::string("QVStringExt.ToDictionary: '") + std::string(piece) + "' repeats");
        }
    }
    return result;
}

}  // namespace QV
