// Text and byte forms of a ShopInfo row.
#include "game/core/data/QVShopInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a ShopInfo row from either file form: both ParseDataRow overloads build a RowFields and
// hand it to Read, whose chain of calls is the column order. The text form starts at column 4, so
// Quality is column 4 and SkinExtenIDs column 22.
template <class Reader>
bool QVShopInfo::Read(Reader& r) {
    r.Int(Quality)
        .Int(ItemType)
        .Int(SortOrder)
        .Text(ItemName)
        .Int(ItemPrice)
        .Int(AssetType)
        .Text(AssetPath)
        .Text(Player2AssetPath)
        .Text(Player3AssetPath)
        .Text(Player4AssetPath)
        .Text(IconPath)
        .Text(IconPlayer2Path)
        .Text(IconPlayer3Path)
        .Text(IconPlayer4Path)
        .Int(CostType)
        .Int(GameType)
        .Int(ShopEntityID)
        .Int(EntityID)
        .Text(SkinExtenIDs);
    // A field that failed anywhere in the chain surfaces only here, and m_Id then keeps its old
    // value.
    return r.Done(m_Id);
}

bool QVShopInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 4);
    return Read(r);
}

bool QVShopInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                              const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
