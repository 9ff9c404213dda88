// Whole-file and single-row reads of a data table, in both file forms.
#include "appfw/datatable/DataTable.h"

#include "tests/appfw/datatable/TestRow.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using testrows::ByteWriter;
using testrows::TestRow;
using Table = appfw::DataTable<TestRow>;

std::string ReadFixture(const std::string& name) {
    // Binary mode keeps carriage returns and raw bytes as stored. A file that cannot be opened
    // gives an empty string, which parses as a valid empty table, so a missing fixture shows up in
    // the later checks on rows or rejection.
    std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/datatable/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ParseBytes(Table& table, const std::string& bytes, std::string& error) {
    // Views the string's bytes in place without a copy; the empty braces pass no user data.
    return table.ParseData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), {}, error);
}

// Keeps the order of GetAllDataRows, so comparing the result checks row order as well as content.
std::vector<std::int32_t> Ids(const Table& table) {
    std::vector<std::int32_t> ids;
    for (const TestRow* row : table.GetAllDataRows()) ids.push_back(row->Id());
    return ids;
}

class DataTableTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
};

TEST_F(DataTableTest, TextFormSkipsCommentsAndBlankLinesAndKeepsFileOrder) {
    Table table;
    std::string error;
    ASSERT_TRUE(table.ParseData(ReadFixture("TestRows.txt"), {}, error)) << error;
    // 12 comes before 7, so rows are not sorted by id.
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{1, 12, 7}));
    EXPECT_EQ(table.Count(), 3u);
    ASSERT_NE(table.GetDataRow(12), nullptr);
    EXPECT_EQ(table.GetDataRow(12)->AssetName(), "Entities/Cup");  // CR and quotes gone
    EXPECT_EQ(table.GetDataRow(7)->Weight(), 0.25f);                // last line without a newline
    EXPECT_TRUE(table.HasDataRow(1));
    EXPECT_FALSE(table.HasDataRow(2));
    EXPECT_EQ(table.GetDataRow(2), nullptr);
}

TEST_F(DataTableTest, ByteFormReadsLengthPrefixedRows) {
    Table table;
    std::string error;
    ASSERT_TRUE(ParseBytes(table, ReadFixture("TestRows.bytes"), error)) << error;
    // Id 300 takes two bytes in the 7-bit encoding, so this also covers ids longer than one byte.
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{1, 300, 7}));
    EXPECT_EQ(table.GetDataRow(300)->AssetName(), "Entities/Cup");
    EXPECT_EQ(table.GetDataRow(300)->Weight(), -2.0f);
}

TEST_F(DataTableTest, EmptyFilesGiveEmptyTables) {
    Table table;
    std::string error;
    EXPECT_TRUE(table.ParseData(std::string_view("# only a comment\r\n\r\n"), {}, error));
    // Zero bytes hold zero rows, which is a success and not a truncated file.
    EXPECT_TRUE(ParseBytes(table, "", error));
    EXPECT_EQ(table.Count(), 0u);
}

