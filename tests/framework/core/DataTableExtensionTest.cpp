// Text and byte rows (well-formed, truncated and malformed), table names selecting row classes, composite
// parsers whatever the process locale, and the text-asset cache.
#include "framework/core/DataTableExtension.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "appfw/base/BaseComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/core/BinaryReaderExtension.h"
#include "framework/core/DataRowColumns.h"
#include "framework/core/DataTableManager.h"
#include "framework/core/QVDataTableNameList.h"
#include "framework/core/QVModelBase.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV::Main {

// A row with one field of each kind: Name (text), Speed (float), Count (int), Active (bool), Offset (x,y,z).
class QVTestInfo : public QVModelBase {
public:
    // Columns are taken by position: 0 is the row marker, 1 the id, 2 a comment that is skipped, 3
    // the name, and 4 to 7 the remaining fields. A vector such as 1,2.5,-3 stays in one column
    // because columns are split at tabs. The members are assigned only after every column has
    // parsed, so a refused row leaves the object as it was.
    bool ParseDataRow(std::string_view line, const std::any&) override {
        DataRowColumns columns("TestInfo", line);
        if (!columns.Require(8)) return false;
        const auto id = columns.Int(1);
        const auto speed = columns.Float(4);
        const auto count = columns.Int(5);
        const auto active = columns.Bool(6);
        const auto offset = columns.Vector3(7);
        if (!id || !speed || !count || !active || !offset) return false;
        m_Id = *id;
        Name = std::string(columns.Raw(3));
        Speed = *speed;
        Count = *count;
        Active = *active;
        Offset = *offset;
        return true;
    }
    // Reads the fields in the order GoodRow writes them; the byte form has no comment column. The
    // single reads are not checked one by one: Finish() reports at the end whether the row ran
    // short, so the values stay in locals until it has returned true.
    bool ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length, const std::any&) override {
        DataRowBytes row("TestInfo", bytes, start, length);
        auto& r = row.Reader();
        const int id = r.Read7BitEncodedInt();
        std::string name = r.ReadString();
        const float speed = r.ReadSingle();
        const int count = r.Read7BitEncodedInt();
        const bool active = r.ReadBoolean();
        const engine::Vector3 offset = BinaryReaderExtension::ReadVector3(r);
        if (!row.Finish()) return false;
        m_Id = id;
        Name = std::move(name);
        Speed = speed;
        Count = count;
        Active = active;
        Offset = offset;
        return true;
    }

    std::string Name;
    float Speed = 0.0f;
    int Count = 0;
    bool Active = false;
    engine::Vector3 Offset;
};

}  // namespace QV::Main

