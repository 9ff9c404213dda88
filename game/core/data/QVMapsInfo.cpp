// Text and byte forms of a MapsInfo row.
#include "game/core/data/QVMapsInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a map row from text or bytes through one shared Read, so both forms agree on field order.
template <class Reader>
bool QVMapsInfo::Read(Reader& r) {
    // GameDataReferences reports GameID as column 5 and EntityID as column 6, counting MapName as
    // 3; keep them in step.
    r.Text(MapName).Int(MapID).Int(GameID).Int(EntityID).Text(MapIconPath);
    return r.Done(m_Id);
}

bool QVMapsInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVMapsInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                              const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
