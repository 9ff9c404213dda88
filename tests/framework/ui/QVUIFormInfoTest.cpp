// UI-form rows in their text and byte forms, and the asset path they name.
#include "framework/ui/QVUIFormInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/core/LogCapture.h"

namespace {

using QV::Main::QVUIFormInfo;

// The row opens with a tab, so its first cell is empty and the id sits in the second. Quotes
// around a cell are dropped ("\"UI\"" reads as UI), and an empty cell stays an empty string. With
// ModuleName empty, the asset path is just root, asset name and ".prefab".
TEST(QVUIFormInfoTest, TextRowReadsEveryColumnAndBooleansIgnoreCase) {
    QVUIFormInfo row;
    ASSERT_TRUE(row.ParseDataRow("\t10001\thome\t\"UI\"\t\tHomeForm\tSecond\ttrue\tFALSE", {}));
    EXPECT_EQ(row.Id(), 10001);
    EXPECT_EQ(row.RootName, "UI");
    EXPECT_EQ(row.ModuleName, "");
    EXPECT_EQ(row.AssetName, "HomeForm");
    EXPECT_EQ(row.UIGroupName, "Second");
    EXPECT_TRUE(row.AllowMultiInstance);
    EXPECT_FALSE(row.PauseCoveredUIForm);
    EXPECT_EQ(row.AssetPath(), "Assets/GameMain/NResources/UI/HomeForm.prefab");
}

TEST(QVUIFormInfoTest, BadTextRowsAreRefused) {
    qvtest::LogCapture log;
    QVUIFormInfo row;
    EXPECT_FALSE(row.ParseDataRow("\t10001\thome\tUI\t\tHomeForm\tSecond\ttrue", {}));  // a column short
    EXPECT_FALSE(row.ParseDataRow("\tx\thome\tUI\t\tHomeForm\tSecond\ttrue\tfalse", {}));
    EXPECT_FALSE(row.ParseDataRow("\t1\thome\tUI\t\tHomeForm\tSecond\tyes\tfalse", {}));
    // Errors and warnings are summed, so the test asks for three reports without fixing the level
    // of each.
    EXPECT_GE(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 3u);
}

TEST(QVUIFormInfoTest, ByteRowReadsFieldsInOrderAndRefusesAShortRow) {
    // 10001 is 78 * 128 + 17: the low seven bits come first as 17 with the continue bit set
    // (0x91), then 78 (0x4E).
    std::vector<std::uint8_t> bytes = {0x91, 0x4E};  // 10001 as a 7-bit integer
    for (const char* text : {"Modules", "Tank", "TankForm", "Third"}) {
        const std::string s(text);
        // One length byte is enough because each text here is shorter than 128.
        bytes.push_back(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    // The two flags differ, so reading them in swapped order would fail below.
    bytes.push_back(0);
    bytes.push_back(1);
    QVUIFormInfo row;
    ASSERT_TRUE(row.ParseDataRow(bytes.data(), 0, bytes.size(), {}));
    EXPECT_EQ(row.Id(), 10001);
    EXPECT_EQ(row.ModuleName, "Tank");
    EXPECT_EQ(row.UIGroupName, "Third");
    EXPECT_FALSE(row.AllowMultiInstance);
    EXPECT_TRUE(row.PauseCoveredUIForm);
    // A row with a module name gets two more folders in its path, the module and "Prefabs".
    EXPECT_EQ(row.AssetPath(), "Assets/GameMain/NResources/Modules/Tank/Prefabs/TankForm.prefab");

    qvtest::LogCapture log;
    QVUIFormInfo shortRow;
    // Dropping the last byte cuts off only the final flag; the row must still be refused as a
    // whole.
    EXPECT_FALSE(shortRow.ParseDataRow(bytes.data(), 0, bytes.size() - 1, {}));
}

}  // namespace
