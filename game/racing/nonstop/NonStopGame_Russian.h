// The non-stop runner's glue object: the frame's flow over its manager and form 10040.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/nonstop/NonStopGameMgr_Russian.h"

namespace QV::Main {

class NonStopGame_Russian : public GameGlue_Russian<NonStopGameMgr_Russian, UIFormId::NonStop> {
public:
    QVGameType GameType() const override { return QVGameType::NONSTOP; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#0D101A"; }

protected:
    // One to four people, each for itself; the other seats are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("NonStop", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
