/*
 * Exercises the file helpers and TextWriter against a real scratch folder, mostly by writing
 * through one call and reading back through another. Failures are expected as false, nullopt or an
 * empty list rather than as exceptions. The fixture's log capture lets tests also check how many
 * errors were logged, so the count depends on which calls ran earlier in the same test.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::Files;

class FilesTest : public ::testing::Test {
protected:
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
};

TEST_F(FilesTest, TextAndBytesRoundTripAndCreateParents) {
    const std::string file = dir / "a/b/c.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "hello\nworld"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), "hello\nworld");

    // Zero bytes and 0xFF catch any handling that would treat the data as text or stop at the
    // first zero.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, 0, 7};
    const std::string bin = dir / "data.bin";
    ASSERT_TRUE(Files::WriteAllBytes(bin, bytes));
    EXPECT_EQ(Files::ReadAllBytes(bin), bytes);

    // Rewriting truncates: a shorter text leaves no tail of the longer one.
    ASSERT_TRUE(Files::WriteAllText(file, "hi"));
    EXPECT_EQ(Files::ReadAllText(file), "hi");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FilesTest, MissingFilesAndFoldersAreReportedNotThrown) {
    EXPECT_FALSE(Files::Exists(dir / "none"));
    EXPECT_FALSE(Files::Exists(dir.Path()));  // a folder is not a file
    EXPECT_EQ(Files::ReadAllText(dir / "none"), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(dir / "none"), std::nullopt);
    EXPECT_EQ(Files::ReadLines(dir / "none"), std::nullopt);
    // The three failed reads log one error each; the two Exists calls before them must log
    // nothing.
    EXPECT_EQ(log.errors.size(), 3u);
    // Deleting something that is already gone counts as success, but Delete on a folder is
    // refused.
    EXPECT_TRUE(Files::Delete(dir / "none"));
    EXPECT_TRUE(Files::DeleteDirectory(dir / "none"));
    EXPECT_TRUE(Files::ListFilesRecursive(dir / "none").empty());
    EXPECT_FALSE(Files::Delete(dir.Path()));
    // A file where a parent folder should be makes the write fail cleanly.
    ASSERT_TRUE(Files::WriteAllText(dir / "plain", "x"));
    EXPECT_FALSE(Files::WriteAllText(dir / "plain/child.txt", "y"));
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir / "plain/child.txt", "y"));
}

TEST_F(FilesTest, ReadLinesHandlesLineEndingsAndByteOrderMark) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A final newline ends the last line and does not start another, so "one\n" is one line and
    // "\n" is a single empty line, while an empty file has none. Empty lines in the middle are
    // kept, and a carriage return before the newline is removed.
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"\xEF\xBB\xBFtitle\nrow", {"title", "row"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Files::WriteAllText(dir / "lines.txt", c.text));
        EXPECT_EQ(Files::ReadLines(dir / "lines.txt"), c.lines) << c.text;
    }
    ASSERT_TRUE(Files::WriteAllText(dir / "bom.txt", "\xEF\xBB\xBF{}"));
    EXPECT_EQ(Files::ReadAllText(dir / "bom.txt"), "{}");
    // The three mark bytes plus the two braces make 5: reading as bytes keeps the mark that
    // reading as text drops.
    EXPECT_EQ(Files::ReadAllBytes(dir / "bom.txt")->size(), 5u);
}

TEST_F(FilesTest, AppendLineCreatesThenAppends) {
    const std::string file = dir / "log/lines.txt";
    ASSERT_TRUE(Files::AppendLine(file, "first"));
    ASSERT_TRUE(Files::AppendLine(file, "second"));
    EXPECT_EQ(Files::ReadAllText(file), "first\nsecond\n");
    EXPECT_EQ(Files::ReadLines(file), (std::vector<std::string>{"first", "second"}));
}

TEST_F(FilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemp) {
    const std::string file = dir / "save/state.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "{\"a\":1}"));
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "{}"));
    EXPECT_EQ(Files::ReadAllText(file), "{}");
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ASSERT_TRUE(Files::WriteAllBytesAtomic(dir / "save/blob", bytes));
    EXPECT_EQ(Files::ReadAllBytes(dir / "save/blob"), bytes);
    // FolderEntries lists everything in the folder, so a temp file left behind would show up as an
    // extra name.
    EXPECT_EQ(iotest::FolderEntries(dir / "save"), (std::vector<std::string>{"blob", "state.json"}));
    // A target that is a folder cannot be replaced; the temp file still goes.
    ASSERT_TRUE(Files::CreateDirectory(dir / "save/taken"));
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir / "save/taken", "x"));
    EXPECT_EQ(iotest::FolderEntries(dir / "save"), (std::vector<std::string>{"blob", "state.json", "taken"}));
    // The successful writes log nothing; the single error belongs to the refused folder target.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(FilesTest, FoldersCreateListSortedAndDeleteRecursively) {
    ASSERT_TRUE(Files::CreateDirectory(dir / "tree/x/y"));
    EXPECT_TRUE(Files::CreateDirectory(dir / "tree/x/y"));  // already there
    EXPECT_TRUE(Files::DirectoryExists(dir / "tree/x"));
    for (const char* name : {"tree/b.txt", "tree/x/y/z.txt", "tree/a.txt", "tree/x/B.txt"}) {
        ASSERT_TRUE(Files::WriteAllText(dir / name, name));
    }
    const std::string root = dir / "tree";
    // The files were created in another order, so this checks the sorting. Paths keep the root
    // prefix and compare by character code, which puts the capital B before y.
    EXPECT_EQ(Files::ListFilesRecursive(root),
              (std::vector<std::string>{root + "/a.txt", root + "/b.txt", root + "/x/B.txt", root + "/x/y/z.txt"}));
    EXPECT_FALSE(Files::DeleteDirectory(dir / "tree/a.txt"));
    EXPECT_TRUE(Files::DeleteDirectory(root));
    EXPECT_FALSE(Files::DirectoryExists(root));
    EXPECT_FALSE(Files::DeleteDirectory(""));
    EXPECT_FALSE(Files::DeleteDirectory("/"));
    // These are other spellings of the root, the current folder or its parent; a/.. for example
    // leads back to the current folder. A wrongly accepted one would delete real files on the
    // machine running the test.
    for (const char* risky : {"//", "/.", ".", "./", "a/..", ".."}) {
        EXPECT_FALSE(Files::DeleteDirectory(risky)) << risky;
    }
}

TEST_F(FilesTest, MoveReplacesTarget) {
    ASSERT_TRUE(Files::WriteAllText(dir / "a", "new"));
    ASSERT_TRUE(Files::WriteAllText(dir / "b", "old"));
    ASSERT_TRUE(Files::Move(dir / "a", dir / "b"));
    EXPECT_FALSE(Files::Exists(dir / "a"));
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "new");
    EXPECT_FALSE(Files::Move(dir / "missing", dir / "c"));
}

TEST_F(FilesTest, TextWriterKeepsFileOpenAndFlushes) {
    const std::string file = dir / "out/log.txt";
    {
        engine::TextWriter writer(file, false);
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_TRUE(writer.Write("a"));
        EXPECT_TRUE(writer.WriteLine("b"));
        EXPECT_TRUE(writer.Flush());
        EXPECT_EQ(Files::ReadAllText(file), "ab\n");  // readable while still open
        EXPECT_TRUE(writer.WriteLine("c"));
        // The open file passes to the new writer, and the old one must report closed and refuse
        // text. The c written before the move and the d after it must both reach the file in
        // order, with the end of the block closing it.
        engine::TextWriter moved = std::move(writer);
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_FALSE(writer.Write("lost"));
        EXPECT_TRUE(moved.WriteLine("d"));
    }
    EXPECT_EQ(Files::ReadAllText(file), "ab\nc\nd\n");
    engine::TextWriter appender(file, true);
    EXPECT_TRUE(appender.WriteLine("e"));
    appender.Close();
    EXPECT_EQ(Files::ReadAllText(file), "ab\nc\nd\ne\n");
    // Opening without append empties the file even when nothing is written.
    engine::TextWriter truncating(file, false);
    truncating.Close();
    EXPECT_EQ(Files::ReadAllText(file), "");
    EXPECT_FALSE(engine::TextWriter(dir / "out", false).IsOpen());
}

}  // namespace
