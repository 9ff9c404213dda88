// Football's logics by name and its glue object in the registry.
#pragma once

namespace QV::Main {

void RegisterFreeFootball();

}  // namespace QV::Main
