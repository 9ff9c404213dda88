// Row of the "GuideInfo" table: the pages of one game's first-time guide.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

// Text columns: 1 id, 3 game, 4 module, 5 map, 6 image names, 7 caption key.
class QVGuideInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    int GameID = 0;
    std::string ModuleName;
    // 0 serves every map of the game; otherwise the map entity id this guide belongs to.
    int MapID = 0;
    // Sprite names in the atlas "GameGuide", separated by '|'.
    std::string ImageName;
    // Localization key of the captions, separated by '|' in the localized text.
    std::string GuideText;
};

}  // namespace QV::Main
