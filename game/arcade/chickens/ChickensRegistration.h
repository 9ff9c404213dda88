// Registers the chicken round-up's logics and glue object.
#pragma once

namespace QV::Main {

void RegisterChickens();

}  // namespace QV::Main
