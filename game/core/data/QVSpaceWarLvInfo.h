// Row of the "SpaceWarLvInfo" table: one space-shooter level; its fields start at column 2. The spawn and
// weapon cells are checked as the row loads: a bad cell refuses the row, naming its row and column.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVSpaceWarLvInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "SpaceWarLvInfo";
    static constexpr int kMaxWeapons = 3;
    static constexpr int kMaxEnemyType = 2;
    static constexpr int kMaxWeaponType = 5;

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

    // The cells read: (enemy type 0..2, count ≥ 0) per entry, weapon numbers 0..5 (at most 3).
    std::vector<std::pair<int, int>> Spawns;
    std::vector<int> Weapons;

    // Checks and splits the two list cells; false with the reason (row and column named) in error.
    bool ReadLists(std::string& error);

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
