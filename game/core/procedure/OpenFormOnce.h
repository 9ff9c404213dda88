// Opens a form of the menu's start once: not while it is open or loading, and not while the form table or the
// package lacks it (a screen whose issue is not built yet).
#pragma once

#include <any>

#include "framework/core/UIFormId.h"

namespace QV::Main {

// True when the form was asked for.
bool OpenFormOnce(UIFormId id, std::any userData = {});

}  // namespace QV::Main
