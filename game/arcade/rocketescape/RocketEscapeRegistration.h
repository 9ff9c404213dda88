#pragma once

namespace QV::Main {

// Rocket escape's logics by name and its glue object in place of the "not built" entry.
void RegisterRocketEscape();

}  // namespace QV::Main
