// Guide and scene rows in their text and byte forms.
#include "framework/core/QVGuideInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/QVSceneInfo.h"
#include "tests/framework/core/LogCapture.h"

namespace {

// Parses guide and scene rows from tab-separated text and from packed bytes, and compares the
// resulting fields. A row is accepted as a whole or refused with false: a field that is no number,
// or bytes left over after the last field, makes it fail.
TEST(QVGuideInfoTest, TextAndByteRows) {
    QV::Main::QVGuideInfo row;
    // The text before the first tab and the column after the id ("sumo") are skipped; the
    // remaining columns fill the fields in order.
    ASSERT_TRUE(row.ParseDataRow("\t3\tsumo\t7\tSumo\t0\ta|b\tGuide.Sumo", {}));
    EXPECT_EQ(row.Id(), 3);
    EXPECT_EQ(row.GameID, 7);
    EXPECT_EQ(row.ModuleName, "Sumo");
    EXPECT_EQ(row.MapID, 0);
    EXPECT_EQ(row.ImageName, "a|b");
    EXPECT_EQ(row.GuideText, "Guide.Sumo");

    // The byte form has no skipped columns. Texts carry their length in front: 2, 'x', 'y' gives
    // "xy".
    std::vector<std::uint8_t> bytes = {4, 8, 1, 'M', 5, 2, 'x', 'y', 1, 'k'};
    QV::Main::QVGuideInfo fromBytes;
    ASSERT_TRUE(fromBytes.ParseDataRow(bytes.data(), 0, bytes.size(), {}));
    EXPECT_EQ(fromBytes.Id(), 4);
    EXPECT_EQ(fromBytes.GameID, 8);
    EXPECT_EQ(fromBytes.ModuleName, "M");
    EXPECT_EQ(fromBytes.MapID, 5);
    EXPECT_EQ(fromBytes.ImageName, "xy");
    EXPECT_EQ(fromBytes.GuideText, "k");

    // A byte row longer than its fields is refused, like one that is too short.
    qvtest::LogCapture log;
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    QV::Main::QVGuideInfo fromLonger;
    EXPECT_FALSE(fromLonger.ParseDataRow(longer.data(), 0, longer.size(), {}));
    EXPECT_TRUE(log.HasError("1 bytes past its fields"));

    QV::Main::QVGuideInfo bad;
    EXPECT_FALSE(bad.ParseDataRow("\t3\tsumo\tseven\tSumo\t0\ta|b\tGuide.Sumo", {}));
}

TEST(QVSceneInfoTest, TextAndByteRows) {
    QV::Main::QVSceneInfo row;
    ASSERT_TRUE(row.ParseDataRow("\t2\tmenu\tMenu\t1001", {}));
    EXPECT_EQ(row.Id(), 2);
    EXPECT_EQ(row.AssetName, "Menu");
    EXPECT_EQ(row.BackgroundMusicId, 1001);

    // The last number is stored seven bits at a time, low part first: 0xE9 gives 105 and signals
    // another byte, 0x07 adds 7 * 128 = 896, together 1001.
    std::vector<std::uint8_t> bytes = {2, 4, 'M', 'a', 'i', 'n', 0xE9, 0x07};
    QV::Main::QVSceneInfo fromBytes;
    ASSERT_TRUE(fromBytes.ParseDataRow(bytes.data(), 0, bytes.size(), {}));
    EXPECT_EQ(fromBytes.AssetName, "Main");
    EXPECT_EQ(fromBytes.BackgroundMusicId, 1001);
}

}  // namespace
