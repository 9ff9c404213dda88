// Registration of the built mini-games; a game's issue adds its Register call here.
#include "app/GameRegistrations.h"

namespace QV::Main {

void RegisterGames() {}

}  // namespace QV::Main
