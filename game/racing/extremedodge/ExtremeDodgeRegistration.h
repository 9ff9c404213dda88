// Registers extreme dodge: its form and entity logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterExtremeDodge();

}  // namespace QV::Main
