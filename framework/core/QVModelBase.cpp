// Default row parsers of records that are not table rows.
#include "framework/core/QVModelBase.h"

#include "framework/core/QVDebug.h"

namespace QV {

bool QVModelBase::ParseDataRow(std::string_view, const std::any&) {
    QVDebug::Error("This record has no text row form.");
    return false;
}

bool QVModelBase::ParseDataRow(const std::uint8_t*, std::size_t, std::size_t, const std::any&) {
    QVDebug::Error("This record has no byte row form.");
    return false;
}

}  // namespace QV
