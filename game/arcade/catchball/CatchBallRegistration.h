// Registers ball-dodge goals' logics and glue object.
#pragma once

namespace QV::Main {

void RegisterCatchBall();

}  // namespace QV::Main
