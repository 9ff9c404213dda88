// Registration of the built mini-games; a game's issue adds its Register call here.
#include "game/games/GameRegistrations.h"

#include "game/party/party/PartyRegistration.h"
#include "game/party/hud/PartyHudRegistration.h"
#include "game/party/tictactoe/TictactoeRegistration.h"

namespace QV::Main {

void RegisterGames() {
    RegisterTictactoe();
    RegisterParty();
    RegisterPartyHud();
}

}  // namespace QV::Main
