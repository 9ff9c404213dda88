// Log hook: crash-report forwarding (errors once, never warnings), the local file, file naming.
#include "framework/core/QVLogHelper.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/DeviceInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

// Runs the log hook against a fake platform that keeps the crash reports it is given.
// LogMessageReceived installs the hook; from then on, lines written through the engine log go to
// the platform if they are errors or exceptions, and to a local file if the config flag is set.
// The hook, the open file and the data path are global state, so the fixture sets them up and
// takes them down around each of its tests. Message splitting and file naming are tested on their
// own.
class QVLogHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        GameEntryBase::SetQVConfig(&config);
        GameEntryBase::SetPlatformLink(&platform);
        folder = std::filesystem::temp_directory_path() /
                 ("qv-loghelper-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id is removed, so old log files cannot
        // be mistaken for new ones.
        std::filesystem::remove_all(folder);
        engine::Paths::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        // The hook goes first: a line logged later in this teardown would otherwise still reach
        // the log helper while its file is being closed and its folder removed.
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
        QVLogHelper::CloseLocalFile();
        engine::Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }

    testing::RegistryScope registry;
    QVConfigComponent config;
    testing::FakePlatform platform;
    std::filesystem::path folder;
};

TEST_F(QVLogHelperTest, ErrorsAndExceptionsReachCrashReportingSplitAtFirstColon) {
    QVLogHelper::LogMessageReceived();
    // The split is at the first colon only, so the kind is the text before it and the second colon
    // stays in the message.
    engine::Log::Exception("NullReferenceException: value: null", "at X");
    // Without a colon the whole text becomes the message, and the kind falls back to "Exception".
    engine::Log::Error("no colon here");
    engine::Log::Warning("Warn: not forwarded");
    engine::Log::Info("Info: not forwarded");
    ASSERT_EQ(platform.records.size(), 2u);
    EXPECT_EQ(platform.records[0].kind, "NullReferenceException");
    EXPECT_EQ(platform.records[0].message, "value: null");
    EXPECT_EQ(platform.records[0].stack, "at X");
    EXPECT_EQ(platform.records[1].kind, "Exception");
    EXPECT_EQ(platform.records[1].message, "no colon here");
}

TEST_F(QVLogHelperTest, AnErrorLoggedByCrashReportingIsReportedOnce) {
    // The fake now logs while it records a report. That line comes back through the hook, and
    // without the guard it would be reported again, over and over.
    platform.logsWhenRecording = true;
    QVLogHelper::LogMessageReceived();
    engine::Log::Error("Boom: first");
    ASSERT_EQ(platform.records.size(), 1u);
    // Called directly (as a hook chain might), the guard still stops the echo.
    QVLogHelper::HandleLog("Boom: second", "", engine::LogType::Error);
    // One report from each of the two calls; the lines logged while recording them add none.
    EXPECT_EQ(platform.records.size(), 2u);
}

TEST_F(QVLogHelperTest, NoPlatformMeansNothingForwarded) {
    GameEntryBase::SetPlatformLink(nullptr);
    QVLogHelper::HandleLog("Boom: x", "", engine::LogType::Error);
    EXPECT_TRUE(platform.records.empty());
}

TEST_F(QVLogHelperTest, LocalWriterCopiesEveryLineIntoAPrivateFile) {
    // The flag is set before the hook is installed, and the path is already known right
    // afterwards, before a line has been logged.
    testing::SetCustomFlag(config, "LogLocalWriter", true);
    QVLogHelper::LogMessageReceived();
    const std::string path = QVLogHelper::LocalFilePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.starts_with(engine::Paths::ExternalStorageRoot())) << path;
    engine::Log::Warning("a warning");
    engine::Log::Exception("Oops: broken", "trace");
    const auto text = engine::Files::ReadAllText(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("a warning\n"), std::string::npos);
    // The stack follows its message on a line of its own.
    EXPECT_NE(text->find("Oops: broken\ntrace\n"), std::string::npos);
    ASSERT_EQ(platform.records.size(), 1u) << "the warning reached the file only";
    const auto perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

TEST_F(QVLogHelperTest, WithoutTheFlagNoFileIsOpened) {
    QVLogHelper::LogMessageReceived();
    engine::Log::Warning("x");
    EXPECT_TRUE(QVLogHelper::LocalFilePath().empty());
}

TEST(QVLogHelperNameTest, FileNameCarriesProductAndLocalTime) {
    // 2024-03-05 07:08:09 local.
    const long long ticks = engine::DeviceInfo::kTicksAtUnixEpoch + 1709622489LL * 10'000'000LL;
    // Ticks are units of 100 nanoseconds, hence ten million per second on top of the Unix epoch.
    // The count already stands for local time, so the name is made without a time zone shift.
    EXPECT_EQ(QVLogHelper::LocalFileName("partygames", ticks), "partygames_Log_2024-03-05-07-08-09.txt");
}

TEST(QVLogHelperNameTest, MessageParts) {
    EXPECT_EQ(QVLogHelper::MessageParts(" Kind : text: more "),
              std::make_pair(std::string("Kind"), std::string("text: more")));
    EXPECT_EQ(QVLogHelper::MessageParts("whole"),
              std::make_pair(std::string("Exception"), std::string("whole")));
}

}  // namespace
}  // namespace QV