namespace {

using QV::Main::DataTableExtension;
using QV::Main::QVTestInfo;

// Byte-form writer for test rows.
struct Bytes {
    std::vector<std::uint8_t> data;
    // Writes seven bits per byte, lowest first, with the high bit set while more bytes follow. 300
    // has the low seven bits 0x2C and 2 left over, giving AC 02. The do-while makes 0 come out as
    // one zero byte instead of nothing, and the unsigned parameter lets the shift reach zero.
    Bytes& Int(std::uint32_t v) {
        do {
            std::uint8_t b = v & 0x7F;
            v >>= 7;
            data.push_back(static_cast<std::uint8_t>(v ? b | 0x80 : b));
        } while (v);
        return *this;
    }
    // The prefix counts bytes, not characters, which matters for text outside ASCII.
    Bytes& Text(std::string_view s) {
        Int(static_cast<std::uint32_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Float(float f) {
        std::uint8_t raw[4];
        // Copies the float's four bytes in the host's own byte order, with no conversion.
        std::memcpy(raw, &f, 4);
        data.insert(data.end(), raw, raw + 4);
        return *this;
    }
    Bytes& Bool(bool b) {
        data.push_back(b ? 1 : 0);
        return *this;
    }
    // Puts the row's byte length in front of it, which is the layout of a byte table file: length,
    // row, length, row. Tests that call ParseDataRow directly pass the row without this prefix.
    Bytes& Row(const Bytes& row) {
        Int(static_cast<std::uint32_t>(row.data.size()));
        data.insert(data.end(), row.data.begin(), row.data.end());
        return *this;
    }
};

// The order must match the byte form of ParseDataRow, or every field after the change is misread.
// For an id below 128 the row takes 23 bytes: 1 for the id, 4 for the text with its length, 4 for
// the speed, 1 each for count and flag, and 12 for the offset.
Bytes GoodRow(int id) {
    Bytes row;
    row.Int(static_cast<std::uint32_t>(id)).Text("car").Float(2.5f).Int(7).Bool(true).Float(1).Float(2).Float(3);
    return row;
}

TEST(DataTableRowTest, TextRowsTable) {
    struct Case {
        const char* line;
        bool ok;
        int id;
        const char* name;
    };
    // The accepted rows show what the text form tolerates: any marker or none in the first column,
    // quotes around a column, an empty comment, a negative id, and True, true or FALSE for the
    // flag. Each refused row but the two short ones has eight columns and just one bad value, so
    // it reaches the check it is named for.
    const Case cases[] = {
        {"#\t12\tcomment\tcar\t2.5\t7\tTrue\t1,2.5,-3", true, 12, "car"},
        {"\"\"\t\"12\"\t\"a comment\"\t\"red car\"\t\"2.5\"\t\"7\"\t\"true\"\t\"1,2.5,-3\"", true, 12, "red car"},
        {"\t-4\t\tx\t-0.5\t0\tFALSE\t0,0,0", true, -4, "x"},
        {"\t12\tcomment\tcar\t2.5\t7\tTrue", false, 0, ""},            // a column short
        {"\t12", false, 0, ""},                                        // cut short
        {"\tabc\tcomment\tcar\t2.5\t7\tTrue\t1,2,3", false, 0, ""},    // id not a number
        {"\t12\tcomment\tcar\t2;5\t7\tTrue\t1,2,3", false, 0, ""},     // float
        {"\t12\tcomment\tcar\t2.5\t7\tyes\t1,2,3", false, 0, ""},      // bool
        {"\t12\tcomment\tcar\t2.5\t7\tTrue\t1,2", false, 0, ""},       // vector with two parts
        {"\t99999999999\tc\tcar\t2.5\t7\tTrue\t1,2,3", false, 0, ""},  // id beyond 32 bits
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an error logged by an earlier row from satisfying the
        // check of a later one.
        qvtest::LogCapture log;
        QVTestInfo row;
        EXPECT_EQ(row.ParseDataRow(c.line, {}), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(row.Id(), c.id);
            EXPECT_EQ(row.Name, c.name);
        } else {
            EXPECT_TRUE(log.HasError("Data table 'TestInfo'")) << c.line;
        }
    }
    // The loop compares only id and name, so one more row checks the values of the offset, speed
    // and flag.
    QVTestInfo row;
    ASSERT_TRUE(row.ParseDataRow("\t1\t\tcar\t2.5\t7\tTrue\t1,2.5,-3", {}));
    EXPECT_EQ(row.Offset, (engine::Vector3{1.0f, 2.5f, -3.0f}));
    EXPECT_FLOAT_EQ(row.Speed, 2.5f);
    EXPECT_TRUE(row.Active);
}

TEST(DataTableRowTest, ByteRowsIncludingTruncatedOnes) {
    // Checks the test's own writer against the known two-byte form of 300 first, since the later
    // byte rows are built with it.
    Bytes id300;
    id300.Int(300);
    EXPECT_EQ(id300.data, (std::vector<std::uint8_t>{0xAC, 0x02}));

    const Bytes good = GoodRow(300);
    QVTestInfo row;
    ASSERT_TRUE(row.ParseDataRow(good.data.data(), 0, good.data.size(), {}));
    EXPECT_EQ(row.Id(), 300);
    EXPECT_EQ(row.Name, "car");
    EXPECT_EQ(row.Count, 7);
    EXPECT_EQ(row.Offset, (engine::Vector3{1, 2, 3}));

    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes longText;
    // Int(50) is the length the reader sees; Text("x") then adds only two bytes, its own length 1
    // and the letter, so 48 of the promised bytes are absent.
    longText.Int(1).Int(50).Text("x");  // a text length that runs past the row
    Bytes openInt;
    openInt.data = {0x80, 0x80};         // a 7-bit integer whose last byte never comes
    Bytes cut = GoodRow(1);
    // Takes away half of the last float, so everything up to the z part of the offset reads well
    // and only the very last read fails.
    cut.data.resize(cut.data.size() - 2);
    const Case cases[] = {{"text length past the end", longText}, {"unterminated int", openInt}, {"cut float", cut}};
    for (const auto& c : cases) {
        qvtest::LogCapture log;
        QVTestInfo bad;
        EXPECT_FALSE(bad.ParseDataRow(c.bytes.data.data(), 0, c.bytes.data.size(), {})) << c.what;
        EXPECT_TRUE(log.HasError("Data table 'TestInfo': a byte row is cut short")) << c.what;
    }
    // A row read inside a larger buffer never reads the bytes after its own length.
    Bytes two = GoodRow(5);
    // The row for id 5 has 23 bytes, so the given length of 22 ends inside the last float. The
    // bytes beyond it do exist in the buffer, which means a reader that ignored the length would
    // succeed here.
    const std::size_t firstLength = two.data.size() - 1;
    two.data.push_back(0xFF);
    QVTestInfo inner;
    EXPECT_FALSE(inner.ParseDataRow(two.data.data(), 0, firstLength, {}));
}

TEST(DataTableRowTest, CompositeParsersAreInvariant) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The pointer returned by setlocale may be overwritten by the next call, so the name is copied
    // before the locale is switched.
    const std::string saved = previous ? previous : "C";
    // German writes the decimal sign as a comma, so a parser that followed the locale would stop
    // at the point in 2.5. The call returns null where that locale is not installed; the checks
    // below then still run, under the locale already in force.
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2.5,-3"), (engine::Vector3{1.0f, 2.5f, -3.0f}));
    EXPECT_EQ(DataTableExtension::ParseVector2("0.5,0.25"), (engine::Vector2{0.5f, 0.25f}));
    const auto rect = DataTableExtension::ParseRect("1,2,3.5,4");
    ASSERT_TRUE(rect.has_value());
    // The parts are x, y, width and height, so 3.5 is the third one.
    EXPECT_FLOAT_EQ(rect->width, 3.5f);
    const auto c32 = DataTableExtension::ParseColor32("255,0,128,255");
    ASSERT_TRUE(c32.has_value());
    EXPECT_EQ(c32->b, 128);
    EXPECT_TRUE(DataTableExtension::ParseColor("1,0.5,0,1").has_value());
    EXPECT_TRUE(DataTableExtension::ParseQuaternion("0,0,0,1").has_value());
    EXPECT_TRUE(DataTableExtension::ParseVector4("1,2,3,4").has_value());
    EXPECT_FALSE(DataTableExtension::ParseVector3("1;2;3").has_value());
    // The locale belongs to the whole process and would otherwise carry over into the tests that
    // run after this one.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!german) GTEST_LOG_(INFO) << "de_DE locale not installed; parsed under the C locale only";
}

class DataTableLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        component = engine::GameObject::Create("tables")->AddComponent<appfw::DataTableComponent>();
        // The map is searched when a file is asked for, not now, so a test may add its own files
        // after SetUp. A name that is not in the map gives an empty result.
        component->SetAssetLoader([this](const std::string& name) -> std::optional<std::string> {
            const auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        ASSERT_TRUE(DataTableExtension::RegisterRowClass<QVTestInfo>(*component, "TestInfo"));
        // The first line is a heading and must be skipped when the table is loaded: it has only
        // four columns and would fail the row parser, yet the table ends up with two rows. The
        // lines end once with CR LF and once with LF alone, so both endings are covered.
        files["a.txt"] = "#\tid\tcomment\tname\n\t1\t\tcar\t2.5\t7\tTrue\t1,2,3\r\n\t2\t\tbus\t1\t3\tFalse\t0,0,0\n";
        Bytes file;
        file.Row(GoodRow(10)).Row(GoodRow(11));
        files["b.bytes"] = std::string(file.data.begin(), file.data.end());
    }
    testsupport::Headless h;
    appfw::DataTableComponent* component = nullptr;
    std::map<std::string, std::string> files;
};

TEST_F(DataTableLoadTest, TableNamesSelectRowClasses) {
    // SetUp has already registered this name, and a second registration is refused with false.
    EXPECT_FALSE(DataTableExtension::RegisterRowClass<QVTestInfo>(*component, "TestInfo"));
    DataTableExtension::LoadDataTable(*component, "TestInfo", "a.txt");
    // The part before the underscore selects the row class and the part after it names the table,
    // so this fills a second table of QVTestInfo rows called Extra. It also comes from a byte
    // file, while the plain table comes from text.
    DataTableExtension::LoadDataTable(*component, "TestInfo_Extra", "b.bytes");
    // One update finishes both reads, so the tables are looked at only after it.
    component->Update(0.0f, 0.0f);
    const auto* plain = component->GetDataTable<QVTestInfo>();
    const auto* extra = component->GetDataTable<QVTestInfo>("Extra");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(plain->Count(), 2u);
    EXPECT_EQ(plain->GetDataRow(2)->Name, "bus");
    EXPECT_EQ(extra->Count(), 2u);
    EXPECT_TRUE(extra->HasDataRow(11));
}

TEST_F(DataTableLoadTest, RefusedNamesAreWarnings) {
    qvtest::LogCapture log;
    DataTableExtension::LoadDataTable(*component, "", "a.txt");
    // At most one underscore is accepted, since a name consists of a class part and an optional
    // table part.
    DataTableExtension::LoadDataTable(*component, "TestInfo_A_B", "a.txt");
    // Counted before the next load, because the unknown class adds a warning of its own.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.HasWarning("Data table name is invalid."));
    DataTableExtension::LoadDataTable(*component, "Nope", "a.txt");
    // The class is looked up under QV.Main.QV followed by the table name, so Nope becomes
    // QV.Main.QVNope.
    EXPECT_TRUE(log.HasWarning("Can not get data row type with class name 'QV.Main.QVNope'."));
    EXPECT_EQ(component->Count(), 0u);
    // A refused name leaves neither a table nor a queued read behind.
    EXPECT_EQ(component->PendingReadCount(), 0u);
}

TEST_F(DataTableLoadTest, AMalformedRowRejectsItsFileWithTheTableAndLine) {
    // The first row is well-formed, and the second has the five columns marker, 2, empty comment,
    // bus and 1.
    files["bad.txt"] = "\t1\t\tcar\t2.5\t7\tTrue\t1,2,3\n\t2\t\tbus\t1\n";
    Bytes truncated;
    truncated.Row(GoodRow(1));
    // 200 is written as the two bytes C8 01, and a single byte follows where 200 are announced.
    truncated.Int(200).Int(5);  // a length prefix that runs past the file
    files["bad.bytes"] = std::string(truncated.data.begin(), truncated.data.end());
    qvtest::LogCapture log;
    DataTableExtension::LoadDataTable(*component, "TestInfo", "bad.txt");
    DataTableExtension::LoadDataTable(*component, "TestInfo_B", "bad.bytes");
    component->Update(0.0f, 0.0f);
    // The tables exist but are empty: one bad row discards the whole file, including the good row
    // that came before it.
    EXPECT_EQ(component->GetDataTable<QVTestInfo>()->Count(), 0u);
    EXPECT_EQ(component->GetDataTable<QVTestInfo>("B")->Count(), 0u);
    EXPECT_TRUE(log.HasError("Data table 'TestInfo': a row has 5 columns, it needs 8"));
    EXPECT_TRUE(log.HasError("line 2"));
    EXPECT_TRUE(log.HasError("bad.bytes"));
}

TEST(DataTableNameListTest, FifteenTablesInLoadOrder) {
    const auto& names = QV::Main::QVDataTableNameList::DataTableNames;
    EXPECT_EQ(names.size(), 15u);
    EXPECT_EQ(names.front(), "BuyInfo");
    EXPECT_EQ(names.back(), "WheelSurfInfo");
    // The load order is also plain alphabetical order, so a new table name has to be inserted at
    // its sorted place, and the count above raised.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(DataTableManagerTest, PollsUntilEveryTextHasArrived) {
    testsupport::Headless h;
    const auto root = std::filesystem::temp_directory_path() / ("qv_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "DataTables/Txt");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the manager asks for it.
    std::ofstream(root / "DataTables/Txt/A.txt") << "\t1\tx\n";
    engine::GameObject* framework = engine::GameObject::Create("GameFramework");
    framework->AddComponent<appfw::BaseComponent>();
    auto* resources = framework->AddComponent<appfw::ResourceComponent>();
    resources->SetAssetRoot(root.string());

    auto& manager = QV::Main::DataTableManager::Instance();
    qvtest::LogCapture log;
    // The bar separates the names. Only A has a file, so the request for Missing must fail.
    manager.InitDataTable("A|Missing");
    EXPECT_TRUE(manager.IsPolling());
    h.Frames(30);
    ASSERT_NE(manager.GetDataTable("A"), nullptr);
    EXPECT_EQ(*manager.GetDataTable("A"), "\t1\tx\n");
    EXPECT_FALSE(manager.IsLoaded("Missing"));
    EXPECT_TRUE(manager.IsPolling());  // a table that failed keeps the timer running
    EXPECT_TRUE(log.HasError("Missing"));

    // Asking for A alone drops Missing from the names waited for, so the polling can come to an
    // end.
    manager.InitDataTable("A");
    h.Frames(30);
    EXPECT_TRUE(manager.IsLoaded("A"));
    EXPECT_FALSE(manager.IsPolling());
    std::filesystem::remove_all(root);
}

}  // namespace
