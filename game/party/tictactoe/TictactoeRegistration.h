// Registers tic-tac-toe's form and entity logics and its glue object with the game registry.
#pragma once

namespace QV::Main {

void RegisterTictactoe();

}  // namespace QV::Main
