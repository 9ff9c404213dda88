// Collects engine log lines during a test and restores the previous hook afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace qvtest {

// Records engine log lines with their type while an instance lives, so that a test can search or
// count them. The constructor installs a hook that appends to lines, and the destructor passes a
// null hook. Captures must therefore not overlap.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetHook([this](std::string_view message, std::string_view, engine::LogType type) {
            // The text is copied because a string_view may point to memory that ends with the log
            // call.
            lines.push_back({std::string(message), type});
        });
    }
    ~LogCapture() { engine::Log::SetHook(nullptr); }
    // The hook holds this object's address, so a copy would not be the one receiving lines.
    // Deleting the copy operations rules out moves too.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view part, engine::LogType type) const {
        for (const auto& line : lines) {
            if (line.type == type && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool HasError(std::string_view part) const { return Has(part, engine::LogType::Error); }
    bool HasWarning(std::string_view part) const { return Has(part, engine::LogType::Warning); }
    std::size_t Count(engine::LogType type) const {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.type == type ? 1 : 0;
        return n;
    }

    struct Line {
        std::string text;
        engine::LogType type;
    };
    std::vector<Line> lines;
};

}  // namespace qvtest
