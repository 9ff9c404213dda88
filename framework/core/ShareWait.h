// Shared wait objects for routines, so a routine that waits every frame or step allocates no new wait.
#pragma once

#include "engine/routine/Routine.h"

namespace QV {

class ShareWait {
public:
    static const engine::WaitForPhase& EndOfFrame();
    static const engine::WaitForPhase& FixedUpdate();
    // One object per exact duration, made on first request and reused after.
    static const engine::WaitForSeconds& ForSeconds(float seconds);
    static const engine::WaitForSeconds& ForRealtime(float seconds);
};

}  // namespace QV
