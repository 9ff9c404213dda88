// Scratch folders and log capture shared by the file and store tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace iotest {

// A fresh folder per test (tests run as parallel processes), removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pg_io_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& child) const { return path_ + "/" + child; }

private:
    std::string path_;
};

// Collects error lines while alive and keeps them off stderr.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([this](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() {
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
};

inline std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace iotest
