// Drives the party's timers from the frame. It feeds them scaled game time, so every party wait (turn
// hand-overs, the computer seats' roll, target and shop timers, the mini-game start) stops while the game
// is paused (time scale 0) and resumes where it stood.
#pragma once

#include "engine/scene/Component.h"

namespace QV::Main {

class PartyClock_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(PartyClock_Russian)
public:
    void Update() override;
};

}  // namespace QV::Main
