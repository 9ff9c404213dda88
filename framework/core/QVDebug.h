// The system's logging facade: tagged lines on the engine log, ordinary ones only behind the debug gate.
#pragma once

#include <string>
#include <string_view>

#include "appfw/utility/TextFormat.h"

namespace engine {
class Object;
}

namespace QV {

// A console colour (hex RGB without a mark); it travels with a call but is not written.
struct LogColour {
    constexpr explicit LogColour(std::string_view value) : hex(value) {}
    std::string_view hex;
};

class QVDebug {
public:
    static constexpr std::string_view blackTheme = "FFCC00";
    static constexpr std::string_view lightTheme = "000000";
    static constexpr LogColour Amber{"FFCC00"};
    static constexpr LogColour Green{"3CE310"};
    static constexpr LogColour Red{"FF0008"};
    static constexpr LogColour ForestGreen{"228B22"};

    // On when the registry holds the configuration and the platform and "ShowAllLog" or the platform's debug
    // flag is set; read on every write.
    static bool IsDeBug();
    // "[QV] {message} \n \n{stack}".
    static std::string TaggedLine(std::string_view message, std::string_view stack);

    static void Log(std::string_view message, LogColour colour = Amber, std::string_view stack = {});
    static void Info(std::string_view message, LogColour colour = Green, std::string_view stack = {});
    static void Log2(std::string_view message, LogColour colour = Amber, std::string_view stack = {});
    static void LogError(std::string_view message, std::string_view stack = {});
    static void LogGreen(std::string_view message, std::string_view stack = {});
    static void LogWarning(std::string_view message, std::string_view stack = {});
    // Always written, at error level.
    static void Error(std::string_view message, std::string_view stack = {});
    // Ungated and untagged; the engine log keeps no context object, so only the message is written.
    static void Log(std::string_view message, const engine::Object& context);
    // "{tag}={message}".
    static void Log(std::string_view tag, std::string_view message);
    static void Info(std::string_view tag, std::string_view message);

    // Formatted writes: nothing is built while the gate is off, except for the errors LogE and LogEST, which
    // are always written (they must reach the log hook and crash reporting).
    using Arg = appfw::FormatArg;
    static void LogD(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {}, const Arg& a2 = {},
                     const Arg& a3 = {});
    static void LogI(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {}, const Arg& a2 = {},
                     const Arg& a3 = {});
    static void LogDR(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {}, const Arg& a2 = {},
                      const Arg& a3 = {});
    static void LogDG(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {}, const Arg& a2 = {},
                      const Arg& a3 = {});
    static void LogE(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {}, const Arg& a2 = {},
                     const Arg& a3 = {});
    static void LogW(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {}, const Arg& a2 = {});
    static void LogEST(std::string_view stack, std::string_view format, const Arg& a0 = {},
                       const Arg& a1 = {}, const Arg& a2 = {});

    // Formats with the leading non-null arguments only; a format the formatter refuses is logged and returned
    // as is.
    static std::string GetMessage(std::string_view format, const Arg& a0 = {}, const Arg& a1 = {},
                                  const Arg& a2 = {}, const Arg& a3 = {});

    // A stack line "... (at path:line)" as an editor link; other lines unchanged.
    static std::string GetRealFileName(std::string_view line);
    // Index of the first digit of the line's last run of digits, -1 when none.
    static int ParseFileLineStartIndex(std::string_view line);
    static int LogFileNameToFileLine(std::string_view line);
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
};

}  // namespace QV
