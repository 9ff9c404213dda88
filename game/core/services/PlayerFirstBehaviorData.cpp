// The process's first-time flags.
#include "game/core/services/PlayerFirstBehaviorData.h"

namespace QV::Main {
namespace {

// Builds the flags on first use in a function-local static; resetting assigns into the same
// object, so references already handed out stay valid.
PlayerFirstBehaviorData& Slot() {
    static PlayerFirstBehaviorData instance;
    return instance;
}

}  // namespace

PlayerFirstBehaviorData& PlayerFirstBehaviorData::Instance() {
    return Slot();
}
void PlayerFirstBehaviorData::ResetInstance() {
    Slot() = PlayerFirstBehaviorData();
}

}  // namespace QV::Main
