// Test helper: collects engine log lines while alive and keeps them off stderr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Hooks into the engine's log and sorts what arrives into lists a test can query: each line goes
// to one list in order, and errors and warnings are also copied to lists of their own. The hook
// and the echo level belong to engine::Log as a whole, so captures must not overlap: the end of
// one removes the hook of the other.
struct LoggedLine {
    std::string message;
    std::string stack;
    engine::LogType type;
};

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        // The lambda keeps this, so the object must stay where it is, and the destructor has to
        // unhook it before the lists are destroyed.
        engine::Log::SetHook([this](std::string_view message, std::string_view stack, engine::LogType type) {
            lines.push_back({std::string(message), std::string(stack), type});
            // Only an exact Error counts here; an Assert line is found in lines alone.
            if (type == engine::LogType::Error) errors.emplace_back(message);
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    }
    ~LogCapture() {
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines) n += line.type == type ? 1 : 0;
        return n;
    }
    static bool AnyContains(const std::vector<std::string>& texts, std::string_view text) {
        for (const auto& t : texts) {
            if (t.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool ErrorContains(std::string_view text) const { return AnyContains(errors, text); }
    bool WarningContains(std::string_view text) const { return AnyContains(warnings, text); }

    std::vector<LoggedLine> lines;  // every line, in order
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace testsupport
