// Count-down texts, message splitting and the stack-trace parser of the log hook.
// GCC 12 reports a false "may be used uninitialized" inside std::regex's compiler at -O1.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "framework/core/QVString.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace QV {
namespace {

// Formats second counts as clock texts, splits log messages at a colon and turns stack traces into
// frames. For a trace, ParseStackTraceString picks one of two regexes by probing a single line,
// then passes each line to ParseFrameString, which yields nothing for lines that do not fit. Each
// regex is compiled once, on first use, and shared by later calls.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::int64_t NonNegative(std::int64_t seconds) { return seconds < 0 ? 0 : seconds; }

// The argument text, "\s?\(.*\)", follows the method in both frame forms.
constexpr const char* kFrameWithoutFile = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
constexpr const char* kFrameWithFile = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))";

std::size_t CountMatches(const std::regex& pattern, std::string_view line) {
    using It = std::regex_iterator<std::string_view::const_iterator>;
    // Matching cost and recursion depth in std::regex can grow with the text, so an overlong line
    // counts as no match; ParseFrameString applies the same limit.
    if (line.size() > QVString::kMaxFrameLineLength) return 0;
    return static_cast<std::size_t>(std::distance(It(line.begin(), line.end(), pattern), It()));
}

}  // namespace

std::string QVString::GetHourAndMinAndSec(std::int64_t seconds) {
    const std::int64_t s = NonNegative(seconds);
    // Hours are not wrapped into days: 90061 seconds give 25:01:01.
    return Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s % 3600 / 60, s % 60);
}

std::string QVString::GetMinAndSec(std::int64_t seconds) {
    const std::int64_t s = NonNegative(seconds);
    // Whole hours are dropped, so 3725 seconds show as 02:05.
    return Format("{0:D2}:{1:D2}", s % 3600 / 60, s % 60);
}

std::string QVString::GetDayAndHourAndMinAndSec(std::int64_t seconds, std::string_view dayUnit) {
    const std::int64_t s = NonNegative(seconds);
    // 93784 seconds with the unit "d" give "1d 02:03:04".
    return Format("{0:D}{1} {2:D2}:{3:D2}:{4:D2}", s / 86400, dayUnit, s % 86400 / 3600, s % 3600 / 60, s % 60);
}

std::string QVString::GetDay(std::int64_t seconds, std::string_view dayUnit) {
    // Only full days count, so 86399 seconds give 0, and the text ends with a blank.
    return Format("{0:D}{1} ", NonNegative(seconds) / 86400, dayUnit);
}

std::pair<std::string, std::string> QVString::GetMessageParts(std::string_view message) {
    const std::size_t colon = message.find(':');
    // Without a colon the whole message is kept untrimmed under a general type name.
    if (colon == std::string_view::npos) return {"Exception", std::string(message)};
    // Only the first colon splits: "IOException: path: x" gives "IOException" and "path: x".
    return {std::string(Trim(message.substr(0, colon))), std::string(Trim(message.substr(colon + 1)))};
}

const std::regex& QVString::FrameRegexWithoutFileInfo() {
    static const std::regex pattern(kFrameWithoutFile);
    return pattern;
}

const std::regex& QVString::FrameRegexWithFileInfo() {
    static const std::regex pattern(kFrameWithFile);
    return pattern;
}

std::vector<QVString::Frame> QVString::ParseStackTraceString(std::string_view stackTrace) {
    // The desktop line separator is "\n", so both delimiters are the same; a "\r" left by CRLF text is
    // dropped with the surrounding blanks.
    std::vector<std::string_view> lines = QVStringExt::Split(stackTrace, '\n');
    for (auto& line : lines) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    const std::string_view probe = lines.size() < 3 ? lines[0] : lines[1];
    const std::regex* pattern = nullptr;
    // The form with file info must be tried first, because the shorter pattern also matches such
    // lines and would lose their file and line number.
    if (CountMatches(FrameRegexWithFileInfo(), probe) == 1) {
        pattern = &FrameRegexWithFileInfo();
    } else if (CountMatches(FrameRegexWithoutFileInfo(), probe) == 1) {
        pattern = &FrameRegexWithoutFileInfo();
    } else {
        return {};
    }
    std::vector<Frame> frames;
    for (std::string_view line : lines) {
        // Lines that do not match the chosen pattern are skipped, so there may be fewer frames
        // than lines.
        if (auto frame = ParseFrameString(*pattern, line)) frames.push_back(std::move(*frame));
    }
    return frames;
}

std::optional<QVString::Frame> QVString::ParseFrameString(const std::regex& pattern, std::string_view line) {
    if (line.size() > kMaxFrameLineLength) return std::nullopt;
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(line.begin(), line.end(), match, pattern)) return std::nullopt;
    if (match.size() < 3 || !match[1].matched || !match[2].matched) return std::nullopt;
    std::string cls = match[1].str();
    // The shorter pattern has no file groups; the class name then stands in for the file and "0"
    // for the line number.
    std::string file = match.size() > 3 && match[3].matched ? match[3].str() : cls;
    std::string lineNumber = match.size() > 4 && match[4].matched ? match[4].str() : "0";
    if (file == FilenameUnknownText) {
        file = cls;
        lineNumber = "0";
    }
    return Frame{{"class", cls}, {"method", match[2].str()}, {"file", std::move(file)}, {"line", std::move(lineNumber)}};
}

}  // namespace QV
