/*
 * Covers SaveWriter in both of its modes: queued writes while the background switch is on, and
 * direct writes while it is off. The switch is global, so a small guard object turns it on for a
 * scope and off again at the end. Flush is the point where queued work is known to be finished and
 * its success or failure comes back to the caller.
 */
#include "engine/io/SaveWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::SaveWriter;

// Background writes for the length of a test; whatever waits is written before the switch goes off.
struct BackgroundWrites {
    BackgroundWrites() { SaveWriter::SetBackground(true); }
    ~BackgroundWrites() { SaveWriter::SetBackground(false); }
};

TEST(SaveWriterTest, QueuedWritesLandWholeAndTheNewestTextOfAFileWins) {
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    {
        // The inner block turns the background off before the folder is listed, so no write can
        // still be adding a temporary.
        BackgroundWrites on;
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(SaveWriter::Write(dir / "a.json", "{\"n\": " + std::to_string(i) + "}\n"));
            ASSERT_TRUE(SaveWriter::Write(dir / "b.json", "{\"m\": " + std::to_string(i) + "}\n"));
        }
        EXPECT_TRUE(SaveWriter::Flush());
        // Only the last text of each file matters: of the texts 0 to 49, earlier ones may be
        // skipped, but 49 has to be the one that stays.
        EXPECT_EQ(engine::Files::ReadAllText(dir / "a.json").value_or(""), "{\"n\": 49}\n");
        EXPECT_EQ(engine::Files::ReadAllText(dir / "b.json").value_or(""), "{\"m\": 49}\n");
    }
    // No temporary is left beside the saves.
    EXPECT_EQ(iotest::FolderEntries(dir.Path()).size(), 2u);
    EXPECT_TRUE(log.errors.empty());
}

TEST(SaveWriterTest, ALoadReadsTheSaveStillOnItsWay) {
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    // Declared last, so it is destroyed first: waiting writes finish while the scratch folder and
    // the log capture still exist.
    BackgroundWrites on;
    ASSERT_TRUE(engine::JsonFile::SaveObject(dir / "s.json", "Test", {{"k", 1}}));
    ASSERT_TRUE(engine::JsonFile::SaveObject(dir / "s.json", "Test", {{"k", 2}}));
    nlohmann::json out;
    // There is no Flush before this load, so the load itself has to account for the pending save
    // and return 2, not 1 or a missing file.
    ASSERT_EQ(engine::JsonFile::LoadObject(dir / "s.json", "Test", out), engine::JsonLoadResult::Loaded);
    EXPECT_EQ(out.at("k"), 2);
    EXPECT_TRUE(log.errors.empty());
}

TEST(SaveWriterTest, AFailedBackgroundWriteIsLoggedOnTheCallersThread) {
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    ASSERT_TRUE(engine::Files::WriteAllText(dir / "file", "x"));
    {
        BackgroundWrites on;
        // The parent is a file: the write cannot succeed, but the queueing does.
        EXPECT_TRUE(SaveWriter::Write(dir / "file/save.json", "{}\n"));
        // Write could only promise to queue the text, so the failure first shows in the result of
        // Flush.
        EXPECT_FALSE(SaveWriter::Flush());
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(dir / "file"), std::string::npos) << log.errors[0];
}

TEST(SaveWriterTest, WithoutTheBackgroundAWriteIsOnDiskAtOnce) {
    iotest::ScratchFolder dir;
    // Depends on the other tests having switched the background off again, which their guard
    // objects do.
    ASSERT_FALSE(SaveWriter::Background());
    ASSERT_TRUE(SaveWriter::Write(dir / "now.json", "{}\n"));
    EXPECT_EQ(engine::Files::ReadAllText(dir / "now.json").value_or(""), "{}\n");
}

}  // namespace
