// Registers the gunslinger duel's logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterGunslingerDuel();

}  // namespace QV::Main
