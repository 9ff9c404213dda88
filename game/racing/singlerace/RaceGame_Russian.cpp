// Single-lane race glue: the start sound.
#include "game/racing/singlerace/RaceGame_Russian.h"

#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"

namespace QV::Main {

void RaceGame_Russian::BeginPlay() {
    PlayFrameSound(SoundType::Game_RaceCar_Countdown);
}

}  // namespace QV::Main
