// Text and byte forms of a SpaceWarLvInfo row.
#include "game/core/data/QVSpaceWarLvInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

template <class Reader>
bool QVSpaceWarLvInfo::Read(Reader& r) {
    r.Int(LevelTime).Float(LvEnemySPTime).Text(LvEnemySpownData).Text(LvWeponData).Int(LvCOOPLaser);
    return r.Done(m_Id);
}

bool QVSpaceWarLvInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 2);
    return Read(r);
}

bool QVSpaceWarLvInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                                    const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
