// The tank battle's glue object: the grey camera background, the manager's start with the countdown and
// HUD, and the started flag when the countdown ends.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"

namespace QV::Main {

class TankGame : public GameGlue_Russian<TankGameMgr_Russian, UIFormId::GameTank> {
public:
    QVGameType GameType() const override { return QVGameType::TANK; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#797979"; }

protected:
    // One to four people, each for itself; the other tanks are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("TankGame", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
