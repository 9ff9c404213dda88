// Text and byte forms of a EntityInfo row.
#include "game/core/data/QVEntityInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills an entity row from text or bytes; both forms share Read, whose one field is the template
// path.
template <class Reader>
bool QVEntityInfo::Read(Reader& r) {
    r.Text(AssetName);
    // Done receives m_Id and its answer becomes the result of ParseDataRow.
    return r.Done(m_Id);
}

bool QVEntityInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVEntityInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                                const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
