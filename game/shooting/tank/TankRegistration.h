#pragma once

namespace QV::Main {

// The tank battle's logics by name and its glue object in place of the "not built" entry.
void RegisterTank();

}  // namespace QV::Main
