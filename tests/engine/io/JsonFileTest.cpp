/*
 * Saves and loads JSON objects through scratch files and checks the three load results, the logged
 * errors and what is left in the output object.
 */
#include "engine/io/JsonFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::JsonFile;
using engine::JsonLoadResult;

TEST(JsonFileTest, LoadReportsMissingLoadedAndCorrupt) {
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    // The stale entry shows that a missing file also clears the output.
    nlohmann::json out = {{"stale", 1}};
    EXPECT_EQ(JsonFile::LoadObject(dir / "none.json", "Test", out), JsonLoadResult::Missing);
    EXPECT_TRUE(out.empty());

    ASSERT_TRUE(JsonFile::SaveObject(dir / "a.json", "Test", {{"k", "v"}}));
    EXPECT_EQ(JsonFile::LoadObject(dir / "a.json", "Test", out), JsonLoadResult::Loaded);
    EXPECT_EQ(out.at("k"), "v");

    // This is valid JSON but not an object, so it counts as corrupt.
    ASSERT_TRUE(engine::Files::WriteAllText(dir / "b.json", "\"just text\""));
    EXPECT_EQ(JsonFile::LoadObject(dir / "b.json", "Test", out), JsonLoadResult::Corrupt);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(engine::Files::Exists(dir / "b.json.corrupt"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("b.json.corrupt"), std::string::npos);
}

TEST(JsonFileTest, InvalidUtf8IsReplacedNotThrown) {
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    ASSERT_TRUE(JsonFile::SaveObject(dir / "u.json", "Test", {{"k", std::string("a\xFFz")}}));
    EXPECT_EQ(log.errors.size(), 1u);
    nlohmann::json out;
    EXPECT_EQ(JsonFile::LoadObject(dir / "u.json", "Test", out), JsonLoadResult::Loaded);
    // 0xFF cannot occur in UTF-8. It is stored as the replacement character U+FFFD, whose bytes
    // are EF BF BD, and its neighbours a and z survive.
    EXPECT_EQ(out.at("k"), "a\xEF\xBF\xBDz");
}

}  // namespace
