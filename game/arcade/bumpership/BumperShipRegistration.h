// Registers bumper boats' logics and its glue object with the game registry.
#pragma once

namespace QV::Main {

void RegisterBumperShip();

}  // namespace QV::Main
