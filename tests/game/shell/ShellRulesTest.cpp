// The shell's rules apart from widgets: grid width, tile order, mode buttons, guide keys, home background and
// narrow screens, the language ring and its start row, the one-start guard.
#include "game/shell/ShellRules.h"

#include <gtest/gtest.h>

#include "game/core/data/QVGameInfo.h"

namespace QV::Main {
namespace {

using namespace ShellRules;

// Checks the shell's rules as plain functions, with no form, canvas or framework booted. Layout,
// tile order, mode buttons and language rows are tested by passing in sizes, rows or indices and
// comparing the result, mostly at the edges where it changes. This helper builds a catalogue row
// by parsing tab-separated text, so the columns must stay in the order the parser expects. Only
// the id varies. A failed parse is reported without stopping the test, and the row is still
// returned.
QVGameInfo Row(int id) {
    QVGameInfo row;
    const std::string text =
        "\t" + std::to_string(id) +
        "\t\t1\tName\tTitle\tFalse\tFalse\tFalse\tFalse\tGameSelect/icon\tFalse\tFalse\tFalse\t10003";
    EXPECT_TRUE(row.ParseDataRow(text, {}));
    return row;
}

TEST(ShellRules, TilesPerRowAndNarrowScreensByAspect) {
    struct Case {
        int w, h, tiles;
        bool homeNarrow, modeShrink;
    };
    // 1280x720 and 1281x720 pin the boundary: 1280 * 9 equals 720 * 16 (11520), while 1281 * 9 is
    // 11529, so one extra pixel of width gives the fifth tile and ends the shrinking.
    const Case cases[] = {
        {2520, 1080, 5, false, false},  // 21:9
        {1280, 720, 4, false, true},    // exactly 16:9: not narrow at home, shrunk on the mode screen
        {1024, 768, 4, true, true},     // 4:3
        {1281, 720, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(TilesPerRow(c.w, c.h), c.tiles);
        EXPECT_EQ(HomeIsNarrow(c.w, c.h), c.homeNarrow);
        EXPECT_EQ(ModeButtonsShrink(c.w, c.h), c.modeShrink);
    }
    EXPECT_EQ(ScreenXIn16By9(1080), 1920);
    EXPECT_EQ(ScreenXIn16By9(1081), 1921);  // 1921.77 truncated
}

TEST(ShellRules, FullCatalogueFollowsTheFixedOrderOtherwiseGameOrder) {
    std::vector<QVGameInfo> rows;
    for (int i = 0; i < 29; ++i) rows.push_back(Row(1001 + i));
    std::vector<const QVGameInfo*> infos;
    std::map<int, const QVGameInfo*> dic;
    // Pointers are taken in a second loop, once the vector has stopped growing; a later push_back
    // could reallocate and leave them dangling.
    for (int i = 0; i < 29; ++i) {
        infos.push_back(&rows[static_cast<size_t>(i)]);
        dic[1001 + i] = &rows[static_cast<size_t>(i)];
    }
    // The catalogue's own order would give 1001 here, so 1029 shows that the fixed order is in
    // use.
    EXPECT_EQ(TileRow(0, infos, dic)->Id(), 1029);
    EXPECT_EQ(TileRow(9, infos, dic)->Id(), 1025);
    EXPECT_EQ(TileRow(28, infos, dic)->Id(), 1014);
    EXPECT_EQ(TileRow(29, infos, dic), nullptr);
    EXPECT_EQ(TileRow(-1, infos, dic), nullptr);
    // A full-size catalogue lacking an id of the fixed order shows no row there.
    dic.erase(1029);
    // The dictionary now holds 28 rows but infos still 29, so the fixed order still applies and
    // the gap is not filled from infos.
    EXPECT_EQ(TileRow(0, infos, dic), nullptr);
    // Any other size keeps the catalogue's own order.
    infos.resize(5);
    EXPECT_EQ(TileRow(0, infos, dic)->Id(), 1001);
    EXPECT_EQ(TileRow(4, infos, dic)->Id(), 1005);
    EXPECT_EQ(GameIdList().size(), 29u);
}

TEST(ShellRules, ModeButtonsByGameRow) {
    struct Case {
        bool more, twoVs;
        ModeButtons expect;
    };
    // Robot and two stay on throughout; MorePlayer switches three and four together, and HaveTwoVS
    // switches only twoVs.
    const Case cases[] = {
        {false, false, {true, true, false, false, false}},
        {false, true, {true, true, false, false, true}},
        {true, false, {true, true, true, true, false}},
        {true, true, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        QVGameInfo row;
        row.MorePlayer = c.more;
        row.HaveTwoVS = c.twoVs;
        const ModeButtons b = ModeButtonsFor(row);
        EXPECT_EQ(b.robot, c.expect.robot);
        EXPECT_EQ(b.two, c.expect.two);
        EXPECT_EQ(b.three, c.expect.three);
        EXPECT_EQ(b.four, c.expect.four);
        EXPECT_EQ(b.twoVs, c.expect.twoVs);
    }
}

TEST(ShellRules, HomeBackgroundAlternatesTwoThree) {
    EXPECT_EQ(HomeBackgroundSprite(0), "ui_bg_home_2");
    EXPECT_EQ(HomeBackgroundSprite(1), "ui_bg_home_3");
    EXPECT_EQ(HomeBackgroundSprite(2), "ui_bg_home_2");
}

TEST(ShellRules, LanguageRingWrapsAndArabicHasTwoRows) {
    // The ring's rows run from 0 to 17, so stepping past either end lands on the other.
    EXPECT_EQ(NextLanguageRow(17), 0);
    EXPECT_EQ(PreviousLanguageRow(0), 17);
    EXPECT_EQ(NextLanguageRow(13), 14);
    const auto& ring = LanguageRing();
    EXPECT_EQ(ring[0].language, appfw::Language::English);
    EXPECT_EQ(ring[17].language, appfw::Language::Arabic);
    EXPECT_EQ(ring[17].flag, "EG");
    // Arabic sits at rows 14 and 17, so the language alone does not identify a row; the flag tells
    // them apart.
    EXPECT_EQ(ring[14].language, appfw::Language::Arabic);
    EXPECT_EQ(ring[14].flag, "IQ");
    EXPECT_EQ(ring[16].language, appfw::Language::Spanish);
}

TEST(ShellRules, StartRowTakesTheEgyptianRowOnlyForAnEgyptianCulture) {
    EXPECT_EQ(StartLanguageRow(appfw::Language::Arabic, "ar_EG.UTF-8"), 17);
    // Separator, letter case and an encoding suffix make no difference to the Egyptian match.
    EXPECT_EQ(StartLanguageRow(appfw::Language::Arabic, "ar-eg"), 17);
    EXPECT_EQ(StartLanguageRow(appfw::Language::Arabic, "ar_SA.UTF-8"), 14);
    EXPECT_EQ(StartLanguageRow(appfw::Language::Arabic, ""), 14);
    // The culture matters only for Arabic: Russian keeps its own row 8 despite ar_EG.
    EXPECT_EQ(StartLanguageRow(appfw::Language::Russian, "ar_EG"), 8);
    EXPECT_EQ(StartLanguageRow(appfw::Language::ChineseTraditional, ""), 2);
    // A language without a row gives -1, which must not be used as a ring index.
    EXPECT_EQ(StartLanguageRow(appfw::Language::German, ""), -1);
}

TEST(ShellRules, StartGuardAllowsOneStartPerOpening) {
    StartGuard guard;
    EXPECT_TRUE(guard.TryStart());
    EXPECT_FALSE(guard.TryStart());
    // Without this reset the guard would go on refusing, as the second call shows.
    guard.Reset();
    EXPECT_TRUE(guard.TryStart());
}

}  // namespace
}  // namespace QV::Main
