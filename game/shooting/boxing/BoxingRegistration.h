// Registers the boxing ring's logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterBoxing();

}  // namespace QV::Main
