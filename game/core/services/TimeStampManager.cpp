// Stamps and intervals over the scaled game clock.
#include "game/core/services/TimeStampManager.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Time.h"
#include "framework/core/QVDebug.h"

namespace QV::Main {
namespace {

// Holds one process-wide map from stamp name to game time and answers how long ago a stamp was
// set. AddTimeStamp has to come first for a name. The two interval queries subtract the stored
// value from the current time and differ in their rounding and in the value they give for an
// unknown name.
TimeStampManager& Slot() {
    static TimeStampManager instance;
    return instance;
}

}  // namespace

TimeStampManager& TimeStampManager::Instance() {
    return Slot();
}
void TimeStampManager::ResetInstance() {
    // Assigns a fresh object into the same static, so references from Instance() stay valid but
    // lose their stamps.
    Slot() = TimeStampManager();
}

float TimeStampManager::stampTime() {
    return engine::Time::TimeSinceStart();
}

void TimeStampManager::AddTimeStamp(std::string_view stampName) {
    const float now = stampTime();
    QVDebug::Log("添加或更新时间戳 名称：" + std::string(stampName) + ", 开始记录的时间：" +
                 std::to_string(now));
    timeStampDic[std::string(stampName)] = now;
}

bool TimeStampManager::TryGetIntervalTime(std::string_view stampName, int& intervalTime) const {
    const auto it = timeStampDic.find(stampName);
    if (it == timeStampDic.end()) {
        intervalTime = 2147483647;
        QVDebug::Log("未找到时间戳起始Key " + std::string(stampName));
        return false;
    }
    intervalTime = static_cast<int>(std::trunc(stampTime() - it->second));
    return true;
}

bool TimeStampManager::TryGetIntervalFloatTime(std::string_view stampName, float& intervalTime) const {
    const auto it = timeStampDic.find(stampName);
    if (it == timeStampDic.end()) {
        intervalTime = 2147483648.0f;
        QVDebug::Log("未找到时间戳起始Key " + std::string(stampName));
        return false;
    }
    const double seconds = static_cast<double>(stampTime()) - static_cast<double>(it->second);
    // Rounds to whole milliseconds under the default rounding mode: 0.0625 s becomes 62.5, then
    // 62, and comes out as 0.062.
    intervalTime = static_cast<float>(std::nearbyint(seconds * 1000.0) / 1000.0);
    return true;
}

}  // namespace QV::Main
