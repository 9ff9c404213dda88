// Row of the "WheelSurfInfo" table: one prize-wheel sector; its fields start at column 2.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVWheelSurfInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "WheelSurfInfo";

    // 0 coins, 1 tickets, 2 item.
    int AwardType = 0;
    // Picture of the award.
    std::string AwardAssetPath;
    // Amount paid.
    int AwardCount = 0;
    // Stored, not used by the draw.
    int AwardProbability = 0;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
