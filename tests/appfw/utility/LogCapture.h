// Test helper: collects engine log lines while alive and keeps them off stderr.
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace appfw::testing {

struct LoggedLine {
    std::string message;
    std::string stack;
    engine::LogType type;
};

class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([this](std::string_view m, std::string_view s, engine::LogType t) {
            lines.push_back({std::string(m), std::string(s), t});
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

    std::vector<LoggedLine> lines;
};

}  // namespace appfw::testing
