// Row of the "SceneInfo" table: a scene the scene-change procedure can load.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

// Text columns: 1 id, 3 scene asset name, 4 music sound id.
class QVSceneInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    std::string AssetName;
    int BackgroundMusicId = 0;
};

}  // namespace QV::Main
