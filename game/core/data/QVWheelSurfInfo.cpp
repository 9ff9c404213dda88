// Text and byte forms of a WheelSurfInfo row.
#include "game/core/data/QVWheelSurfInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a WheelSurfInfo row from text or bytes through one shared Read, whose call order must
// match both file forms: in text, AwardType is column 2, AwardAssetPath column 3 and
// AwardProbability column 5.
template <class Reader>
bool QVWheelSurfInfo::Read(Reader& r) {
    r.Int(AwardType).Text(AwardAssetPath).Int(AwardCount).Int(AwardProbability);
    return r.Done(m_Id);
}

bool QVWheelSurfInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 2);
    return Read(r);
}

bool QVWheelSurfInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                                   const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
