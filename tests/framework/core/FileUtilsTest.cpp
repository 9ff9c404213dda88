// File helpers: folders made on demand, escapes refused, deletes kept inside the data folder.
#include "framework/core/FileUtils.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/core/ZintraPathExtension.h"
#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

// Runs the FileUtils helpers on a real folder and checks the outcome with std::filesystem. SetUp
// names a fresh folder under the system temp directory and makes it the persistent data path;
// TearDown undoes both. The tests cover folders made on demand, paths that leave the data folder,
// deletes through a symbolic link, pruning and file listing. Refused calls must return an empty
// path or false and also show up as errors in the shared log capture.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        folder =
            fs::temp_directory_path() /
            ("qv-fileutils-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is removed but not created, so a directory found later was made by the test
        // or by the helper it calls.
        fs::remove_all(folder);
        engine::Paths::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        // The path is set through a static call and would outlive this fixture, so it is cleared
        // before its folder goes.
        engine::Paths::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    fs::path folder;
    // As a member it exists before SetUp and until after TearDown, so a count covers the whole
    // test.
    appfw::testing::LogCapture log;
};

TEST_F(FileUtilsTest, ReadWriteAndCustomPathsAreCreated) {
    const std::string shots = FileUtils::GetReadWritePath("Screenshots");
    EXPECT_EQ(shots, (folder / "Screenshots").string());
    EXPECT_TRUE(fs::is_directory(shots));
    const std::string custom = FileUtils::GetCustomPath("Download");
    EXPECT_TRUE(custom.starts_with(engine::Paths::ExternalStorageRoot()));
    EXPECT_TRUE(fs::is_directory(custom));
    EXPECT_EQ(FileUtils::GetFileInReadWritePath("a.txt"), (folder / "a.txt").string());
}

TEST_F(FileUtilsTest, EscapingPathsAreRefused) {
    EXPECT_EQ(FileUtils::GetReadWritePath("../outside"), "");
    EXPECT_EQ(FileUtils::GetReadWritePath("/etc"), "");
    EXPECT_EQ(FileUtils::GetCustomPath("../../x"), "");
    EXPECT_EQ(FileUtils::GetFileInReadWritePath("../x"), "");
    // The second argument tells whether the path is relative to the data folder (true) or already
    // absolute (false).
    EXPECT_FALSE(FileUtils::DeleteDirectory("../", true));
    const fs::path outside = folder.parent_path() / "qv-fileutils-victim";
    fs::create_directories(outside);
    EXPECT_FALSE(FileUtils::DeleteDirectory(outside.string(), false));
    EXPECT_TRUE(fs::exists(outside));
    fs::remove_all(outside);
    EXPECT_FALSE(FileUtils::DeleteDirectory(folder.string(), false)) << "the data folder itself stays";
    // The seven refused calls above must leave at least six error lines.
    EXPECT_GE(log.Count(engine::LogType::Error), 6);
}

TEST_F(FileUtilsTest, DeletesThroughALinkedFolderAreRefused) {
    const fs::path outside = folder.parent_path() / (folder.filename().string() + "-victim");
    fs::create_directories(outside / "Sub");
    engine::Files::WriteAllText(outside / "Sub/keep.txt", "keep");
    fs::create_directories(folder);
    // By its text, Linked/Sub lies inside the data folder, but the link leads outside. A check of
    // the path text alone would let the delete through and lose keep.txt.
    fs::create_directory_symlink(outside, folder / "Linked");
    EXPECT_FALSE(FileUtils::DeleteDirectory("Linked/Sub", true));
    EXPECT_FALSE(FileUtils::DeleteDirectory((folder / "Linked/Sub").string(), false));
    EXPECT_TRUE(fs::exists(outside / "Sub/keep.txt"));
    EXPECT_GE(log.Count(engine::LogType::Error), 2);
    // The target sits beside the test folder, and remove_all in TearDown deletes a link without
    // following it, so it needs its own cleanup.
    fs::remove_all(outside);
}

TEST_F(FileUtilsTest, DeleteAndPruneInsideTheDataFolder) {
    const std::string cache = FileUtils::GetReadWritePath("Cache/Deep");
    // Asserted, because the delete below proves little unless the folder really holds a file.
    ASSERT_TRUE(FileUtils::CreateFile(cache + "/a.txt", "x"));
    EXPECT_TRUE(FileUtils::IsExists(cache + "/a.txt"));
    EXPECT_TRUE(FileUtils::DeleteDirectory("Cache", true));
    EXPECT_FALSE(fs::exists(folder / "Cache"));

    const std::string keep = FileUtils::GetReadWritePath("Res");
    FileUtils::CreateFile(keep + "/.gitkeep", "");
    FileUtils::CreateFile(keep + "/Sub/b.bin", "b");
    // Expected outcome: .gitkeep stays, and with it Res, while Sub is gone even though b.bin was
    // put there.
    FileUtils::RemoveEmptyDirectory(keep);
    EXPECT_TRUE(fs::exists(keep + "/.gitkeep"));
    EXPECT_FALSE(fs::exists(keep + "/Sub"));
    const std::string absolute = FileUtils::GetReadWritePath("Abs");
    EXPECT_TRUE(FileUtils::DeleteDirectory(absolute, false));
}

TEST_F(FileUtilsTest, GetFilesSkipsMetaFilesAndMissingFolders) {
    // GetFiles resolves its argument below GameMain in this data path, a different setting from
    // the persistent path of SetUp.
    ZintraPathExtension::SetDataPath(folder.string());
    engine::Files::WriteAllText(folder / "GameMain/Cfg/a.txt", "a");
    engine::Files::WriteAllText(folder / "GameMain/Cfg/a.txt.meta", "m");
    engine::Files::WriteAllText(folder / "GameMain/Cfg/Sub/b.txt", "b");
    const auto files = FileUtils::GetFiles("Cfg");
    // Three files were written. Two come back: a.txt and the nested Sub/b.txt, so subfolders are
    // searched and the .meta file is dropped.
    ASSERT_EQ(files.size(), 2u);
    // The order of the list is left open, so either position may hold the nested file.
    EXPECT_TRUE(files[0].ends_with("Cfg/Sub/b.txt") || files[1].ends_with("Cfg/Sub/b.txt"));
    EXPECT_TRUE(FileUtils::GetFiles("Missing").empty());
    ZintraPathExtension::SetDataPath("");
    EXPECT_EQ(FileUtils::GetPlatformPath(), "Windows64");
}

}  // namespace
}  // namespace QV
