// Row of the "ShopInfo" table: one goods (skin) of the shop.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVShopInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "ShopInfo";

    // 1 to 4: cell frame.
    int Quality = 0;
    // ItemType value.
    int ItemType = 0;
    // Order of the item-type tab.
    int SortOrder = 0;
    // Name as written in the table.
    std::string ItemName;
    // Price in coins.
    int ItemPrice = 0;
    // Car preview: 1 one tinted picture, 2 one picture per seat.
    int AssetType = 0;
    // Seat 0 asset.
    std::string AssetPath;
    // Seat 1 asset.
    std::string Player2AssetPath;
    // Seat 2 asset.
    std::string Player3AssetPath;
    // Seat 3 asset.
    std::string Player4AssetPath;
    // Seat 0 icon.
    std::string IconPath;
    // Seat 1 icon.
    std::string IconPlayer2Path;
    // Seat 2 icon.
    std::string IconPlayer3Path;
    // Seat 3 icon.
    std::string IconPlayer4Path;
    // 1 coins, 2 a rewarded advertisement.
    int CostType = 0;
    // Game the goods belongs to.
    int GameType = 0;
    // Second entity id kept with the row.
    int ShopEntityID = 0;
    // Entity type id in its game and preview.
    int EntityID = 0;
    // "-1", or SkinInfo ids joined by "|".
    std::string SkinExtenIDs;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
