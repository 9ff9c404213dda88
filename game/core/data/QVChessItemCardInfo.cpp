// Text and byte forms of a ChessItemCardInfo row.
#include "game/core/data/QVChessItemCardInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Both ParseDataRow forms wrap their input in a RowFields and pass it to Read, which fills the
// card's members in one order.
template <class Reader>
bool QVChessItemCardInfo::Read(Reader& r) {
    // Reordering these calls would put values into the wrong members, for example Prize into
    // Probability, as both are plain ints.
    r.Int(CardType)
        .Text(Instructions)
        .Text(CardImgPath)
        .Text(ItemImgPath)
        .Int(Prize)
        .Int(Probability)
        .Text(Name);
    return r.Done(m_Id);
}

bool QVChessItemCardInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVChessItemCardInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                                       const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
