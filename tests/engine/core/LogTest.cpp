/*
 * Checks what the log hook receives for each kind of message, and that logging from inside the
 * hook does not call it again. The fixture installs a hook that copies each message into a list.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Line {
    std::string message;
    std::string stack;
    engine::LogType type;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([this](std::string_view m, std::string_view s, engine::LogType t) {
            // The views are copied into strings, because their text need not outlive the call.
            lines.push_back({std::string(m), std::string(s), t});
        });
    }
    void TearDown() override {
        // The hook captures the fixture, so it must be gone before the fixture is destroyed.
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
    }
    std::vector<Line> lines;
};

TEST_F(LogTest, HookReceivesEveryTypeAndErrorsCarryStack) {
    engine::Log::Info("a");
    engine::Log::Warning("b");
    engine::Log::Error("c");
    engine::Log::Exception("d", "at Foo()");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
    EXPECT_TRUE(lines[0].stack.empty());
    EXPECT_EQ(lines[1].type, engine::LogType::Warning);
    EXPECT_FALSE(lines[2].stack.empty());
    EXPECT_EQ(lines[3].stack, "at Foo()");
}

TEST_F(LogTest, HookThatLogsIsNotReentered) {
    int calls = 0;
    engine::Log::SetHook([&](std::string_view, std::string_view, engine::LogType) {
        ++calls;
        // Without the guard this would call the hook again without end.
        engine::Log::Error("from hook");
    });
    engine::Log::Error("outer");
    EXPECT_EQ(calls, 1);
}

}  // namespace
