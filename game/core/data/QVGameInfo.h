// Row of the "GameInfo" table: one game of the catalogue; the id is its game type.
#pragma once

#include <string>
#include <vector>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVGameInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "GameInfo";

    // Position in the game list.
    int GameOrder = 0;
    // Internal name; prefix of the guide keys.
    std::string GameName;
    // Localization key of the title.
    std::string GameTitle;
    // May be drawn as a party mini-game.
    bool JoinTournament = false;
    // Bottom banners stay on while it runs.
    bool ShowBanner = false;
    // New-game mark.
    bool IsNewGame = false;
    // Takes three or four people.
    bool MorePlayer = false;
    // Icon sprite name.
    std::string IconSprite;
    // Guide shown the first time it is played.
    bool ShowGuide = false;
    // Has maps.
    bool SelectMap = false;
    // Offers two against two.
    bool HaveTwoVS = false;
    // Sound id of the in-game music.
    int BGMID = 0;

    // The player modes it offers: one person and two people always, three and four for MorePlayer, two
    // against two for HaveTwoVS.
    std::vector<int> OfferedModes() const;
    bool OffersMode(int mode) const;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
