// The non-template general extensions.
#include "framework/core/GeneralExtension.h"

#include <cmath>

#include "appfw/utility/TextFormat.h"
#include "framework/core/QVDebug.h"

namespace QV::Main {

// Small text, time and number helpers that give bad input a defined result instead of failing.
std::optional<std::string> GeneralExtension::ReplaceAt(std::string_view str, int index, std::string_view insertStr) {
    if (index < 0 || static_cast<std::size_t>(index) >= str.size()) return std::nullopt;
    return std::string(str.substr(0, static_cast<std::size_t>(index))) + std::string(insertStr);
}

std::string GeneralExtension::ToTimeStr(int time) {
    const int t = std::max(time, 0);
    // 3661 gives "01:01:01" and 360000 gives "100:00:00", since D2 pads to two digits but does not
    // cut.
    return appfw::TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", t / 3600, t % 3600 / 60, t % 60);
}

float GeneralExtension::GetCloser(float temp, std::span<const float> nums) {
    if (nums.size() < 2) {
        QVDebug::LogWarning("获取更近的值失败，因为输入的参数小于2，无法比较");
        return temp;
    }
    float answer = nums[0];
    float best = std::fabs(nums[0] - temp);
    for (float n : nums) {
        const float distance = std::fabs(n - temp);
        // The <= lets a later tie win: for temp 2 with entries 1 and 3, both 1 away, the answer is
        // 3.
        if (distance <= best) {
            best = distance;
            answer = n;
        }
    }
    return answer;
}

int GeneralExtension::ToIntLarger(float temp) {
    // Rounding up the magnitude and restoring the sign turns -2.3 into 2.3, 3, then -3.
    const float magnitude = std::ceil(std::fabs(temp));
    return static_cast<int>(temp < 0.0f ? -magnitude : magnitude);
}

std::string GeneralExtension::ShortDateText(QVDateTime time) {
    return appfw::TextFormat::Format("{0:D4}-{1:D2}-{2:D2}", time.Year(), time.Month(), time.Day());
}

}  // namespace QV::Main
