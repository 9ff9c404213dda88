// The built mini-games the executable offers: each game's registration is called from here.
#pragma once

namespace QV::Main {

// Gives the registry the glue object of every built game; the others stay "not built".
void RegisterGames();

}  // namespace QV::Main
