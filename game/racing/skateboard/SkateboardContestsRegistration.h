// Registers the skateboard race's logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterSkateboardContests();

}  // namespace QV::Main
