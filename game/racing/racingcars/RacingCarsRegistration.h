// Registers racing cars' logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterRacingCars();

}  // namespace QV::Main
