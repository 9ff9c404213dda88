// Row of the "SkinInfo" table: a per-game variant of a goods.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVSkinInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "SkinInfo";

    // Game of the variant.
    int GameType = 0;
    // ItemType value.
    int ItemType = 0;
    // Seat 0 asset.
    std::string AssetPath;
    // Seat 1 asset.
    std::string Player2AssetPath;
    // Seat 2 asset.
    std::string Player3AssetPath;
    // Seat 3 asset.
    std::string Player4AssetPath;
    // Entity type id of the variant.
    int EntityID = 0;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
