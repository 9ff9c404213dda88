// Log stream: every line goes to stderr and to one optional hook.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

// Receives every line as (message, stack text, type). Errors and exceptions carry stack text.
using LogHook = std::function<void(std::string_view message, std::string_view stack, LogType type)>;

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stack = {});
    static void Assert(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stack = {});

    // One hook for every line; a hook that logs again is not re-entered.
    static void SetHook(LogHook hook);
    // Lines below this type are not echoed to stderr (the hook still gets them).
    static void SetEchoLevel(LogType minimum);
    static std::string_view TypeName(LogType type);
};

}  // namespace engine
