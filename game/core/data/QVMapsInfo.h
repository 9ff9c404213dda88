// Row of the "MapsInfo" table: one map of a game.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVMapsInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "MapsInfo";

    // Name as written in the table.
    std::string MapName;
    // Number of the map within its game.
    int MapID = 0;
    // Game type.
    int GameID = 0;
    // Entity type id of the map entity.
    int EntityID = 0;
    // Icon under "Map/".
    std::string MapIconPath;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
