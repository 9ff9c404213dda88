// Collects the log lines of one test, silencing the stderr echo.
#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loctest {

// Sorts the log messages of a running test into error and warning lists and drops other types. A
// fixture that derives from this and overrides SetUp or TearDown must call these versions too.
class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::Error) errors.emplace_back(m);
            if (t == engine::LogType::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        // The hook captures this, so it must be removed before the fixture is destroyed.
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace loctest
