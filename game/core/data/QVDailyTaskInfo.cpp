// Text and byte forms of a DailyTaskInfo row.
#include "game/core/data/QVDailyTaskInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a daily task from text or bytes through the same Read, which ends with Done.
template <class Reader>
bool QVDailyTaskInfo::Read(Reader& r) {
    // RewardType comes before RewardCount in the stored row; both are ints, so swapping the calls
    // would exchange them.
    r.Text(TaskDescribe).Int(RewardType).Int(RewardCount);
    return r.Done(m_Id);
}

bool QVDailyTaskInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVDailyTaskInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                                   const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
