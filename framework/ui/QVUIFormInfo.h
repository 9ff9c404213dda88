// Row of the "UIFormInfo" table: one screen by form id.
#pragma once

#include "framework/ui/QVUIFormInfoBase.h"

namespace QV::Main {

// Text columns: 1 id, 3 root, 4 module, 5 asset, 6 group, 7 multi-instance, 8 pause covered.
class QVUIFormInfo : public QVUIFormInfoBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    // Generic property access needs nothing prepared for this row.
    void GeneratePropertyArray() {}
};

}  // namespace QV::Main
