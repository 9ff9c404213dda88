// Row of the "EntityInfo" table: the object template of one entity type.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVEntityInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "EntityInfo";

    // Template path relative to the resource root.
    std::string AssetName;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
