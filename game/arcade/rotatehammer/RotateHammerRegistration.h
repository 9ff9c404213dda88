#pragma once

namespace QV::Main {

// Spinning-hammer cars' logics by name and its glue object in place of the "not built" entry.
void RegisterRotateHammer();

}  // namespace QV::Main
