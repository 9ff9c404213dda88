// Registers the fruit grab's logics and glue object.
#pragma once

namespace QV::Main {

void RegisterFruitrob();

}  // namespace QV::Main
