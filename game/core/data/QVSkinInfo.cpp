// Text and byte forms of a SkinInfo row.
#include "game/core/data/QVSkinInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a SkinInfo row from text or bytes through one shared Read, whose call order must match
// both file forms: in text, GameType is column 4, the four seat assets are columns 6 to 9 and
// EntityID is column 10.
template <class Reader>
bool QVSkinInfo::Read(Reader& r) {
    r.Int(GameType)
        .Int(ItemType)
        .Text(AssetPath)
        .Text(Player2AssetPath)
        .Text(Player3AssetPath)
        .Text(Player4AssetPath)
        .Int(EntityID);
    return r.Done(m_Id);
}

bool QVSkinInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 4);
    return Read(r);
}

bool QVSkinInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                              const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
