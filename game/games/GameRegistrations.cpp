// Registration of the built mini-games; a game's issue adds its Register call here.
#include "game/games/GameRegistrations.h"

#include "game/party/billiards/BilliardsRegistration.h"
#include "game/party/party/PartyRegistration.h"
#include "game/party/hud/PartyHudRegistration.h"
#include "game/party/ludo/LudoRegistration.h"
#include "game/arcade/bumpership/BumperShipRegistration.h"
#include "game/racing/trafficjam/TrafficJamRegistration.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsRegistration.h"
#include "game/arcade/pushall/PushAllRegistration.h"
#include "game/arcade/rocketescape/RocketEscapeRegistration.h"
#include "game/arcade/duckstowater/DucksToWaterRegistration.h"
#include "game/arcade/catchball/CatchBallRegistration.h"
#include "game/arcade/dynamite/DynamiteRegistration.h"
#include "game/arcade/chickens/ChickensRegistration.h"
#include "game/arcade/fruitduel/CutFruitRegistration.h"
#include "game/arcade/rotatehammer/RotateHammerRegistration.h"
#include "game/arcade/fruitrob/FruitrobRegistration.h"
#include "game/party/tictactoe/TictactoeRegistration.h"
#include "game/racing/crossroad/CrossRoadRegistration.h"
#include "game/racing/extremedodge/ExtremeDodgeRegistration.h"
#include "game/racing/freefootball/FreeFootballRegistration.h"
#include "game/racing/iceball/IceBallRegistration.h"
#include "game/racing/nonstop/NonStopRegistration.h"
#include "game/racing/pingpong/PingPongRegistration.h"
#include "game/racing/racingcars/RacingCarsRegistration.h"
#include "game/racing/singlerace/RaceRegistration.h"
#include "game/racing/skateboard/SkateboardContestsRegistration.h"
#include "game/shooting/boxing/BoxingRegistration.h"
#include "game/shooting/gunslinger/GunslingerDuelRegistration.h"
#include "game/shooting/spacewar/SpeaceWarRegistration.h"
#include "game/shooting/tank/TankRegistration.h"
#include "game/shooting/zephrafighters/ZephraFightersRegistration.h"

namespace QV::Main {

// Calls the registration function of each mini-game whose header is included above, one after
// another and without conditions. A game takes part through two entries here, its include and its
// call; an include alone compiles but registers nothing. No call's result is used, so the outcome
// of one does not steer the next. Calling the functions by name also makes the linker pull in each
// game's code, which matters when a game is built into a static library.
void RegisterGames() {
    RegisterBilliards();
    RegisterTictactoe();
    RegisterParty();
    RegisterPartyHud();
    RegisterLudo();
    RegisterCutFruit();
    RegisterFruitrob();
    RegisterChickens();
    RegisterCatchBall();
    // Goes with singlerace/RaceRegistration.h; call and header names do not always match, so look
    // for both when moving or removing a game.
    RegisterSingleRace();
    RegisterSkateboardContests();
    RegisterGunslingerDuel();
    RegisterBoxing();
    RegisterTank();
    RegisterZephraFighters();
    RegisterRotateHammer();
    RegisterBumperShip();
    RegisterTrafficJam();
    RegisterCrossRoad();
    RegisterExtremeDodge();
    RegisterNonStop();
    RegisterDynamite();
    RegisterDucksToWater();
    RegisterBrokenPlatforms();
    RegisterFreeFootball();
    RegisterPushAll();
    RegisterRocketEscape();
    RegisterIceBall();
    RegisterPingPong();
    RegisterRacingCars();
    // Spelled SpeaceWar in both the header name and the call, though the folder is spacewar; a
    // search for the folder name alone misses this line.
    RegisterSpeaceWar();
}

}  // namespace QV::Main
