// Line files: append, read back, delete; names stay inside their folder.
#include "framework/core/FilesDataManager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

// Takes the shared FilesDataManager through the life of one file in a temp folder: two writes, a
// read back as a list of lines, then a delete after which loading gives no value. Names that leave
// the folder must fail, with one logged error each.
TEST(FilesDataManagerTest, AppendsLinesReadsThemAndDeletes) {
    const auto folder = std::filesystem::temp_directory_path() / ("qv-lines-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    FilesDataManager& files = FilesDataManager::Instance();
    EXPECT_TRUE(files.CreateFile(folder.string(), "log.txt", "one"));
    // A second CreateFile on the same name adds a line and keeps the first one.
    EXPECT_TRUE(files.CreateFile(folder.string(), "log.txt", "two"));
    EXPECT_EQ(files.LoadFile(folder.string(), "log.txt"), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(files.DeleteFile(folder.string(), "log.txt"));
    EXPECT_FALSE(files.LoadFile(folder.string(), "log.txt").has_value());
    // Capture starts here, so the count of two covers just the refused names and not the load of
    // the deleted file.
    appfw::testing::LogCapture log;
    EXPECT_FALSE(files.CreateFile(folder.string(), "../escape.txt", "x"));
    EXPECT_FALSE(files.LoadFile(folder.string(), "/etc/passwd").has_value());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(FilesDataManager::PathURL().starts_with("jar:file://"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace QV
