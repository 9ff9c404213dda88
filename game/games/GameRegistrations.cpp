// Registration of the built mini-games; a game's issue adds its Register call here.
#include "game/games/GameRegistrations.h"

#include "game/arcade/fruitduel/CutFruitRegistration.h"
#include "game/party/tictactoe/TictactoeRegistration.h"
#include "game/racing/singlerace/RaceRegistration.h"

namespace QV::Main {

void RegisterGames() {
    RegisterTictactoe();
    RegisterCutFruit();
    RegisterSingleRace();
}

}  // namespace QV::Main
