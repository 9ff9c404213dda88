// Registers the traffic jam's logics and its glue object with the game registry.
#pragma once

namespace QV::Main {

void RegisterTrafficJam();

}  // namespace QV::Main
