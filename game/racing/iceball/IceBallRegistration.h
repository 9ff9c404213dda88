// Registers ice ball's logics and glue object.
#pragma once

namespace QV::Main {

void RegisterIceBall();

}  // namespace QV::Main
