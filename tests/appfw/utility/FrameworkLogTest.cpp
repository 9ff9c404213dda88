// Framework log: level mapping onto the engine stream, the level filter, formatted lines.
#include "appfw/utility/FrameworkLog.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace appfw {
namespace {

class FrameworkLogTest : public ::testing::Test {
  protected:
    // The level is static and outlives the fixture. Without this reset, a filter set in one test
    // would swallow debug and info lines in the next.
    void TearDown() override { FrameworkLog::SetLevel(FrameworkLogLevel::Debug); }
    testsupport::LogCapture log;
};

TEST_F(FrameworkLogTest, LevelsMapOntoEngineTypes) {
    FrameworkLog::Debug("d");
    FrameworkLog::Info("i");
    FrameworkLog::Warning("w");
    FrameworkLog::Error("e");
    FrameworkLog::Fatal("f");
    // Asserted before the indexing below, which would otherwise read past the end if a line were
    // missing.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Log);
    EXPECT_EQ(log.lines[1].type, engine::LogType::Log);
    EXPECT_EQ(log.lines[2].type, engine::LogType::Warning);
    EXPECT_EQ(log.lines[3].type, engine::LogType::Error);
    // The engine stream shows errors and fatal lines under the same type, so only the stack tells
    // them apart.
    EXPECT_EQ(log.lines[4].type, engine::LogType::Error);
    EXPECT_EQ(log.lines[4].message, "f");
    EXPECT_FALSE(log.lines[4].stack.empty());
    EXPECT_NE(log.lines[4].stack, log.lines[3].stack);  // the fatal line carries the real stack
}

TEST_F(FrameworkLogTest, LevelFilterDropsLowerLines) {
    FrameworkLog::SetLevel(FrameworkLogLevel::Warning);
    EXPECT_FALSE(FrameworkLog::IsEnabled(FrameworkLogLevel::Info));
    FrameworkLog::Debug("d");
    FrameworkLog::Info("i {0}", 1);
    FrameworkLog::Warning("w");
    // Fatal ranks above the warning level and has to pass, so two of the four lines remain.
    FrameworkLog::Fatal("f");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].message, "w");
    EXPECT_EQ(log.lines[1].message, "f");
}

TEST_F(FrameworkLogTest, FormattedLinesAndFormatErrors) {
    FrameworkLog::Error("Can not load UI form '{0}' from data table.", 12);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].message, "Can not load UI form '12' from data table.");
    // The text asks for argument 1, but only argument 0 is given.
    FrameworkLog::Info("broken {1}", 1);  // logged as an error, never thrown
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1].type, engine::LogType::Error);
}

}  // namespace
}  // namespace appfw
