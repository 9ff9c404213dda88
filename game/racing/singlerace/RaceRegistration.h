// Registers the single-lane race's form and entity logics and its glue object.
#pragma once

namespace QV::Main {
void RegisterSingleRace();
}
