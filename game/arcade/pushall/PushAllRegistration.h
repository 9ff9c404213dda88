#pragma once

namespace QV::Main {

// Ice-disk push-out's logics by name and its glue object in place of the "not built" entry.
void RegisterPushAll();

}  // namespace QV::Main
