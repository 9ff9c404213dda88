// Row of the "DailyTaskInfo" table: a daily task no screen shows.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVDailyTaskInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "DailyTaskInfo";

    // Description key.
    std::string TaskDescribe;
    // Reward kind.
    int RewardType = 0;
    // Reward amount.
    int RewardCount = 0;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
