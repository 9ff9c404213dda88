// Rules of the shell screens kept apart from their widgets: tile order and grid width, mode buttons, the
// how-to-play key, the home background, the language ring and the one-start guard of the mode screen.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/localization/Language.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

class QVGameInfo;

namespace ShellRules {

// Screen height in pixels times 16/9, truncated.
int ScreenXIn16By9(int screenHeight);

// Home: a width below the 16:9 width is narrow (scale 0.8); equal is not.
bool HomeIsNarrow(int screenWidth, int screenHeight);
// Home background sprite for the idx-th choice of the process: "ui_bg_home_2" when even, "_3" when odd.
std::string HomeBackgroundSprite(int idx);

// Game list: 5 tiles per row on a screen wider than 16:9, else 4.
int TilesPerRow(int screenWidth, int screenHeight);
// The fixed order of the 29 game types in the list.
const std::array<int, 29>& GameIdList();
// The row shown at grid index i: with exactly 29 rows the fixed order (looked up by id), otherwise the
// catalogue order; null when the index or the id has no row.
const QVGameInfo* TileRow(int index, const std::vector<const QVGameInfo*>& gameInfos,
                          const std::map<int, const QVGameInfo*>& gameInfoDic);

// Mode screen: which mode buttons a game row shows.
struct ModeButtons {
    bool robot = true;
    bool two = true;
    bool three = false;
    bool four = false;
    bool twoVs = false;
};
ModeButtons ModeButtonsFor(const QVGameInfo& row);
// A narrow mode screen (width at most the 16:9 width) shrinks the mode buttons to 0.75.
bool ModeButtonsShrink(int screenWidth, int screenHeight);

// Settings: the ring of 18 language rows.
struct LanguageRow {
    appfw::Language language;
    std::string_view name;
    std::string_view flag;
};
constexpr int kLanguageRows = 18;
const std::array<LanguageRow, kLanguageRows>& LanguageRing();
int NextLanguageRow(int row);
int PreviousLanguageRow(int row);
// Arabic: row 17 when the upper-cased culture name contains "EG", else 14; otherwise the first row of the
// language; -1 for a language outside the ring.
int StartLanguageRow(appfw::Language current, std::string_view cultureName);
// The running process's culture name (from the locale environment), e.g. "ar_EG.UTF-8".
std::string CurrentCultureName();

}  // namespace ShellRules

// One game start per opening of the mode screen: a second tap before the screen closes is refused.
class StartGuard {
public:
    void Reset() { started_ = false; }
    // True for the first call after Reset.
    bool TryStart() {
        if (started_) return false;
        started_ = true;
        return true;
    }
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace QV::Main
