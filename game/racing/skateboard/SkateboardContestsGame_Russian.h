// The skateboard race's glue object: starts the manager and opens the countdown and the HUD on "StartGame",
// starts the race when the countdown ends.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"

namespace QV::Main {

class SkateboardContestsGame_Russian
    : public GameGlue_Russian<SkateboardContestsGameMgr_Russian, UIFormId::SkateboardContests> {
public:
    QVGameType GameType() const override { return QVGameType::SKATEBOARDCONTESTS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#5BBD2F"; }
};

}  // namespace QV::Main
