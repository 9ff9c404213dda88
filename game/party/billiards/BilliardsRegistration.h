// Registers billiards' form and entity logics and its glue object with the game registry.
#pragma once

namespace QV::Main {

void RegisterBilliards();

}  // namespace QV::Main
