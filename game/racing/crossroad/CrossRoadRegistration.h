// Registers the cross-road runner: its form and entity logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterCrossRoad();

}  // namespace QV::Main
