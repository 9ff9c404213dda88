// Registers ping-pong's logics and glue object.
#pragma once

namespace QV::Main {

void RegisterPingPong();

}  // namespace QV::Main
