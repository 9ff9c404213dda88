// Row of the "SpaceWarLvInfo" table: one space-shooter level; its fields start at column 2.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVSpaceWarLvInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "SpaceWarLvInfo";

    // Length in seconds.
    int LevelTime = 0;
    // Pause between spawn rounds.
    float LvEnemySPTime = 0.0f;
    // Enemy entries "type,count" joined by "|".
    std::string LvEnemySpownData;
    // Weapon types joined by ",".
    std::string LvWeponData;
    // Seconds until the co-op laser; 0 or less none.
    int LvCOOPLaser = 0;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
