// Ball-dodge goals' glue object: the match start on "StartGame", play on the countdown's end.
#pragma once

#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class CatchBallGame_Russian : public GameGlue_Russian<CatchBallGameMgr_Russian, UIFormId::CatchBall> {
public:
    QVGameType GameType() const override { return QVGameType::CATCHBALL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#5B2CAA"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("CatchBall", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
