// Log stream with a re-entrancy-guarded hook.
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Passes each message through Write, which echoes it to stderr if its type is high enough and then
// hands it to the hook. The hook, the echo level and the re-entrancy flag share one process-wide
// state.
struct LogState {
    LogHook hook;
    LogType echoLevel = LogType::Log;
    bool inHook = false;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

// Errors carry a stack text; with no symbolised stack on this platform we name the origin only.
std::string DefaultStack(LogType type) {
    if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) return "(native)";
    return {};
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message, std::string_view stack) {
    Write(LogType::Exception, message, stack);
}
void Log::Assert(std::string_view message) { Write(LogType::Assert, message); }

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
    LogState& state = State();
    // Relies on the declaration order of LogType: with a minimum of Warning, Log is dropped and
    // Assert, the last, still passes.
    if (static_cast<int>(type) >= static_cast<int>(state.echoLevel)) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(TypeName(type).size()), TypeName(type).data(),
                     static_cast<int>(message.size()), message.data());
    }
    if (!state.hook || state.inHook) return;
    std::string fallback;
    if (stack.empty()) {
        fallback = DefaultStack(type);
        // stack only views this text, so fallback is declared outside the block to outlive the
        // hook call.
        stack = fallback;
    }
    state.inHook = true;
    try {
        state.hook(message, stack, type);
    } catch (...) {
        // Without this reset, one throwing hook would shut the hook off for every later message.
        state.inHook = false;
        throw;
    }
    state.inHook = false;
}

void Log::SetHook(LogHook hook) { State().hook = std::move(hook); }
void Log::SetEchoLevel(LogType minimum) { State().echoLevel = minimum; }

std::string_view Log::TypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
        case LogType::Assert: return "Assert";
    }
    return "Log";
}

}  // namespace engine