TEST_F(DataTableTest, BadTextFilesAreRejectedWholeAndLeaveTheTableAsItWas) {
    struct Case {
        const char* what;
        std::string text;
        const char* errorPart;
    };
    const Case cases[] = {
        {"duplicate id", "\t5\t\ta\t1\n\t6\t\tb\t1\n\t5\t\tc\t1\n", "Duplicate data row id 5"},
        {"id already in the table", "\t9\t\tz\t1\n\t1\t\ta\t1\n", "Duplicate data row id 1"},
        {"malformed id", "\t5\t\ta\t1\n\tfive\t\tb\t1\n", "line 2"},
        {"missing columns", "\t5\t\ta\t1\r\n\r\n\t6\tb\r\n", "line 3"},
        {"invalid UTF-8 in a column", "\t5\t\ta\t1\n\t6\t\tb\xC3\x28\t1\n", "UTF-8 in the data row at line 2"},
        {"a lone continuation byte", "\t5\t\t\x80\t1\n", "UTF-8"},
    };
    for (const Case& c : cases) {
        Table table;
        std::string error;
        // Seeds one row, both to clash with the second case and to show that existing rows survive
        // a failed parse.
        ASSERT_TRUE(table.ParseData(std::string_view("\t1\t\tkept\t1\n"), {}, error));
        EXPECT_FALSE(table.ParseData(c.text, {}, error)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(Ids(table), std::vector<std::int32_t>{1}) << c.what;
    }
}

TEST_F(DataTableTest, BadByteFilesAreRejectedWithoutReadingPastTheEnd) {
    // Seven bytes: 1 for the id, 2 for the string, 4 for the float.
    const ByteWriter good = ByteWriter().Varint(1).String("a").Float(1.0f);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Some cases break the row lengths, others the fields within a correctly framed row. A string
    // length of 0x7F claims 127 bytes in a row of 7. The surplus byte in the longer row is caught
    // by the AtEnd check in TestRow, not by the field reads themselves.
    const Case cases[] = {
        {"file cut inside a row", ReadFixture("Truncated.bytes")},
        {"truncated row length", ByteWriter().Row(good).Raw({0x80}).Text()},
        {"row length past the end", ByteWriter().Row(good).Varint(50).Raw({1, 2, 3}).Text()},
        {"negative row length", ByteWriter().Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).Text()},
        {"string length past the row",
         ByteWriter().Row(ByteWriter().Varint(2).Raw({0x7F, 'a'}).Float(1.0f)).Text()},
        {"row too short for its fields", ByteWriter().Row(ByteWriter().Varint(2).String("b")).Text()},
        {"row longer than its fields", ByteWriter().Row(ByteWriter().Varint(2).String("b").Float(1.0f).Raw({0})).Text()},
        {"invalid UTF-8 in a string", ByteWriter().Row(ByteWriter().Varint(2).Raw({0x02, 0xC3, 0x28}).Float(1.0f)).Text()},
        {"duplicate id", ByteWriter().Row(good).Row(good).Text()},
    };
    for (const Case& c : cases) {
        Table table;
        std::string error;
        EXPECT_FALSE(ParseBytes(table, c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // Several cases begin with a valid row; a count of 0 shows that it was dropped along with
        // the bad one.
        EXPECT_EQ(table.Count(), 0u) << c.what;
    }
}

TEST_F(DataTableTest, SingleRowsAreAddedOrRefusedWithALoggedError) {
    Table table;
    EXPECT_TRUE(table.AddDataRow("\t3\t\tx\t1", {}));
    EXPECT_FALSE(table.AddDataRow("\t3\t\ty\t2", {}));  // duplicate
    // Without tabs this is a single column, and TestRow needs at least five.
    EXPECT_FALSE(table.AddDataRow("garbage", {}));
    EXPECT_FALSE(table.AddDataRow("\t7\t\t\xFF\t1", {}));  // not UTF-8
    // 0xEE is filler before the row, so parsing works only if the start offset is respected. The
    // buffer has 8 bytes: 1 filler, 1 id, 2 string, 4 float.
    const ByteWriter row = ByteWriter().Raw({0xEE}).Varint(4).String("b").Float(2.0f);
    EXPECT_TRUE(table.AddDataRow(row.bytes.data(), row.bytes.size(), 1, row.bytes.size() - 1, {}));
    // Start 1 plus length 8 ends at 9, one past the 8-byte buffer.
    EXPECT_FALSE(table.AddDataRow(row.bytes.data(), row.bytes.size(), 1, row.bytes.size(), {}));  // past end
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{3, 4}));
    // One error for each of the four refused rows, in call order, so index 2 is the row with the
    // 0xFF byte.
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_NE(log.errors[0].find("Duplicate data row id 3"), std::string::npos);
    EXPECT_NE(log.errors[2].find("Invalid UTF-8"), std::string::npos) << log.errors[2];
}

TEST_F(DataTableTest, NamesIncludeTheRowType) {
    Table unnamed;
    Table named("Extra");
    EXPECT_EQ(unnamed.RowTypeName(), "testrows::TestRow");
    // With no table name the '_' is left out too, so the full name equals the row type name.
    EXPECT_EQ(unnamed.FullName(), "testrows::TestRow");
    EXPECT_EQ(named.Name(), "Extra");
    EXPECT_EQ(named.FullName(), "testrows::TestRow_Extra");
}

}  // namespace
