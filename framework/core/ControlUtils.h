// Comma lists and a choice between two callbacks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

class ControlUtils {
public:
    // Parts between commas, empty parts dropped.
    static std::vector<std::string> GetStrList(std::string_view text);
    // An empty callback is logged and skipped.
    static void BoolCallback(bool flag, const std::function<void()>& onTrue,
                             const std::function<void()>& onFalse);
};

}  // namespace QV
