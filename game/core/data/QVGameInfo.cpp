// Text and byte forms of a GameInfo row.
#include "game/core/data/QVGameInfo.h"

#include <algorithm>

#include "framework/core/QVEnums.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Parses a game row from text or bytes through one Read and derives the player modes from two of
// the flags read. OfferedModes starts with ROBOT and PLAYER, so a row with only HaveTwoVS set
// yields those two and TWOPLAYERVS, and one with both flags yields five.
std::vector<int> QVGameInfo::OfferedModes() const {
    std::vector<int> modes{static_cast<int>(QVPlayerType::ROBOT), static_cast<int>(QVPlayerType::PLAYER)};
    if (MorePlayer) {
        modes.push_back(static_cast<int>(QVPlayerType::PLAYERTHREE));
        modes.push_back(static_cast<int>(QVPlayerType::PLAYERFOUR));
    }
    if (HaveTwoVS) modes.push_back(static_cast<int>(QVPlayerType::TWOPLAYERVS));
    return modes;
}

// Searches a freshly built list, so the answer follows the current flags; a number outside that
// list gives false.
bool QVGameInfo::OffersMode(int mode) const {
    const std::vector<int> modes = OfferedModes();
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

template <class Reader>
bool QVGameInfo::Read(Reader& r) {
    // BGMID, the last field here, is column 14 in GameDataReferences, which must follow a change
    // of this order.
    r.Int(GameOrder)
        .Text(GameName)
        .Text(GameTitle)
        .Bool(JoinTournament)
        .Bool(ShowBanner)
        .Bool(IsNewGame)
        .Bool(MorePlayer)
        .Text(IconSprite)
        .Bool(ShowGuide)
        .Bool(SelectMap)
        .Bool(HaveTwoVS)
        .Int(BGMID);
    return r.Done(m_Id);
}

bool QVGameInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVGameInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                              const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
