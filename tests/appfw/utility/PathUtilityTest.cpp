// Path utility: regular and combined paths, pruning empty directory trees in a temporary folder.
#include "appfw/utility/PathUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace appfw {
namespace {

namespace fs = std::filesystem;

TEST(PathUtilityTest, RegularPathUsesForwardSlashes) {
    EXPECT_EQ(PathUtility::GetRegularPath("a\\b\\c.txt"), "a/b/c.txt");
    EXPECT_EQ(PathUtility::GetRegularPath("a/b"), "a/b");
    EXPECT_EQ(PathUtility::GetRegularPath(""), "");
}

TEST(PathUtilityTest, CombinePath) {
    EXPECT_EQ(PathUtility::GetCombinePath("a", "b", "c.txt"), "a/b/c.txt");
    EXPECT_EQ(PathUtility::GetCombinePath("a/", "b"), "a/b");
    EXPECT_EQ(PathUtility::GetCombinePath("a\\x", "b\\y"), "a/x/b/y");
    // Empty parts are skipped without leaving a separator: "", "b", "" gives "b" and not "/b/".
    EXPECT_EQ(PathUtility::GetCombinePath("", "b", ""), "b");
    // A part that starts at the root discards what came before it, so "a" is lost and the result
    // begins at "/root".
    EXPECT_EQ(PathUtility::GetCombinePath("a", "/root", "c"), "/root/c");
    EXPECT_EQ(PathUtility::GetCombinePath(std::string("a"), std::string_view("b")), "a/b");
}

class PathUtilityDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder name joins the test name and the process id, so tests run side by side in
        // separate processes do not share a tree. Process ids are reused over time, which is why a
        // folder left by a killed run is removed before the new one is made.
        root = fs::temp_directory_path() /
               ("appfw_path_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // caller goes on. A stream creates no folders, so the parent must exist.
    static void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
    fs::path root;
};

TEST_F(PathUtilityDirectoryTest, RemovesOnlyEmptyBranches) {
    fs::create_directories(root / "tree/empty1/empty2");
    fs::create_directories(root / "tree/full/deeper");
    Touch(root / "tree/full/deeper/file.bin");
    // False tells that the top folder survived; the empty branch below it is removed all the same.
    EXPECT_FALSE(PathUtility::RemoveEmptyDirectory(root / "tree"));
    EXPECT_FALSE(fs::exists(root / "tree/empty1"));
    EXPECT_TRUE(fs::exists(root / "tree/full/deeper/file.bin"));

    fs::remove(root / "tree/full/deeper/file.bin");
    // With the file gone, the tree holds nothing but nested empty folders, so the top folder goes
    // too and the result is true.
    EXPECT_TRUE(PathUtility::RemoveEmptyDirectory(root / "tree"));
    EXPECT_FALSE(fs::exists(root / "tree"));
}

TEST_F(PathUtilityDirectoryTest, MissingPathsAndFilesAreNotDirectories) {
    EXPECT_FALSE(PathUtility::RemoveEmptyDirectory(root / "missing"));
    Touch(root / "file");
    EXPECT_FALSE(PathUtility::RemoveEmptyDirectory(root / "file"));
    EXPECT_TRUE(fs::exists(root / "file"));
}

TEST_F(PathUtilityDirectoryTest, SymlinksAreNotFollowed) {
    fs::create_directories(root / "outside/empty");
    fs::create_directories(root / "tree");
    fs::create_directory_symlink(root / "outside", root / "tree/link");
    // The link is an entry of its own: the tree is not empty, and nothing behind the link is touched.
    EXPECT_FALSE(PathUtility::RemoveEmptyDirectory(root / "tree"));
    EXPECT_TRUE(fs::exists(root / "outside/empty"));
    EXPECT_TRUE(fs::is_symlink(root / "tree/link"));
}

}  // namespace
}  // namespace appfw
