// Comma splitting and the two-way callback.
#include "framework/core/ControlUtils.h"

#include <algorithm>

#include "framework/core/QVDebug.h"

namespace QV {

std::vector<std::string> ControlUtils::GetStrList(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void ControlUtils::BoolCallback(bool flag, const std::function<void()>& onTrue,
                                const std::function<void()>& onFalse) {
    const std::function<void()>& chosen = flag ? onTrue : onFalse;
    if (chosen) {
        chosen();
    } else {
        QVDebug::Error("BoolCallback: no callback for this case.");
    }
}

}  // namespace QV
