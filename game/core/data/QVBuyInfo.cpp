// Text and byte forms of a BuyInfo row.
#include "game/core/data/QVBuyInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Reads a coin pack through one shared Read, so the text and byte forms keep the same field order.
template <class Reader>
bool QVBuyInfo::Read(Reader& r) {
    // The chain order is the stored column order; a new column must be added at its place here,
    // and Done receives m_Id and decides the result.
    r.Text(NameKey)
        .Int(ExtraCount)
        .Int(Num)
        .Float(ORGNum)
        .Int(Discount)
        .Float(ExtraValue)
        .Int(ItemType)
        .Int(AdTimes)
        .Text(ItemImg);
    return r.Done(m_Id);
}

bool QVBuyInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVBuyInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                             const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
