// Billiards glue: the modes it plays.
#include "game/party/billiards/BilliardsGame_Russian.h"

#include <string>

#include "framework/core/QVDebug.h"

namespace QV::Main {

std::optional<QVPlayerType> BilliardsGame_Russian::CheckMode(int mode) {
    if (mode != static_cast<int>(QVPlayerType::ROBOT) && mode != static_cast<int>(QVPlayerType::PLAYER)) {
        // Any other mode plays as two people with player 1 first.
        QVDebug::Log("Billiards: player mode " + std::to_string(mode) + " plays as two people");
    }
    return static_cast<QVPlayerType>(mode);
}

}  // namespace QV::Main
