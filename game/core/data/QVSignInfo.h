// Row of the "SignInfo" table: the reward of one sign-in day (id 1 to 5).
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVSignInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "SignInfo";

    // 1 shows RewardNum, 2 shows a number from RandomMin to RandomMax.
    int RewardType = 0;
    // Coins paid.
    int RewardNum = 0;
    // Lower bound of the shown number.
    int RandomMin = 0;
    // Upper bound (included).
    int RandomMax = 0;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
