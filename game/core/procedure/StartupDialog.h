// Opens the start-up's confirm dialogs as fresh copies of the built-in template.
#pragma once

#include <functional>
#include <vector>

#include "game/core/procedure/StartupTexts.h"

namespace QV::Main {

class ConfirmForm_Russian;

class StartupDialog {
public:
    // One-button (isSingle) or two-button dialog; action(true) on confirm, (false) on cancel. Null (logged)
    // without a template.
    static ConfirmForm_Russian* Show(StartupText message, StartupText confirm, StartupText cancel,
                                     bool isSingle, std::function<void(bool)> action);
    // Dialogs not yet answered, oldest first.
    static std::vector<ConfirmForm_Russian*> OpenDialogs();
};

}  // namespace QV::Main
