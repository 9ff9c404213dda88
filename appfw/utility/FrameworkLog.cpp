// Level filter and mapping of framework log lines onto the engine stream.
#include "appfw/utility/FrameworkLog.h"

#include "appfw/base/FrameworkException.h"
#include "engine/core/Log.h"

#include <execinfo.h>

#include <cstdlib>
#include <string>

namespace appfw {
namespace {

// Filters log lines by one shared minimum level and passes the rest to the engine log. The level
// is a function-local static, so it is ready even for a call made during static initialisation.
// Formatted calls build their message first and then go through Write, which picks the engine call
// and adds a native stack to Fatal lines.
FrameworkLogLevel& MinimumLevel() {
    static FrameworkLogLevel level = FrameworkLogLevel::Debug;
    return level;
}

// The caller's native stack, one frame a line; frames inside the logger are skipped.
std::string StackText() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    constexpr int kSkipped = 2;  // StackText and Write
    for (int i = kSkipped; i < count; ++i) {
        // backtrace_symbols gives null when it cannot allocate; each frame then prints as "?".
        text += symbols != nullptr ? symbols[i] : "?";
        text += '\n';
    }
    // The strings lie in the same block as the array, so one free releases both; null is accepted.
    std::free(symbols);
    return text.empty() ? "(native)" : text;
}

}  // namespace

void FrameworkLog::SetLevel(FrameworkLogLevel minimum) {
    MinimumLevel() = minimum;
}
FrameworkLogLevel FrameworkLog::Level() {
    return MinimumLevel();
}
bool FrameworkLog::IsEnabled(FrameworkLogLevel level) {
    // Relies on the enum being declared from least to most severe.
    return static_cast<int>(level) >= static_cast<int>(MinimumLevel());
}

void FrameworkLog::Write(FrameworkLogLevel level, std::string_view message) {
    if (!IsEnabled(level)) return;
    switch (level) {
        case FrameworkLogLevel::Debug:
        case FrameworkLogLevel::Info:
            engine::Log::Info(message);
            break;
        case FrameworkLogLevel::Warning:
            engine::Log::Warning(message);
            break;
        case FrameworkLogLevel::Error:
            engine::Log::Error(message);
            break;
        case FrameworkLogLevel::Fatal:
            engine::Log::Write(engine::LogType::Error, message, StackText());
            break;
    }
}

void FrameworkLog::WriteFormatted(FrameworkLogLevel level, const char* format,
                                  std::span<const FormatArg> args) {
    std::string message;
    try {
        message = TextFormat::FormatWith(format, args);
    } catch (const FrameworkException& e) {
        // Goes straight to the engine log, so a Fatal line with a bad format is still reported
        // when the minimum is Fatal.
        engine::Log::Error(std::string("Log format '") + (format ? format : "(null)") +
                           "' failed: " + e.what());
        return;
    }
    Write(level, message);
}

}  // namespace appfw
