// Registration of the built mini-games; a game's issue adds its Register call here.
#include "game/games/GameRegistrations.h"

#include "game/party/tictactoe/TictactoeRegistration.h"
#include "game/racing/skateboard/SkateboardContestsRegistration.h"
#include "game/shooting/gunslinger/GunslingerDuelRegistration.h"

namespace QV::Main {

void RegisterGames() {
    RegisterTictactoe();
    RegisterSkateboardContests();
    RegisterGunslingerDuel();
}

}  // namespace QV::Main
