// The system's composite formatter, count-down texts, list and key-value parsers, and the stack-trace parser.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "appfw/utility/TextFormat.h"
#include "engine/core/Log.h"
#include "framework/core/QVStringExt.h"
#include "framework/core/TextConvert.h"
#include "engine/io/JsonText.h"

namespace QV {

class QVString {
public:
    // One parsed stack frame: the keys "class", "method", "file", "line" in this order.
    using Frame = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view FilenameUnknownText = "<filename unknown>";

    // "{0}"-style composite formatting; a null pattern, a malformed item or a missing argument throws
    // appfw::FrameworkException ("Format is invalid."), as the framework formatter does.
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 11)
    static std::string Format(const char* pattern, const Args&... args) {
        return appfw::TextFormat::Format(pattern, args...);
    }
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 11)
    static std::string Format(std::string_view pattern, const Args&... args) {
        return appfw::TextFormat::Format(pattern, args...);
    }
    static std::string Format(std::string_view pattern, std::span<const appfw::FormatArg> args) {
        return appfw::TextFormat::FormatWith(pattern, args);
    }

    // Nothing for an empty text, else QVStringExt::ToArray.
    template <class T>
    static std::optional<std::vector<T>> ToArray(std::string_view text, char separator) {
        if (text.empty()) return std::nullopt;
        return QVStringExt::ToArray<T>(text, separator);
    }
    template <class T>
    static std::map<T, int> ToDictionary(std::string_view text, char separator) {
        if (text.empty()) return {};
        return QVStringExt::ToDictionary<T>(text, separator);
    }
    // "a|b&c|d": the pairs of the pieces that read, in order.
    template <class T1, class T2>
    static std::vector<std::pair<T1, T2>> ToKeyValArray(std::string_view text) {
        return ReadKeyValArray<T1, T2>(text, kKeyValError);
    }
    // "key|value": true with the pair; otherwise ("0", "0") converted, a logged error and false.
    template <class T1, class T2>
    static bool TryGetKeyVal(std::string_view text, std::pair<T1, T2>& pair) {
        return ReadKeyVal(text, pair, kKeyValError);
    }
    // The two above with the caller's error text for a bad pair.
    template <class T1, class T2>
    static bool ReadKeyVal(std::string_view text, std::pair<T1, T2>& pair, std::string_view error);
    template <class T1, class T2>
    static std::vector<std::pair<T1, T2>> ReadKeyValArray(std::string_view text, std::string_view error);

    // Compact JSON text of a value with a to_json.
    template <class T>
    static std::string ToJson(const T& value) {
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // A T read from JSON text; text that does not parse or fit gives a default T and a logged error.
    template <class T>
    static T ToObject(std::string_view json) {
        const nlohmann::json parsed = engine::JsonText::Parse(json, "QVString");
        if (!parsed.is_discarded()) {
            try {
                return parsed.get<T>();
            } catch (const nlohmann::json::exception& error) {
                engine::Log::Error(std::string("QVString.ToObject: ") + error.what());
                return T{};
            }
        }
        engine::Log::Error("QVString.ToObject: the text is not JSON");
        return T{};
    }

    // "HH:mm:ss" with whole hours (not capped at 24); 0 or less gives 00:00:00.
    static std::string GetHourAndMinAndSec(std::int64_t seconds);
    // "mm:ss", minutes within the hour.
    static std::string GetMinAndSec(std::int64_t seconds);
    // "{days}{unit} HH:mm:ss", hours within the day.
    static std::string GetDayAndHourAndMinAndSec(std::int64_t seconds, std::string_view dayUnit = "天");
    // "{days}{unit} " (with the trailing blank).
    static std::string GetDay(std::int64_t seconds, std::string_view dayUnit);

    // "Type: message" split at the first ':' into trimmed parts; ("Exception", message) without one.
    static std::pair<std::string, std::string> GetMessageParts(std::string_view message);
    // Frames of an engine stack text; empty when its probe line matches neither frame form.
    static std::vector<Frame> ParseStackTraceString(std::string_view stackTrace);
    // Longer lines are no frame: the regex engine recurses per character and would overflow the stack.
    static constexpr std::size_t kMaxFrameLineLength = 1024;
    // One frame from a line, or nothing when the pattern does not match or the line is too long.
    static std::optional<Frame> ParseFrameString(const std::regex& pattern, std::string_view line);

    // Frame forms; groups are numbered: 1 class, 2 method, 3 file, 4 line.
    static const std::regex& FrameRegexWithoutFileInfo();
    static const std::regex& FrameRegexWithFileInfo();

private:
    static constexpr std::string_view kKeyValError = "QVString.TryGetKeyVal.keyValue.count is error";
};

template <class T1, class T2>
bool QVString::ReadKeyVal(std::string_view text, std::pair<T1, T2>& pair, std::string_view error) {
    const auto pieces = QVStringExt::Split(text, '|');
    if (pieces.size() == 2) {
        auto first = TextConvert::Parse<T1>(pieces[0]);
        auto second = TextConvert::Parse<T2>(pieces[1]);
        if (first && second) {
            pair = {std::move(*first), std::move(*second)};
            return true;
        }
    }
    pair = {TextConvert::Parse<T1>("0").value_or(T1{}), TextConvert::Parse<T2>("0").value_or(T2{})};
    engine::Log::Error(error);
    return false;
}

template <class T1, class T2>
std::vector<std::pair<T1, T2>> QVString::ReadKeyValArray(std::string_view text, std::string_view error) {
    std::vector<std::pair<T1, T2>> pairs;
    for (std::string_view piece : QVStringExt::Split(text, '&')) {
        std::pair<T1, T2> pair;
        if (ReadKeyVal(piece, pair, error)) pairs.push_back(std::move(pair));
    }
    return pairs;
}

}  // namespace QV
