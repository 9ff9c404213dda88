// The coin gift form's argument: which screen opened it and the coins won.
#pragma once

#include "framework/core/QVEnums.h"

namespace QV::Main {

struct GivenData {
    EnterForm enterForm = EnterForm::WheelForm;
    int goldNum = 0;
};

}  // namespace QV::Main
