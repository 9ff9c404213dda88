// Football's glue object: multi-touch, its lawn-green camera background, the frame's start and countdown.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"

namespace QV::Main {

// Ties the football manager and its form to the shared game frame and answers the frame's
// questions about game type, touch, background and mode.
class FreeFootballGame_Russian : public GameGlue_Russian<FreeFootballGameMgr_Russian, UIFormId::FreeFootball> {
public:
    QVGameType GameType() const override { return QVGameType::FREEFOOTBALL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#42A31F"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override {
        // Two-player versus is accepted here, ahead of the shared helper, because the helper is
        // handed only the four-player and robot modes.
        if (mode == static_cast<int>(QVPlayerType::TWOPLAYERVS)) return QVPlayerType::TWOPLAYERVS;
        return glue::OfferedModeOr("FreeFootball", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
};

}  // namespace QV::Main
