// Registers the duck stampede: its form and entity logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterDucksToWater();

}  // namespace QV::Main
