// Base of the game's procedures: the framework's procedure with the native-dialog flag each one answers.
#pragma once

#include "appfw/procedure/ProcedureBase.h"

namespace QV::Main {

using ProcedureOwner = appfw::ProcedureOwner;

class ProcedureBase : public appfw::ProcedureBase {};

}  // namespace QV::Main
