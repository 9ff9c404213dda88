// Shell rules.
#include "game/shell/ShellRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "game/core/data/QVGameInfo.h"

namespace QV::Main::ShellRules {

// Computes the layout, tile order, mode buttons and language choices of the shell screens as free
// functions that hold no changing state. The aspect checks all compare the real width with the
// 16:9 width worked out here, but they differ in how they treat equality. The game list and the
// language ring are function-local static tables, built on first use and returned by reference.
// Positions in both tables carry meaning, so reordering rows changes what the screens show.
int ScreenXIn16By9(int screenHeight) {
    // The product is formed in long long so that a large height cannot overflow int. A height of
    // 1080 gives 1920, and 1000 gives 1777.
    return static_cast<int>(static_cast<long long>(screenHeight) * 16 / 9);
}

bool HomeIsNarrow(int screenWidth, int screenHeight) {
    return screenWidth < ScreenXIn16By9(screenHeight);
}

std::string HomeBackgroundSprite(int idx) {
    return idx % 2 == 0 ? "ui_bg_home_2" : "ui_bg_home_3";
}

int TilesPerRow(int screenWidth, int screenHeight) {
    return screenWidth > ScreenXIn16By9(screenHeight) ? 5 : 4;
}

const std::array<int, 29>& GameIdList() {
    static const std::array<int, 29> ids = {1029, 1028, 1024, 1006, 1015, 1004, 1005, 1007, 1020, 1025,
                                            1001, 1008, 1009, 1002, 1017, 1013, 1010, 1021, 1016, 1027,
                                            1018, 1012, 1023, 1026, 1003, 1019, 1011, 1022, 1014};
    return ids;
}

const QVGameInfo* TileRow(int index, const std::vector<const QVGameInfo*>& gameInfos,
                          const std::map<int, const QVGameInfo*>& gameInfoDic) {
    if (index < 0 || index >= static_cast<int>(gameInfos.size())) return nullptr;
    // The fixed order applies only when the row count equals the table's 29; index 0 then means id
    // 1029, not the first row. An id missing from the dictionary gives null instead of falling
    // back to catalogue order.
    if (gameInfos.size() == GameIdList().size()) {
        const auto it = gameInfoDic.find(GameIdList()[static_cast<size_t>(index)]);
        return it != gameInfoDic.end() ? it->second : nullptr;
    }
    return gameInfos[static_cast<size_t>(index)];
}

// The robot and two buttons keep their default of true whatever the row says; three and four
// always appear together.
ModeButtons ModeButtonsFor(const QVGameInfo& row) {
    ModeButtons b;
    b.three = row.MorePlayer;
    b.four = row.MorePlayer;
    b.twoVs = row.HaveTwoVS;
    return b;
}

bool ModeButtonsShrink(int screenWidth, int screenHeight) {
    // Equality counts as narrow here, unlike in HomeIsNarrow: 1920 by 1080 shrinks these buttons
    // but leaves home at full scale.
    return screenWidth <= ScreenXIn16By9(screenHeight);
}

const std::array<LanguageRow, kLanguageRows>& LanguageRing() {
    using L = appfw::Language;
    // StartLanguageRow returns 14 and 17 as literals for the two Arabic rows, so inserting or
    // moving a row means changing those numbers and kLanguageRows as well.
    static const std::array<LanguageRow, kLanguageRows> ring = {{
        {L::English, "English", "UK"},
        {L::ChineseSimplified, "简体中文", "CN"},
        {L::ChineseTraditional, "繁体中文", "CN"},
        {L::PortugueseBrazil, "Brazilian Portuguese", "BR"},
        {L::Indonesian, "Indonesia", "INA"},
        {L::Japanese, "日本語です", "JP"},
        {L::Korean, "한글", "KR"},
        {L::Vietnamese, "Tiếng Việt", "VN"},
        {L::Russian, "Русский язык", "RU"},
        {L::Hausa, "Hausa", "NG"},
        {L::Urdu, "اردو", "PK"},
        {L::Filipino, "Tagalog", "PH"},
        {L::Kiswahili, "Kiswahili", "KE"},
        {L::Bengali, "বাংলা", "BD"},
        {L::Arabic, "اللغة العربية", "IQ"},
        {L::French, "Côte d'Ivoire", "CIV"},
        {L::Spanish, "Venezuela", "VE"},
        {L::Arabic, "مصر", "EG"},
    }};
    return ring;
}

// Row 17 wraps to 0. The -1 of an unlisted language also works as input: next gives 0 and previous
// gives 17.
int NextLanguageRow(int row) {
    return row + 1 >= kLanguageRows ? 0 : row + 1;
}
int PreviousLanguageRow(int row) {
    return row - 1 < 0 ? kLanguageRows - 1 : row - 1;
}

int StartLanguageRow(appfw::Language current, std::string_view cultureName) {
    if (current == appfw::Language::Arabic) {
        std::string upper(cultureName);
        // The unsigned char parameter matters because std::toupper is undefined for negative char
        // values, which non-ASCII bytes can be.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return upper.find("EG") != std::string::npos ? 17 : 14;
    }
    const auto& ring = LanguageRing();
    for (int i = 0; i < kLanguageRows; ++i) {
        if (ring[static_cast<size_t>(i)].language == current) return i;
    }
    return -1;
}

std::string CurrentCultureName() {
    // The first variable that is set and not empty wins, which is the usual POSIX precedence for
    // message locales.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace QV::Main::ShellRules
