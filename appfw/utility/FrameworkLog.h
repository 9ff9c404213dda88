// Framework log levels onto the engine log stream, with a minimum level and composite-format overloads.
#pragma once

#include "appfw/utility/TextFormat.h"

#include <array>
#include <span>
#include <string_view>

namespace appfw {

enum class FrameworkLogLevel { Debug, Info, Warning, Error, Fatal };

// Debug and Info go out as engine Log lines, Warning as Warning, Error as Error, and Fatal as Error with the
// calling stack as its stack text. A format that fails is logged as an error instead of throwing.
class FrameworkLog {
  public:
    // Lines below this level are dropped (unformatted). Default: Debug.
    static void SetLevel(FrameworkLogLevel minimum);
    static FrameworkLogLevel Level();
    static bool IsEnabled(FrameworkLogLevel level);

    static void Write(FrameworkLogLevel level, std::string_view message);

    static void Debug(std::string_view message) { Write(FrameworkLogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(FrameworkLogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(FrameworkLogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(FrameworkLogLevel::Error, message); }
    static void Fatal(std::string_view message) { Write(FrameworkLogLevel::Fatal, message); }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Debug(const char* format, const Args&... args) {
        WriteFormat(FrameworkLogLevel::Debug, format, args...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Info(const char* format, const Args&... args) {
        WriteFormat(FrameworkLogLevel::Info, format, args...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(const char* format, const Args&... args) {
        WriteFormat(FrameworkLogLevel::Warning, format, args...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(const char* format, const Args&... args) {
        WriteFormat(FrameworkLogLevel::Error, format, args...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Fatal(const char* format, const Args&... args) {
        WriteFormat(FrameworkLogLevel::Fatal, format, args...);
    }

  private:
    template <class... Args>
    static void WriteFormat(FrameworkLogLevel level, const char* format, const Args&... args) {
        if (!IsEnabled(level)) return;
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        WriteFormatted(level, format, list);
    }
    static void WriteFormatted(FrameworkLogLevel level, const char* format, std::span<const FormatArg> args);
};

}  // namespace appfw
