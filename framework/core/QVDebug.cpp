// Gate, line format and formatted writes of the logging facade.
#include "framework/core/QVDebug.h"

#include <array>
#include <charconv>
#include <exception>

#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVString.h"

namespace QV {
namespace {

// Puts tagged lines on the engine log and decides which calls may write. Ordinary tagged calls ask
// IsDeBug at the moment of the call and then go through Write, which adds the tag with TaggedLine;
// Error skips that gate and so does not depend on the registry. The formatted variants build their
// text with GetMessage and hand it to a plain method. A separate group parses stack lines:
// ParseFileLineStartIndex finds the line number, and LogFileNameToFileLine and GetRealFileName
// build on it.
void Write(engine::LogType type, std::string_view message, std::string_view stack) {
    engine::Log::Write(type, QVDebug::TaggedLine(message, stack));
}

}  // namespace

bool QVDebug::IsDeBug() {
    QVConfigComponent* config = GameEntryBase::QVConfig();
    IPlatformLink* platform = GameEntryBase::PlatformLink();
    if (config == nullptr || platform == nullptr) return false;
    return config->CustomBool("ShowAllLog") || platform->IsDebug();
}

std::string QVDebug::TaggedLine(std::string_view message, std::string_view stack) {
    std::string line;
    // The fixed text takes 9 characters, 5 before the message and 4 after it, so the appends below
    // fit without growing the buffer.
    line.reserve(message.size() + stack.size() + 10);
    line.append("[QV] ").append(message).append(" \n \n").append(stack);
    return line;
}

void QVDebug::Log(std::string_view message, LogColour, std::string_view stack) {
    if (IsDeBug()) Write(engine::LogType::Log, message, stack);
}
void QVDebug::Info(std::string_view message, LogColour, std::string_view stack) {
    if (IsDeBug()) Write(engine::LogType::Log, message, stack);
}
void QVDebug::Log2(std::string_view message, LogColour, std::string_view stack) {
    if (IsDeBug()) Write(engine::LogType::Log, message, stack);
}
// Goes through Log, so it is gated and written at Log level, and Red leaves no trace in the line.
// A failure that must show with the gate closed belongs in Error.
void QVDebug::LogError(std::string_view message, std::string_view stack) {
    Log(message, Red, stack);
}
void QVDebug::LogGreen(std::string_view message, std::string_view stack) {
    Log2(message, ForestGreen, stack);
}
void QVDebug::LogWarning(std::string_view message, std::string_view stack) {
    if (IsDeBug()) Write(engine::LogType::Warning, message, stack);
}
void QVDebug::Error(std::string_view message, std::string_view stack) {
    Write(engine::LogType::Error, message, stack);
}
void QVDebug::Log(std::string_view message, const engine::Object&) {
    engine::Log::Info(message);
}

void QVDebug::Log(std::string_view tag, std::string_view message) {
    // Log checks the gate again; this earlier check saves joining the strings when nothing will be
    // written.
    if (!IsDeBug()) return;
    Log(std::string(tag) + "=" + std::string(message), Amber);
}
void QVDebug::Info(std::string_view tag, std::string_view message) {
    if (!IsDeBug()) return;
    Info(std::string(tag) + "=" + std::string(message), Green);
}

void QVDebug::LogD(std::string_view f, const Arg& a0, const Arg& a1, const Arg& a2, const Arg& a3) {
    if (IsDeBug()) Log(GetMessage(f, a0, a1, a2, a3), Amber);
}
void QVDebug::LogI(std::string_view f, const Arg& a0, const Arg& a1, const Arg& a2, const Arg& a3) {
    if (IsDeBug()) Info(GetMessage(f, a0, a1, a2, a3), Green);
}
void QVDebug::LogDR(std::string_view f, const Arg& a0, const Arg& a1, const Arg& a2, const Arg& a3) {
    if (IsDeBug()) LogError(GetMessage(f, a0, a1, a2, a3));
}
void QVDebug::LogDG(std::string_view f, const Arg& a0, const Arg& a1, const Arg& a2, const Arg& a3) {
    if (IsDeBug()) LogGreen(GetMessage(f, a0, a1, a2, a3));
}
void QVDebug::LogE(std::string_view f, const Arg& a0, const Arg& a1, const Arg& a2, const Arg& a3) {
    // Formats without asking the gate, because Error writes in either case.
    Error(GetMessage(f, a0, a1, a2, a3));
}
void QVDebug::LogW(std::string_view f, const Arg& a0, const Arg& a1, const Arg& a2) {
    if (IsDeBug()) LogWarning(GetMessage(f, a0, a1, a2));
}
void QVDebug::LogEST(std::string_view stack, std::string_view f, const Arg& a0, const Arg& a1,
                     const Arg& a2) {
    Error(GetMessage(f, a0, a1, a2), stack);
}

std::string QVDebug::GetMessage(std::string_view format, const Arg& a0, const Arg& a1, const Arg& a2,
                                const Arg& a3) {
    const std::array<Arg, 4> all{a0, a1, a2, a3};
    // The first null argument ends the list, even with others after it: (1, null, 3) formats with
    // 1 alone.
    std::size_t count = 0;
    while (count < all.size() && all[count].GetKind() != Arg::Kind::Null) ++count;
    // Without arguments the text is not treated as a format, so a message that contains braces,
    // such as JSON, is returned as it stands.
    if (count == 0) return std::string(format);
    try {
        return QVString::Format(format, std::span<const Arg>(all.data(), count));
    } catch (const std::exception& error) {
        // A log call must never take its caller down with it.
        engine::Log::Error(std::string("[QV] Log format '") + std::string(format) +
                           "' failed: " + error.what());
        return std::string(format);
    }
}

int QVDebug::ParseFileLineStartIndex(std::string_view line) {
    // The size is made signed before the subtraction, so an empty line starts at -1, skips the
    // loop and returns -1 below.
    int end = static_cast<int>(line.size()) - 1;
    while (end >= 0 && !IsNumber(line[static_cast<std::size_t>(end)])) --end;
    if (end < 0) return -1;
    int start = end;
    while (start > 0 && IsNumber(line[static_cast<std::size_t>(start - 1)])) --start;
    return start;
}

int QVDebug::LogFileNameToFileLine(std::string_view line) {
    const int start = ParseFileLineStartIndex(line);
    // 0 stands for a line without digits.
    if (start < 0) return 0;
    std::size_t end = static_cast<std::size_t>(start);
    while (end < line.size() && IsNumber(line[end])) ++end;
    int value = 0;
    // from_chars stores nothing when the number does not fit an int, so such a line also gives 0.
    std::from_chars(line.data() + start, line.data() + end, value);
    return value;
}

// Cuts the path and the number out of the line and wraps both in a link. For "Run (at A/B.cs:42)"
// the path starts at 8 and the digits at 15, so the colon is at 14, the path is the 6 characters
// "A/B.cs" and the number is "42". Whatever followed the digits is replaced by one closing
// parenthesis.
std::string QVDebug::GetRealFileName(std::string_view line) {
    constexpr std::string_view kAt = "(at ";
    const std::size_t at = line.find(kAt);
    const int digits = ParseFileLineStartIndex(line);
    if (at == std::string_view::npos || digits < 0) return std::string(line);
    const std::size_t pathStart = at + kAt.size();
    const std::size_t colon = static_cast<std::size_t>(digits) - 1;
    if (colon < pathStart) return std::string(line);
    const std::string_view path = line.substr(pathStart, colon - pathStart);
    std::size_t digitsEnd = static_cast<std::size_t>(digits);
    while (digitsEnd < line.size() && IsNumber(line[digitsEnd])) ++digitsEnd;
    const std::string_view number = line.substr(static_cast<std::size_t>(digits), digitsEnd - digits);
    std::string out(line.substr(0, pathStart));
    out.append("<a href=\"").append(path).append("\" line=\"").append(number).append("\">");
    out.append(path).append(":").append(number).append("</a>)");
    return out;
}

}  // namespace QV
