// Text and byte forms of a SignInfo row.
#include "game/core/data/QVSignInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a SignInfo row from text or bytes through one shared Read, so the order of its calls is
// the file layout: in text, RewardType is column 3 and RandomMax column 6.
template <class Reader>
bool QVSignInfo::Read(Reader& r) {
    r.Int(RewardType).Int(RewardNum).Int(RandomMin).Int(RandomMax);
    return r.Done(m_Id);
}

bool QVSignInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVSignInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                              const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
